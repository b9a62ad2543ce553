#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. Active, enabled graphics with raycastTarget set are
// what the event system hits.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // The nearest active canvas at or above the object, or null.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Colour alpha times the alpha of the canvas groups above the object.
    float visibleAlpha() const;

    // The size this graphic would like in a layout; negative when it has no preference.
    virtual Vector2 preferredSize() const { return {-1, -1}; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace platform
