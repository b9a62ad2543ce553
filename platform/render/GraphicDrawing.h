#pragma once

#include "platform/render/Pictures.h"
#include "platform/render/Projection.h"

namespace platform {

class Graphic;

// Draws one UI graphic where its rect's corners project: an image's sprite (tinted, filled
// in part where set), a raw image's texture, a label's text laid out in its box, or a
// rectangle in the graphic's colour. A picture that is missing draws as the placeholder of
// its name.
void DrawGraphic(RasterTarget& target, const Projection& projection, Graphic& graphic,
                 const Clip& clip, RasterMode mode, Pictures& pictures);

}  // namespace platform
