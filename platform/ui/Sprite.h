#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// A picture, or a region of a texture, that images show. Nothing is drawn: a sprite is
// its name, its pixel rect, pivot and pixels per unit, and optionally the texture (an
// object of the world layer) it was cut from.
class Sprite : public Object {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    // A sprite made at run time; the engine keeps it until it shuts down.
    static Sprite* Create(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100, Object* texture = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Ref<Object> texture;

private:
    std::string name_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace platform
