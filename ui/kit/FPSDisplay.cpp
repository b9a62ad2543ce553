/*
 * Shows the frame rate on a canvas that Start adds to this object, with Update rewriting the text
 * from the latest delta alone, so the figure is not averaged.
 */
#include "ui/kit/FPSDisplay.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Brask {

void FPSDisplay::Start() {
    int w = platform::Screen::width(), h = platform::Screen::height();
    fpsCanvas = gameObject().AddComponent<platform::Canvas>();
    fpsCanvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
    fpsCanvas->uiScaleMode = platform::ScaleMode::ScaleWithScreenSize;
    // Matching the reference to the screen's size at start makes one canvas unit one pixel, so the
    // sizes below can come straight from w and h.
    fpsCanvas->referenceResolution = {static_cast<float>(w), static_cast<float>(h)};
    fpsText = platform::CreateUIObject<platform::Text>("FPS", &transform());
    fpsText->SetFont("Arial.ttf");
    // Integer division: a height of 1920 gives 3840 / 65 = 59.
    fpsText->SetFontSize(2 * h / 65);
    fpsText->SetAlignment(platform::TextAnchor::UpperRight);
    fpsText->SetResizeTextForBestFit(true);
    fpsText->SetResizeTextMaxSize(100);
    float strip = static_cast<float>(h) / 25.0f;
    fpsText->rectTransform()->SetSizeDelta({static_cast<float>(w), strip});
    // Lifts the strip from the centre to the top edge: at 1920 it is 76.8 high and its centre sits
    // at 921.6, which puts its top at 960.
    fpsText->transform().SetLocalPosition({0, (static_cast<float>(h) - strip) * 0.5f, 0});
}

std::string FPSDisplay::Label(float deltaTime) {
    // Both numbers must fit an int: a delta of zero (an infinite rate), a negative or NaN one,
    // or one beyond these bounds reads as 0 and 0.
    const bool measurable = deltaTime >= 1e-6f && deltaTime <= 1e6f;
    // A delta of 0.016 reads as 16 msec and 62 fps, the half frame being dropped.
    int ms = measurable ? static_cast<int>(deltaTime * 1000.0f) : 0;
    int fps = measurable ? static_cast<int>(1.0f / deltaTime) : 0;
    return std::to_string(fps) + " fps/" + std::to_string(ms) + " msec ";
}

void FPSDisplay::Update() {
    if (fpsText) fpsText->SetText(Label(platform::Time::deltaTime()));
}

}  // namespace Brask
