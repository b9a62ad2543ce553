#pragma once

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A texture shown on a canvas through a UV rectangle (0..1 covers the texture once).
class RawImage : public Graphic {
public:
    // A texture of the world layer.
    Object* texture() const { return texture_.get(); }
    void SetTexture(Object* t) { texture_ = t; }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

private:
    Ref<Object> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
