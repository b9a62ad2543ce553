#pragma once

#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Building blocks of the card screens' authored layouts (canvas units of the 1080 x 1920
// reference, positions from the parent's centre unless stretched).
namespace CardUiParts {

platform::RectTransform* Node(platform::Transform& parent, const std::string& name,
                              platform::Vector2 position = {}, platform::Vector2 size = {100, 100});
platform::RectTransform* StretchedNode(platform::Transform& parent, const std::string& name);
// An image that takes taps only when `blocksTaps`.
platform::Image* Picture(platform::Transform& parent, const std::string& name,
                         platform::Vector2 position, platform::Vector2 size, platform::Color colour,
                         bool blocksTaps = false);
platform::Image* Backdrop(platform::Transform& parent, const std::string& name,
                          platform::Color colour, bool blocksTaps);
// A label that lets taps through.
platform::Text* Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize, platform::Vector2 position, platform::Vector2 size);
// A button with an image and a centred caption (none when empty).
platform::Button* MakeButton(platform::Transform& parent, const std::string& name,
                             const std::string& caption, platform::Vector2 position,
                             platform::Vector2 size,
                             platform::Color colour = {0.25f, 0.45f, 0.85f, 1});

}  // namespace CardUiParts
