#pragma once

#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Building blocks of the collection screens' templates: pictures, labels and buttons placed by
// anchored position and size in canvas units (1080 x 1920 reference).
namespace CollectionUi {

// A picture that lets taps through unless `blocksTaps`.
platform::Image* Picture(platform::Transform& parent, const std::string& name,
                         platform::Vector2 position, platform::Vector2 size, platform::Color colour,
                         bool blocksTaps = false);
// A picture over the whole parent.
platform::Image* Cover(platform::Transform& parent, const std::string& name, platform::Color colour,
                       bool blocksTaps);
// A centred label that lets taps through.
platform::Text* Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize, platform::Vector2 position, platform::Vector2 size);
// A button on its own picture, with a centred caption when one is given.
platform::Button* MakeButton(platform::Transform& parent, const std::string& name,
                             const std::string& caption, platform::Vector2 position,
                             platform::Vector2 size,
                             platform::Color colour = {0.25f, 0.45f, 0.85f, 1});
// An empty UI object anchored at the parent's top edge, stretched across its width.
platform::RectTransform* TopStrip(platform::Transform& parent, const std::string& name,
                                  float height);

}  // namespace CollectionUi
