#pragma once

#include "platform/render/FrameImage.h"

namespace platform {

// Draws what the current frame shows into a picture of the screen's size: the main camera's
// background and the world as it sees it (see DrawWorld), then the screen's UI of every
// canvas back to front. Images draw their sprite (its texture's pixels, tinted) or, without
// one, a rectangle in their colour; labels lay out their text in their box in a bitmap
// font; a missing picture draws as its placeholder; masks clip what lies below them; canvas
// groups fade. The same frame always gives the same pixels.
class FrameRenderer {
public:
    static FrameImage Render();
};

}  // namespace platform
