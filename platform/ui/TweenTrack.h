#pragma once

#include <memory>
#include <utility>

namespace platform {

// One animated value of a tween player. The player writes it at every step with the
// curve's factor: 0 at the start, 1 at the end, beyond either for overshooting curves.
// Tracks are owned by their player and deep-copied with it, so references they hold
// into a copied template land on the copy.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Interpolate(float factor) = 0;
    virtual std::unique_ptr<TweenTrack> Clone() const = 0;
};

// Supplies Clone for a concrete track: class MyTrack : public TrackClone<MyTrack, Base>.
template <class Derived, class Base = TweenTrack>
class TrackClone : public Base {
public:
    using Base::Base;
    std::unique_ptr<TweenTrack> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A track that blends one value of its target from `from` to `to`, unclamped (so
// overshooting curves overshoot the value too). T needs +, - and * by a real.
template <class T>
class ValueTrack : public TweenTrack {
public:
    T from{};
    T to{};

    ValueTrack() = default;
    ValueTrack(T fromValue, T toValue) : from(fromValue), to(toValue) {}

    // The target's value; a missing target reads a zero value and ignores writes.
    virtual T current() const = 0;
    virtual void SetCurrent(T value) = 0;

    void Interpolate(float factor) override {
        if (factor == 0) {
            SetCurrent(from);
        } else if (factor == 1) {
            SetCurrent(to);
        } else {
            SetCurrent(from + (to - from) * factor);
        }
    }

    void SwapFromTo() { std::swap(from, to); }
    void SetFromToCurrent() { from = current(); }
    void SetToToCurrent() { to = current(); }
};

}  // namespace platform
