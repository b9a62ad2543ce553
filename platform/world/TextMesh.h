#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"
#include "platform/world/Renderer.h"

namespace platform {

// A text label placed in the world (rich-text tags are kept as text).
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    // Ten font-size units make a world unit at character size 1.
    float fontSize = 16;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    std::string Describe() const override;
};

}  // namespace platform
