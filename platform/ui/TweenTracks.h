#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenTrack.h"

// The built-in tracks of tween players. Each names its target object; a track
// whose target is missing or destroyed does nothing.
namespace platform {

// A value track on one target object of type Target.
template <class Derived, class Target, class T>
class TargetTrack : public TrackClone<Derived, ValueTrack<T>> {
public:
    Ref<Target> target;

    TargetTrack() = default;
    TargetTrack(Target* t, T fromValue, T toValue)
        : TrackClone<Derived, ValueTrack<T>>(fromValue, toValue), target(t) {}
};

// Local position of a transform, or its world position with `world`.
class PositionTrack final : public TargetTrack<PositionTrack, Transform, Vector3> {
public:
    bool world = false;

    PositionTrack() = default;
    PositionTrack(Transform* t, Vector3 fromValue, Vector3 toValue, bool worldSpace = false)
        : TargetTrack(t, fromValue, toValue), world(worldSpace) {}
    Vector3 current() const override;
    void SetCurrent(Vector3 v) override;
};

// A value track on one property of its target, read and written through the
// target's getter and setter.
template <class Target, class T, auto Get, auto Set>
class PropertyTrack final : public TargetTrack<PropertyTrack<Target, T, Get, Set>, Target, T> {
public:
    using TargetTrack<PropertyTrack, Target, T>::TargetTrack;
    T current() const override {
        Target* t = this->target.get();
        return t ? (t->*Get)() : T{};
    }
    void SetCurrent(T v) override {
        if (Target* t = this->target.get()) (t->*Set)(v);
    }
};

// Anchored position and size delta of a UI rectangle.
using AnchoredPositionTrack =
    PropertyTrack<RectTransform, Vector2, &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition>;
using SizeDeltaTrack =
    PropertyTrack<RectTransform, Vector2, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta>;
// Local scale.
using ScaleTrack =
    PropertyTrack<Transform, Vector3, &Transform::localScale, &Transform::SetLocalScale>;
// Local rotation as Euler angles in degrees (the target's angles as the
// rotation gives them), blended angle by angle (so 0 to 360 turns once about
// that axis).
using RotationTrack = PropertyTrack<Transform, Vector3, &Transform::localEulerAngles,
                                    &Transform::SetLocalEulerAngles>;
// Colour of a graphic, alpha included.
using ColorTrack = PropertyTrack<Graphic, Color, &Graphic::color, &Graphic::SetColor>;

// Alpha of a canvas group, or the colour alpha of a graphic (image, text, ...):
// the target is a CanvasGroup or a Graphic.
class AlphaTrack final : public TargetTrack<AlphaTrack, Component, float> {
public:
    using TargetTrack::TargetTrack;
    float current() const override;
    void SetCurrent(float v) override;
};

}  // namespace platform
