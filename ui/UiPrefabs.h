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
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// Building blocks of the authored screens, in canvas units of the 1080 x 1920 reference. Each
// takes the parent first and the object's name second; positions are the centre's offset from
// the parent's centre.
namespace UiPrefabs {

inline constexpr platform::Color kButtonColour{0.25f, 0.45f, 0.85f, 1};

// An empty UI object of `size` at `position`.
platform::RectTransform* Node(platform::Transform& parent, const std::string& name,
                              platform::Vector2 position = {}, platform::Vector2 size = {100, 100});
// An empty UI object that covers its parent.
platform::RectTransform* Stretched(platform::Transform& parent, const std::string& name);
// A plain image that covers its parent; it takes taps (so it blocks what is behind) when
// `blocksTaps`.
platform::Image* Backdrop(platform::Transform& parent, const std::string& name,
                          platform::Color colour, bool blocksTaps = true);
// A plain image of `size` at `position`.
platform::Image* Panel(platform::Transform& parent, const std::string& name,
                       platform::Vector2 position, platform::Vector2 size, platform::Color colour,
                       bool blocksTaps = true);
// An image showing the run-time sprite named `sprite` (none when empty).
platform::Image* Picture(platform::Transform& parent, const std::string& name,
                         platform::Vector2 position, platform::Vector2 size,
                         const std::string& sprite, bool blocksTaps = false,
                         platform::Color colour = platform::Color::white());
// A centred label that lets taps through.
platform::Text* Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize, platform::Vector2 position, platform::Vector2 size);
// A button on a plain image with a centred child "Caption" (none when the caption is empty).
template <class B = platform::Button>
B* MakeButton(platform::Transform& parent, const std::string& name, const std::string& caption,
              platform::Vector2 position, platform::Vector2 size,
              platform::Color colour = kButtonColour, int fontSize = 56) {
    platform::Image* image = Panel(parent, name, position, size, colour);
    B* button = image->gameObject().template AddComponent<B>();
    if (!caption.empty()) Label(image->transform(), "Caption", caption, fontSize, {0, 0}, size);
    return button;
}
// A button on a sprite image, targeting it, with a child "Label" over the whole button (none
// when `text` is empty).
platform::Button* SpriteButton(platform::Transform& parent, const std::string& name,
                               platform::Vector2 position, platform::Vector2 size,
                               const std::string& sprite, const std::string& text,
                               int fontSize = 40);
// An empty UI object anchored at the parent's top edge, stretched across its width.
platform::RectTransform* TopStrip(platform::Transform& parent, const std::string& name,
                                  float height);
// A sprite made at run time, 128 x 128 pixels.
platform::Sprite* NamedSprite(const std::string& name);

// A hidden full-screen dialog of type T under the dialog root, named after T, with a title.
template <class T>
T* Screen(platform::Transform& dialogRoot, const std::string& title,
          platform::Color colour = {0.12f, 0.12f, 0.18f, 1}) {
    platform::Image* panel = Backdrop(dialogRoot, platform::TypeName<T>(), colour);
    panel->gameObject().SetActive(false);  // hooks wait for the first show
    T* dialog = panel->gameObject().template AddComponent<T>();
    if (!title.empty()) Label(panel->transform(), "Title", title, 80, {0, 760}, {1000, 140});
    return dialog;
}

}  // namespace UiPrefabs
