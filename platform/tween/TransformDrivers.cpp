/*
 * Turns tween progress into writes on a transform, or on a vector behind a getter and setter.
 * Capture stores the start value and settles the goal, and Apply computes from that stored state,
 * so Capture has to come first. The vector, jump and rotation drivers take the cycle number into
 * account to carry on from earlier cycles; the offset drivers ignore it, and the relative flag
 * too, since their paths are already offsets from the start.
 */
#include "platform/tween/TransformDrivers.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform::detail {
namespace {

Vector3 Read(const Transform& t, TransformVector what) {
    switch (what) {
        case TransformVector::Position:
            return t.position();
        case TransformVector::LocalPosition:
            return t.localPosition();
        case TransformVector::LocalScale:
            return t.localScale();
    }
    return {};
}

void Write(Transform& t, TransformVector what, const Vector3& v) {
    switch (what) {
        case TransformVector::Position:
            t.SetPosition(v);
            break;
        case TransformVector::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case TransformVector::LocalScale:
            t.SetLocalScale(v);
            break;
    }
}

// Rounds to whole units, halves away from zero.
Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

}  // namespace

// Axes outside the mask get end = start, so they add nothing to Distance. A relative goal is added
// to end_ in place, so a second Capture would add the start again.
void TransformVectorDriver::Capture(bool relative) {
    start_ = Read(*t_, what_);
    for (int i = 0; i < 3; ++i) {
        if (!(axes_ & (1 << i))) {
            end_[i] = start_[i];
        } else if (relative) {
            end_[i] += start_[i];
        }
    }
}

void TransformVectorDriver::Apply(float t, int cycle) {
    Vector3 v = TweenTraits<Vector3>::Blend(start_, end_, t, cycle);
    // A partial mask rereads the current vector right before writing, which preserves what other
    // tweens have just put on the remaining axes.
    if (axes_ != kAllAxes) {
        Vector3 now = Read(*t_, what_);
        for (int i = 0; i < 3; ++i)
            if (axes_ & (1 << i)) now[i] = v[i];
        v = now;
    }
    Write(*t_, what_, v);
}

void TransformJumpDriver::Capture(bool relative) {
    start_ = local_ ? t_->localPosition() : t_->position();
    if (relative) end_ += start_;
}

void TransformJumpDriver::Apply(float t, int cycle) {
    Vector3 v = TweenTraits<Vector3>::Blend(start_, end_, t, cycle);
    // At the two ends, and when an ease overshoots them, no hop is added and the move stays on its
    // straight line.
    if (t > 0.0f && t < 1.0f && count_ > 0) {
        const float x = t * static_cast<float>(count_);
        const float f = x - std::floor(x);
        // The parabola is 0 at f = 0 and 1 at f = 0.5. With 2 hops, t = 0.25 gives x = 0.5 and the
        // full height, and t = 0.5 gives x = 1, f = 0: back on the line between hops.
        v.y += 4.0f * f * (1.0f - f) * power_;
    }
    if (local_) {
        t_->SetLocalPosition(v);
    } else {
        t_->SetPosition(v);
    }
}

Quaternion TransformRotationDriver::Read() const {
    return local_ ? t_->localRotation() : t_->rotation();
}

void TransformRotationDriver::Write(const Quaternion& q) const {
    if (local_) {
        t_->SetLocalRotation(q);
    } else {
        t_->SetRotation(q);
    }
}

