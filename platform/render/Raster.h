#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/FrameImage.h"

namespace platform {

// The part of the screen drawing may touch, in screen pixels from the bottom-left corner.
struct Clip {
    float x0 = -1e30f, y0 = -1e30f, x1 = 1e30f, y1 = 1e30f;
    void Intersect(const Rect& r) {
        x0 = std::max(x0, r.x);
        y0 = std::max(y0, r.y);
        x1 = std::min(x1, r.x + r.width);
        y1 = std::min(y1, r.y + r.height);
    }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The picture being drawn and, while the world is drawn, the depth of each pixel.
struct RasterTarget {
    FrameImage& image;
    std::vector<float> depth;  // row by row like the image; empty without a depth test

    explicit RasterTarget(FrameImage& img) : image(img) {}
    void StartDepth() { depth.assign(image.pixels.size(), 1e30f); }
};

// A polygon corner on the screen: pixels from the bottom-left corner, the distance in
// front of the camera, the perspective divisor w (1 where nothing is foreshortened) and
// texture coordinates.
struct RasterVertex {
    float x = 0, y = 0, depth = 0, w = 1, u = 0, v = 0;
};

struct RasterMode {
    bool depthTest = false;   // drawn where nothing nearer was drawn (ties draw)
    bool depthWrite = false;  // fully opaque pixels hide what is farther
    // The share of its distance by which a pixel may lie behind what was drawn and still
    // show: labels and icons laid on a surface show on it.
    float depthBias = 0;
};

namespace raster {

// dA/dx, dA/dy and A at the origin of an attribute given at three corners.
struct Plane {
    double dx = 0, dy = 0, c = 0;
    double At(double x, double y) const { return c + dx * x + dy * y; }
};

inline Plane PlaneOf(const RasterVertex& p0, const RasterVertex& p1, const RasterVertex& p2,
                     double a0, double a1, double a2) {
    double x1 = p1.x - p0.x, y1 = p1.y - p0.y, x2 = p2.x - p0.x, y2 = p2.y - p0.y;
    double det = x1 * y2 - x2 * y1;
    Plane p;
    p.dx = ((a1 - a0) * y2 - (a2 - a0) * y1) / det;
    p.dy = ((a2 - a0) * x1 - (a1 - a0) * x2) / det;
    p.c = a0 - p.dx * p0.x - p.dy * p0.y;
    return p;
}

}  // namespace raster

// Fills a convex polygon of n corners (either winding). Texture coordinates and depth are
// interpolated with perspective; `shade(u, v)` gives the 8-bit colour, blended source-over. A
// pixel is drawn when its centre lies inside or on the polygon.
template <class Shade>
void FillPolygon(RasterTarget& target, const RasterVertex* p, int n, const Clip& clip,
                 RasterMode mode, Shade shade) {
    if (n < 3) return;
    FrameImage& img = target.image;
    double area = 0;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 0; i < n; ++i) {
        const RasterVertex& a = p[i];
        const RasterVertex& b = p[(i + 1) % n];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    if (std::fabs(area) < 1e-6) return;
    const double sign = area > 0 ? 1 : -1;
    minX = std::max({minX, clip.x0, 0.0f});
    maxX = std::min({maxX, clip.x1, static_cast<float>(img.width)});
    minY = std::max({minY, clip.y0, 0.0f});
    maxY = std::min({maxY, clip.y1, static_cast<float>(img.height)});
    if (minX >= maxX || minY >= maxY) return;

    // The attribute planes from the widest fan triangle.
    int best = 1;
    double bestArea = 0;
    for (int i = 1; i + 1 < n; ++i) {
        double a = std::fabs((static_cast<double>(p[i].x) - p[0].x) * (p[i + 1].y - p[0].y) -
                             (static_cast<double>(p[i + 1].x) - p[0].x) * (p[i].y - p[0].y));
        if (a > bestArea) bestArea = a, best = i;
    }
    if (bestArea < 1e-9) return;
    const RasterVertex &q0 = p[0], &q1 = p[best], &q2 = p[best + 1];
    auto plane = [&](auto attr) {
        return raster::PlaneOf(q0, q1, q2, attr(q0), attr(q1), attr(q2));
    };
    const raster::Plane invW = plane([](const RasterVertex& v) { return 1.0 / v.w; });
    const raster::Plane uw = plane([](const RasterVertex& v) { return v.u / v.w; });
    const raster::Plane vw = plane([](const RasterVertex& v) { return v.v / v.w; });
    const raster::Plane dw = plane([](const RasterVertex& v) { return v.depth / v.w; });

    const int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
    const int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        if (py < minY || py > maxY) continue;
        // The span of the row inside every edge.
        double from = std::max(x0 + 0.5, static_cast<double>(minX));
        double to = std::min(x1 - 0.5, static_cast<double>(maxX));
        for (int i = 0; i < n && from <= to; ++i) {
            const RasterVertex& a = p[i];
            const RasterVertex& b = p[(i + 1) % n];
            // Inside: sign * ((b - a) x (pt - a)) >= 0, linear in x along the row.
            double ex = static_cast<double>(b.x) - a.x, ey = static_cast<double>(b.y) - a.y;
            double k = -sign * ey;                           // per unit of x
            double c = sign * (ex * (py - a.y) + ey * a.x);  // at x = 0
            if (k > 0)
                from = std::max(from, -c / k);
            else if (k < 0)
                to = std::min(to, -c / k);
            else if (c < 0)
                to = from - 1;
        }
        const int sx0 = std::max(x0, static_cast<int>(std::ceil(from - 0.5)));
        const int sx1 = std::min(x1 - 1, static_cast<int>(std::floor(to - 0.5)));
        if (sx0 > sx1) continue;
        // The attributes at the span's first pixel centre, and their steps along the row.
        const double px0 = sx0 + 0.5;
        const float iw0 = static_cast<float>(invW.At(px0, py)),
                    iwStep = static_cast<float>(invW.dx);
        const float u0 = static_cast<float>(uw.At(px0, py)), uStep = static_cast<float>(uw.dx);
        const float v0 = static_cast<float>(vw.At(px0, py)), vStep = static_cast<float>(vw.dx);
        const float d0 = static_cast<float>(dw.At(px0, py)), dStep = static_cast<float>(dw.dx);
        const int row = img.height - 1 - y;
        Color32* line = img.pixels.data() + static_cast<std::size_t>(row) * img.width;
        float* depths = target.depth.empty()
                            ? nullptr
                            : target.depth.data() + static_cast<std::size_t>(row) * img.width;
        for (int x = sx0; x <= sx1; ++x) {
            const float k = static_cast<float>(x - sx0);
            const float iw = iw0 + iwStep * k;
            if (iw <= 0) continue;
            const float w = 1 / iw;
            const float depth = (d0 + dStep * k) * w;
            if (mode.depthTest && depth * (1 - mode.depthBias) > depths[x]) continue;
            const Color32 c = shade((u0 + uStep * k) * w, (v0 + vStep * k) * w);
            if (c.a == 0) continue;
            if (c.a == 255)
                line[x] = c;
            else
                img.Blend(x, row, c);
            if (mode.depthWrite && c.a == 255) depths[x] = depth;
        }
    }
}

}  // namespace platform
