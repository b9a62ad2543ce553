#pragma once

#include <string>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Building blocks of the authored screens: panels, labels and buttons placed by anchored
// position and size (canvas units of the 1080 x 1920 reference).
namespace UiPrefabs {

// A panel that covers its parent; it takes taps (so it blocks what is behind) when
// `blocksTaps`.
platform::Image* FullScreen(platform::Transform& parent, const std::string& name,
                            platform::Color colour, bool blocksTaps = true);
platform::Image* Panel(platform::Transform& parent, const std::string& name,
                       platform::Vector2 position, platform::Vector2 size, platform::Color colour);
// A label that lets taps through.
platform::Text* Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize, platform::Vector2 position, platform::Vector2 size);
// A button with an image and a centred caption (no caption when empty).
template <class B = platform::Button>
B* MakeButton(platform::Transform& parent, const std::string& name, const std::string& caption,
              platform::Vector2 position, platform::Vector2 size,
              platform::Color colour = {0.25f, 0.45f, 0.85f, 1}) {
    platform::Image* image = Panel(parent, name, position, size, colour);
    B* button = image->gameObject().template AddComponent<B>();
    if (!caption.empty()) Label(image->transform(), "Caption", caption, 56, {0, 0}, size);
    return button;
}

// A hidden full-screen dialog of type T under the dialog root, named after T, with a title.
template <class T>
T* Screen(platform::Transform& dialogRoot, const std::string& title,
          platform::Color colour = {0.12f, 0.12f, 0.18f, 1}) {
    platform::Image* panel = FullScreen(dialogRoot, platform::TypeName<T>(), colour);
    panel->gameObject().SetActive(false);  // hooks wait for the first show
    T* dialog = panel->gameObject().template AddComponent<T>();
    if (!title.empty()) Label(panel->transform(), "Title", title, 80, {0, 760}, {1000, 140});
    return dialog;
}

}  // namespace UiPrefabs