// Picks one of two ways to interpolate, which Apply and Distance then follow through spherical_:
// between two quaternions, or along Euler angles, which can express turns of more than half a
// circle.
void TransformRotationDriver::Capture(bool relative) {
    startQ_ = Read();
    switch (goal_) {
        case Goal::LookAt: {
            const Vector3 dir = point - t_->position();
            spherical_ = true;
            // Closer than about 1e-6 units there is no usable direction, so the rotation stays as
            // it is.
            if (dir.sqrMagnitude() < 1e-12f) {
                endQ_ = startQ_;
                break;
            }
            Quaternion world = Quaternion::LookRotation(dir, up);
            // The look rotation is in world space; a local write needs it relative to the parent.
            if (local_ && t_->parent())
                world = Quaternion::Inverse(t_->parent()->rotation()) * world;
            endQ_ = world;
            break;
        }
        case Goal::Quaternion:
            spherical_ = true;
            // Multiplying on the right applies the relative turn about the object's own axes.
            endQ_ = relative ? startQ_ * quaternion : quaternion;
            break;
        case Goal::Euler:
            if (mode_ == RotateMode::Shortest) {
                spherical_ = true;
                endQ_ = relative ? startQ_ * Quaternion::Euler(euler) : Quaternion::Euler(euler);
                break;
            }
            startEuler_ = startQ_.eulerAngles();
            if (relative) {
                changeEuler_ = euler;
            } else {
                changeEuler_ = euler - startEuler_;
            }
            if (mode_ == RotateMode::Fast) {
                // Wraps each axis to its shorter way round, so a change of 350 degrees becomes
                // -10.
                for (int i = 0; i < 3; ++i) changeEuler_[i] = Mathf::DeltaAngle(0, changeEuler_[i]);
            }
            break;
    }
}

void TransformRotationDriver::Apply(float t, int cycle) {
    if (!spherical_) {
        // Later cycles continue the turn: with a change of 90 degrees, t = 0.5 in cycle 2 is 225
        // degrees from the start.
        Write(Quaternion::Euler(startEuler_ + changeEuler_ * (t + static_cast<float>(cycle))));
        return;
    }
    if (cycle == 0) {
        // Writes the goal itself at the end, free of interpolation rounding.
        Write(t == 1.0f ? endQ_ : Quaternion::SlerpUnclamped(startQ_, endQ_, t));
        return;
    }
    // The turn from start to end, which later cycles repeat. Since end = step * start, it is
    // multiplied on the left; the loop applies it once per finished cycle and normalizes to stop
    // rounding drift from building up.
    const Quaternion step = endQ_ * Quaternion::Inverse(startQ_);
    Quaternion from = startQ_;
    for (int i = 0; i < cycle; ++i) from = (step * from).normalized();
    Write(Quaternion::SlerpUnclamped(from, (step * from).normalized(), t));
}

// Degrees in both cases, but valid only after Capture has set the goal.
float TransformRotationDriver::Distance() const {
    if (spherical_) return Quaternion::Angle(startQ_, endQ_);
    return changeEuler_.magnitude();
}

void TransformOffsetDriver::Capture(bool) {
    switch (what_) {
        case TransformOffset::Position:
            start_ = t_->position();
            break;
        case TransformOffset::LocalPosition:
            start_ = t_->localPosition();
            break;
        case TransformOffset::LocalScale:
            start_ = t_->localScale();
            break;
        case TransformOffset::LocalRotation:
            startQ_ = t_->localRotation();
            break;
    }
}

void TransformOffsetDriver::Apply(float t, int) {
    Vector3 offset = path_.At(t);
    if (what_ == TransformOffset::LocalRotation) {
        if (snapping_) offset = Snap(offset);
        // Restores the captured rotation exactly at the end. With snapping, the offset angles are
        // rounded here, not the resulting rotation.
        t_->SetLocalRotation(t >= 1.0f ? startQ_ : startQ_ * Quaternion::Euler(offset));
        return;
    }
    Vector3 v = start_ + offset;
    // For vectors the sum is rounded, so the written value itself lies on whole units.
    if (snapping_) v = Snap(v);
    switch (what_) {
        case TransformOffset::Position:
            t_->SetPosition(v);
            break;
        case TransformOffset::LocalPosition:
            t_->SetLocalPosition(v);
            break;
        // Only LocalScale gets here, as LocalRotation has already returned.
        default:
            t_->SetLocalScale(v);
            break;
    }
}

void VectorOffsetDriver::Capture(bool) {
    start_ = get_();
}

void VectorOffsetDriver::Apply(float t, int) {
    // Each write starts from the captured value, not the current one, so offsets do not pile up
    // from frame to frame.
    Vector3 v = start_ + path_.At(t);
    if (snapping_) v = Snap(v);
    set_(v);
}

}  // namespace platform::detail
