#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace platform;

inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Canvas* c = CreateUIObject<Canvas>(name, nullptr);
    c->sortingOrder = sortingOrder;
    c->UpdateRootRect();
    return c;
}

// An image of `size` centred `pos` from the parent's centre.
inline Image* MakeImage(Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
    Image* img = CreateUIObject<Image>(name, &parent);
    RectTransform* rt = img->rectTransform();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return img;
}

// An image with a button that counts its clicks.
struct CountingButton {
    Button* button = nullptr;
    int clicks = 0;
};

inline void MakeButton(Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                       CountingButton& out) {
    Image* img = MakeImage(parent, name, pos, size);
    out.button = img->gameObject().AddComponent<Button>();
    out.button->onClick.AddListener([&out] { ++out.clicks; });
}

// A press and a release at a screen point, one frame each.
inline void Tap(Engine& engine, Vector2 screen) {
    Input::SetPointerPosition(screen);
    Input::SetPointerDown(true);
    engine.Step();
    Input::SetPointerDown(false);
    engine.Step();
}

}  // namespace uitest
