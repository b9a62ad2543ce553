/*
 * Stores a 2D rectangle as one corner plus a size and computes edges, corners and centre on
 * demand, so there is no second copy to keep in step. The edge setters trade position against
 * size, while the position, centre and size setters change one and leave the other. Sizes are
 * taken as given: a negative width or height is stored, and the max edge then lies below the min
 * edge.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// Axis-aligned 2D rectangle from (x, y) spanning width by height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // The size is the difference of the edges: (1, 2, 4, 6) gives x 1, y 2, width 3 and height 4.
    // Edges given in reverse are not swapped and produce a negative size.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }

    // The edge setters move one edge and keep the opposite one in place.
    constexpr void SetXMin(float value) {
        // xMax() is computed from x, so it must be read before x changes. With x 2 and width 3,
        // SetXMin(4) keeps the right edge at 5 and leaves width 1, and SetXMin(6) leaves width -1.
        const float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        const float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    // Moves the rectangle; the size is kept.
    constexpr void SetCenter(const Vector2& value) {
        // Depends on the current size, so to change both, call SetSize first; SetSize holds the
        // min corner and would move the centre again.
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    // Min edges inclusive, max edges exclusive. A rectangle with negative width or
    // height contains nothing.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Open overlap: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        // The strict comparisons make edge contact fail: x 0 with width 2 against x 2 stops at 2 <
        // 2.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace platform
