#pragma once

#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Small builders the shell's prefab functions share: UI objects placed by their centre's
// offset from the parent's centre.
namespace shellprefab {

// A UI object of `size` at `pos`.
platform::RectTransform* Place(const std::string& name, platform::Transform* parent,
                               platform::Vector2 pos, platform::Vector2 size);
// A full-size child of the parent.
platform::RectTransform* Stretched(const std::string& name, platform::Transform* parent);
// An image; `hit` decides whether it takes the pointer.
platform::Image* Picture(const std::string& name, platform::Transform* parent,
                         platform::Vector2 pos, platform::Vector2 size, const std::string& sprite,
                         bool hit = false, platform::Color color = platform::Color::white());
// A centred label that lets the pointer through.
platform::Text* Label(const std::string& name, platform::Transform* parent, platform::Vector2 pos,
                      platform::Vector2 size, const std::string& text, int fontSize = 40);
// An image button named after what it does, with a label child (none when `text` is empty).
platform::Button* LabelledButton(const std::string& name, platform::Transform* parent,
                                 platform::Vector2 pos, platform::Vector2 size,
                                 const std::string& sprite, const std::string& text);
// A sprite made at run time, 128 x 128 pixels.
platform::Sprite* NamedSprite(const std::string& name);

}  // namespace shellprefab
