/*
 * Paints round brush stamps into a texture made at the size of the UI rectangle. Start measures
 * the rectangle and creates the texture; Update then turns the mouse position into texture pixels
 * and calls Plot for the first stamp of a stroke or Line for the frames that follow. Pixel writes
 * become visible through Apply, so Line holds it back until its last stamp.
 */
#include "framework/common/samples/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

void Painter::Start() {
    canvas = GetComponentInParent<platform::Canvas>(true);
    auto* rt = dynamic_cast<platform::RectTransform*>(&transform());
    if (!rt) return;
    // Measured once here: IsInside and the mouse conversion in Update keep using these corners if
    // the rectangle moves later.
    corners = rt->GetWorldCorners();
    offset = corners[0];
    platform::Rect r = rt->rect();
    texture = platform::Texture2D::Create(static_cast<int>(std::nearbyint(r.width)),
                                          static_cast<int>(std::nearbyint(r.height)), "Painter");
    if (auto* image = GetComponent<platform::RawImage>()) image->SetTexture(texture.get());
    Clear();
}

void Painter::Clear() {
    if (!texture) return;
    texture->SetPixels(
        std::vector<platform::Color>(static_cast<std::size_t>(texture->width() * texture->height()),
                                     platform::Color(0, 0, 0, 0)));
    texture->Apply();
}

bool Painter::IsInside(platform::Vector2 p) const {
    // Corners 0 and 2 are opposite ends of the diagonal, and a point exactly on the border counts
    // as outside.
    return p.x > corners[0].x && p.y > corners[0].y && p.x < corners[2].x && p.y < corners[2].y;
}

void Painter::Plot(platform::Vector2 pos, int radius, bool apply) {
    Plot(static_cast<int>(std::nearbyint(pos.x)), static_cast<int>(std::nearbyint(pos.y)), radius,
         apply);
}

void Painter::Plot(int x, int y, int radius, bool apply) {
    if (!texture) return;
    int w = texture->width(), h = texture->height();
    for (int i = -radius; i < radius; ++i) {
        for (int j = -radius; j < radius; ++j) {
            int px = x + i, py = y + j;
            if (px > 0 && py > 0 && px < w - 1 && py < h - 1 &&
                static_cast<float>(radius) >= std::sqrt(static_cast<float>(i * i + j * j)))
                texture->SetPixel(px, py, color);
        }
    }
    if (apply) texture->Apply();
}

void Painter::Line(platform::Vector2 from, platform::Vector2 to) {
    float distance = platform::Vector2::Distance(from, to);
    // Two equal points have no direction to step along, and the division below would be by zero.
    if (distance <= 0) {
        Plot(from, brushSize, true);
        return;
    }
    // The step is a fraction of the line: brush 5 over distance 20 gives 0.25, so stamps fall at
    // 0, 0.25, 0.5 and 0.75. brushSize must be positive for t to advance.
    float step = static_cast<float>(brushSize) / distance;
    float t = 0;
    do {
        float c = std::clamp(t, 0.0f, 1.0f);
        Plot(from + (to - from) * c, brushSize, false);
        t += step;
    } while (t < 1);
    if (texture) texture->Apply();
}

void Painter::Update() {
    platform::Vector3 m3 = platform::Input::mousePosition();
    platform::Vector2 m{m3.x, m3.y};
    bool down = platform::Input::GetMouseButton(0);
    bool inside = IsInside(m);
    if (cursor)
        platform::Cursor::SetCursor(inside ? cursor.get() : nullptr,
                                    inside ? cursorHotspot : platform::Vector2{});
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen pixels become canvas units: with the corner at 100, the mouse at 300 and a scale of
    // 2, the local position is 100.
    platform::Vector3 local3 = (m3 - offset) / scale;
    platform::Vector2 local{local3.x, local3.y};
    if (down && inside) {
        if (connect)
            Line(local, {prev.x, prev.y});
        else
            Plot(local, brushSize, true);
    }
    // Recorded outside the rectangle too, so a stroke that comes back in with the button held is
    // joined to its last outside point.
    connect = down;
    prev = local3;
}

void Painter::OnDisable() {
    platform::Cursor::SetCursor(nullptr, {});
}
