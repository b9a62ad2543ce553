#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/world/Renderer.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label placed in the world (rich-text tags are kept as text).
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    std::string Describe() const override;
};

}  // namespace platform
