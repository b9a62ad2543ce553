#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

// A picture on a canvas: a sprite tinted by the colour, optionally filled in part.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    // Sizes the rect to the sprite's pixel size (at 100 pixels per unit); nothing
    // without a sprite.
    void SetNativeSize();
    Vector2 preferredSize() const override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace platform
