#pragma once

#include "platform/render/Pictures.h"
#include "platform/render/Raster.h"

namespace platform {

class Camera;

// Draws the world as the camera sees it, with perspective and a depth test, lit flat (each
// surface in its material's colour times its picture): first the meshes in hierarchy order
// (where two surfaces lie at the same depth the later one shows), then sprites, 3D texts
// and world-space canvases by sorting order, farther first. Meshes are boxes filling
// their renderer's bounds, the picture on every face seen from outside; a mesh without a
// picture shows the placeholder of its material's name (or its mesh's).
void DrawWorld(RasterTarget& target, const Camera& camera, Pictures& pictures);

}  // namespace platform
