#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenTrack.h"

// The built-in tracks of tween players. Each names its target object; a track whose
// target is missing or destroyed does nothing.
namespace platform {

class Graphic;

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

// Anchored position of a UI rectangle.
class AnchoredPositionTrack final
    : public TargetTrack<AnchoredPositionTrack, RectTransform, Vector2> {
public:
    using TargetTrack::TargetTrack;
    Vector2 current() const override;
    void SetCurrent(Vector2 v) override;
};

// Size delta of a UI rectangle.
class SizeDeltaTrack final : public TargetTrack<SizeDeltaTrack, RectTransform, Vector2> {
public:
    using TargetTrack::TargetTrack;
    Vector2 current() const override;
    void SetCurrent(Vector2 v) override;
};

// Local scale.
class ScaleTrack final : public TargetTrack<ScaleTrack, Transform, Vector3> {
public:
    using TargetTrack::TargetTrack;
    Vector3 current() const override;
    void SetCurrent(Vector3 v) override;
};

// Local rotation as Euler angles in degrees, blended angle by angle (so 0 to 360 turns
// once about that axis).
class RotationTrack final : public TargetTrack<RotationTrack, Transform, Vector3> {
public:
    using TargetTrack::TargetTrack;
    Vector3 current() const override;  // the target's angles as the rotation gives them
    void SetCurrent(Vector3 euler) override;
};

// Alpha of a canvas group, or the colour alpha of a graphic (image, text, ...): the target
// is a CanvasGroup or a Graphic.
class AlphaTrack final : public TargetTrack<AlphaTrack, Component, float> {
public:
    using TargetTrack::TargetTrack;
    float current() const override;
    void SetCurrent(float v) override;
};

// Colour of a graphic, alpha included.
class ColorTrack final : public TargetTrack<ColorTrack, Graphic, Color> {
public:
    using TargetTrack::TargetTrack;
    Color current() const override;
    void SetCurrent(Color v) override;
};

}  // namespace platform
