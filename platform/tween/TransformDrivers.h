#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Transform.h"
#include "platform/tween/OffsetPath.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenOptions.h"

namespace platform::detail {

// The drivers behind the transform tweens. Each keeps a plain pointer to its transform,
// which is also the tween's target, so the runner never calls them once it is gone.

enum class TransformVector : uint8_t { Position, LocalPosition, LocalScale };

constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

// Blends the vector on the masked axes and leaves the others as they are at each write,
// so per-axis tweens of one vector can run side by side.
class TransformVectorDriver final : public TweenDriver {
public:
    TransformVectorDriver(Transform& t, TransformVector what, Vector3 end, uint8_t axes = kAllAxes)
        : t_(&t), what_(what), axes_(axes), end_(end) {}
    void Capture(bool relative) override;
    void Apply(float t, int cycle) override;
    float Distance() const override { return (end_ - start_).magnitude(); }

private:
    Transform* t_;
    TransformVector what_;
    uint8_t axes_;
    Vector3 start_, end_;
};

// A straight move with `count` parabolic hops of height `power` along +Y of the space.
class TransformJumpDriver final : public TweenDriver {
public:
    TransformJumpDriver(Transform& t, bool local, Vector3 end, float power, int count)
        : t_(&t), local_(local), end_(end), power_(power), count_(count) {}
    void Capture(bool relative) override;
    void Apply(float t, int cycle) override;
    float Distance() const override { return (end_ - start_).magnitude(); }

private:
    Transform* t_;
    bool local_;
    Vector3 start_, end_;
    float power_;
    int count_;
};

// A rotation to Euler angles (in a RotateMode), to a quaternion, or to face a point.
class TransformRotationDriver final : public TweenDriver {
public:
    enum class Goal : uint8_t { Euler, Quaternion, LookAt };

    TransformRotationDriver(Transform& t, bool local, Goal goal, RotateMode mode)
        : t_(&t), local_(local), goal_(goal), mode_(mode) {}

    Vector3 euler;          // Goal::Euler
    Quaternion quaternion;  // Goal::Quaternion
    Vector3 point, up;      // Goal::LookAt (world space)

    void Capture(bool relative) override;
    void Apply(float t, int cycle) override;
    float Distance() const override;

private:
    Quaternion Read() const;
    void Write(const Quaternion& q) const;

    Transform* t_;
    bool local_;
    Goal goal_;
    RotateMode mode_;
    bool spherical_ = false;
    Vector3 startEuler_, changeEuler_;
    Quaternion startQ_, endQ_;
};

enum class TransformOffset : uint8_t { Position, LocalPosition, LocalScale, LocalRotation };

// Walks an offset path (shake or punch) from the value the transform has at start.
// Rotation offsets are Euler angles about the object's own axes.
class TransformOffsetDriver final : public TweenDriver {
public:
    TransformOffsetDriver(Transform& t, TransformOffset what, OffsetPath path, bool snapping)
        : t_(&t), what_(what), path_(std::move(path)), snapping_(snapping) {}
    void Capture(bool relative) override;
    void Apply(float t, int cycle) override;

private:
    Transform* t_;
    TransformOffset what_;
    OffsetPath path_;
    bool snapping_;
    Vector3 start_;
    Quaternion startQ_;
};

// An offset path on any vector reached through a getter and a setter.
class VectorOffsetDriver final : public TweenDriver {
public:
    VectorOffsetDriver(std::function<Vector3()> get, std::function<void(Vector3)> set,
                       OffsetPath path, bool snapping)
        : get_(std::move(get)), set_(std::move(set)), path_(std::move(path)), snapping_(snapping) {}
    void Capture(bool relative) override;
    void Apply(float t, int cycle) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    OffsetPath path_;
    bool snapping_;
    Vector3 start_;
};

}  // namespace platform::detail
