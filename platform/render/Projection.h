#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/Raster.h"

namespace platform {

class Camera;

// Where points land on the screen: through a camera (perspective or orthographic), or, for
// the screen overlay, a point's x and y already being screen pixels.
class Projection {
public:
    // The screen overlay on a screen of that size.
    Projection(float screenWidth, float screenHeight) : rect_{0, 0, screenWidth, screenHeight} {}
    explicit Projection(const Camera& camera);

    bool overlay() const { return overlay_; }
    // The camera's part of the screen (the whole screen for the overlay).
    const Rect& pixelRect() const { return rect_; }
    Vector3 cameraPosition() const { return position_; }
    Vector3 cameraForward() const { return forward_; }
    bool orthographic() const { return orthographic_; }

    // True when the face with outward normal `normal` through `point` is turned away.
    bool FacesAway(const Vector3& point, const Vector3& normal) const;

    // Fills the polygon of world corners with texture coordinates (at most 8 corners);
    // the part nearer than the near plane is cut off; one wholly past the far plane is not drawn.
    struct Corner {
        Vector3 world;
        float u = 0, v = 0;
    };
    template <class Shade>
    void Fill(RasterTarget& target, const Corner* corners, int n, const Clip& clip, RasterMode mode,
              Shade shade) const {
        RasterVertex out[16];
        int count = Project(corners, n, out);
        if (count >= 3) FillPolygon(target, out, count, clip, mode, shade);
    }

private:
    int Project(const Corner* corners, int n, RasterVertex* out) const;
    RasterVertex ToScreen(const Vector3& view, float u, float v) const;

    bool overlay_ = true;
    bool orthographic_ = false;
    Vector3 position_;
    Vector3 forward_{0, 0, 1};
    Quaternion toView_;
    float focal_ = 1, aspect_ = 1, orthoSize_ = 1, near_ = 0, far_ = 1e30f;
    Rect rect_;
};

}  // namespace platform
