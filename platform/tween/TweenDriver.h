#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// What a tween animates. The runner owns one driver per tween and calls it on the main
// thread only:
//   Capture(relative)  once, when the tween starts running (after its delay): read the
//                      start value; with `relative` the end value given at creation is an
//                      offset from that start.
//   Apply(t, cycle)    write the value at eased progress t (0 start, 1 end; overshooting
//                      eases go past either), `cycle` being the number of incremental loop
//                      cycles already done (0 for other loop types).
//   Distance()         how far start is from end, for speed-based durations; a negative
//                      value means speed has no meaning and the duration stays as given.
//
// When the tween has a target, the runner calls none of these once the target has been
// destroyed (the tween stops silently), so a driver may keep a plain pointer to its
// target and use it unchecked.
//
// A new kind of target needs no driver of its own when it is one value: tweens::ToTarget
// (Tweens.h) with a getter and a setter is enough. A driver is for motions that are not
// a blend between two values (paths, shakes, composite properties).
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float t, int cycle) = 0;
    virtual float Distance() const { return -1.0f; }
};

// How values of a type blend. Blend gives exactly `from` at t = 0 and `to` at t = 1 in
// the first cycle; cycle k shifts both by k times the change.
template <class T>
struct TweenTraits;

namespace detail {
template <class T>
T BlendLinear(const T& from, const T& to, float t, int cycle) {
    if (cycle == 0) {
        if (t == 0.0f) return from;
        if (t == 1.0f) return to;
    }
    return from + (to - from) * (t + static_cast<float>(cycle));
}
}  // namespace detail

template <>
struct TweenTraits<float> {
    static float Blend(float from, float to, float t, int cycle) {
        return detail::BlendLinear(from, to, t, cycle);
    }
    static float Add(float a, float b) { return a + b; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

// Blended as reals and rounded to the nearest integer (halves to even).
template <>
struct TweenTraits<int> {
    static int Blend(int from, int to, float t, int cycle) {
        if (cycle == 0 && t == 1.0f) return to;
        const double v = from + (static_cast<double>(to) - from) * (static_cast<double>(t) + cycle);
        return static_cast<int>(std::nearbyint(v));
    }
    static int Add(int a, int b) { return a + b; }
    static float Distance(int a, int b) { return std::fabs(static_cast<float>(b) - a); }
};

template <>
struct TweenTraits<Vector2> {
    static Vector2 Blend(const Vector2& from, const Vector2& to, float t, int cycle) {
        return detail::BlendLinear(from, to, t, cycle);
    }
    static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
    static float Distance(const Vector2& a, const Vector2& b) { return (b - a).magnitude(); }
};

template <>
struct TweenTraits<Vector3> {
    static Vector3 Blend(const Vector3& from, const Vector3& to, float t, int cycle) {
        return detail::BlendLinear(from, to, t, cycle);
    }
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    static float Distance(const Vector3& a, const Vector3& b) { return (b - a).magnitude(); }
};

template <>
struct TweenTraits<Color> {
    static Color Blend(const Color& from, const Color& to, float t, int cycle) {
        return detail::BlendLinear(from, to, t, cycle);
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static float Distance(const Color& a, const Color& b) {
        const Color d = b - a;
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

// A blend of one value between its start (read through `get` when the tween starts)
// and `end`, written through `set`.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Capture(bool relative) override {
        start_ = get_();
        if (relative) end_ = TweenTraits<T>::Add(start_, end_);
    }
    void Apply(float t, int cycle) override { set_(TweenTraits<T>::Blend(start_, end_, t, cycle)); }
    float Distance() const override { return TweenTraits<T>::Distance(start_, end_); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace platform
