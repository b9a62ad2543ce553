#pragma once

#include "platform/render/FrameImage.h"

namespace platform {

// Draws what the current frame shows into a picture of the screen's size: the main camera's
// background, the world sprites (by sorting order, then farther first), then the UI of every
// canvas back to front. Images and sprites draw their picture (its texture's pixels, tinted)
// or, without one, a rectangle in their colour; labels draw their text in a bitmap font
// scaled to the font size; masks clip what lies below them; canvas groups fade.
class FrameRenderer {
public:
    static FrameImage Render();
};

}  // namespace platform
