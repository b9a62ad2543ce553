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

// Local position of a transform, or its world position with `world`.
class PositionTrack final : public TrackClone<PositionTrack, ValueTrack<Vector3>> {
public:
    Ref<Transform> target;
    bool world = false;

    PositionTrack() = default;
    PositionTrack(Transform* t, Vector3 fromValue, Vector3 toValue, bool worldSpace = false)
        : TrackClone(fromValue, toValue), target(t), world(worldSpace) {}
    Vector3 current() const override;
    void SetCurrent(Vector3 v) override;
};

// Anchored position of a UI rectangle.
class AnchoredPositionTrack final : public TrackClone<AnchoredPositionTrack, ValueTrack<Vector2>> {
public:
    Ref<RectTransform> target;

    AnchoredPositionTrack() = default;
    AnchoredPositionTrack(RectTransform* t, Vector2 fromValue, Vector2 toValue)
        : TrackClone(fromValue, toValue), target(t) {}
    Vector2 current() const override;
    void SetCurrent(Vector2 v) override;
};

// Size delta of a UI rectangle.
class SizeDeltaTrack final : public TrackClone<SizeDeltaTrack, ValueTrack<Vector2>> {
public:
    Ref<RectTransform> target;

    SizeDeltaTrack() = default;
    SizeDeltaTrack(RectTransform* t, Vector2 fromValue, Vector2 toValue)
        : TrackClone(fromValue, toValue), target(t) {}
    Vector2 current() const override;
    void SetCurrent(Vector2 v) override;
};

// Local scale.
class ScaleTrack final : public TrackClone<ScaleTrack, ValueTrack<Vector3>> {
public:
    Ref<Transform> target;

    ScaleTrack() = default;
    ScaleTrack(Transform* t, Vector3 fromValue, Vector3 toValue)
        : TrackClone(fromValue, toValue), target(t) {}
    Vector3 current() const override;
    void SetCurrent(Vector3 v) override;
};

// Local rotation as Euler angles in degrees, blended angle by angle (so 0 to 360 turns
// once about that axis).
class RotationTrack final : public TrackClone<RotationTrack, ValueTrack<Vector3>> {
public:
    Ref<Transform> target;

    RotationTrack() = default;
    RotationTrack(Transform* t, Vector3 fromEuler, Vector3 toEuler)
        : TrackClone(fromEuler, toEuler), target(t) {}
    Vector3 current() const override;  // the target's angles as the rotation gives them
    void SetCurrent(Vector3 euler) override;
};

// Alpha of a canvas group, or the colour alpha of a graphic (image, text, ...).
class AlphaTrack final : public TrackClone<AlphaTrack, ValueTrack<float>> {
public:
    Ref<Component> target;  // a CanvasGroup or a Graphic

    AlphaTrack() = default;
    AlphaTrack(Component* t, float fromValue, float toValue)
        : TrackClone(fromValue, toValue), target(t) {}
    float current() const override;
    void SetCurrent(float v) override;
};

// Colour of a graphic, alpha included.
class ColorTrack final : public TrackClone<ColorTrack, ValueTrack<Color>> {
public:
    Ref<Graphic> target;

    ColorTrack() = default;
    ColorTrack(Graphic* t, Color fromValue, Color toValue);
    Color current() const override;
    void SetCurrent(Color v) override;
};

}  // namespace platform
