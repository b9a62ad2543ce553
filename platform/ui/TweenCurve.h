#pragma once

#include <functional>
#include <utility>

namespace platform {

// The shape of an authored animation: normalised time t (0..1) to progress, 0 at the
// start and 1 at the end; overshooting curves leave 0..1 in between. An empty curve is
// linear. The tween library makes curves of its eases (tweens::EaseCurve).
class TweenCurve {
public:
    TweenCurve() = default;
    explicit TweenCurve(std::function<float(float)> shape) : shape_(std::move(shape)) {}

    static TweenCurve Linear() { return {}; }
    static TweenCurve QuadIn() {
        return TweenCurve([](float t) { return t * t; });
    }
    static TweenCurve QuadOut() {
        return TweenCurve([](float t) { return 1 - (1 - t) * (1 - t); });
    }

    // Exact at both ends whatever the shape.
    float Evaluate(float t) const {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return shape_ ? shape_(t) : t;
    }

private:
    std::function<float(float)> shape_;
};

}  // namespace platform
