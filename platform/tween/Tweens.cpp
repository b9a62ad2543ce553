/*
 * Builds tweens from short factory calls and runs group commands over the live ones. A motion
 * function picks a driver and passes it through Create to the current engine's TweenRunner, which
 * lists the tween and plays it in its updates. Transform motions name the transform as target, so
 * they stop once it is destroyed; the getter and setter motions have no target. Group commands
 * select by object or by id through ForMatching, which sees top-level tweens only, so a match
 * inside a sequence acts on the whole sequence.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TransformDrivers.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRunner.h"

namespace platform::tweens {
namespace {

using detail::TransformOffset;
using detail::TransformVector;

// The runner turns a negative duration into 0. With a null target the runner has no object whose
// destruction would stop the tween.
Tween Create(std::unique_ptr<TweenDriver> driver, float duration, const Object* target) {
    return Tween(TweenRunner::Current().Create(std::move(driver), duration, target));
}

Tween VectorTween(Transform& t, TransformVector what, Vector3 to, float duration,
                  uint8_t axes = detail::kAllAxes) {
    return Create(std::make_unique<detail::TransformVectorDriver>(t, what, to, axes), duration, &t);
}

// The mask names the one component that was filled in: axis 1 gives 1 << 1 = 2. The axis must be
// 0, 1 or 2.
Tween AxisTween(Transform& t, TransformVector what, int axis, float to, float duration) {
    Vector3 v;
    v[axis] = to;
    return VectorTween(t, what, v, duration, static_cast<uint8_t>(1 << axis));
}

Tween RotationTween(Transform& t, bool local, Vector3 euler, float duration, RotateMode mode) {
    auto d = std::make_unique<detail::TransformRotationDriver>(
        t, local, detail::TransformRotationDriver::Goal::Euler, mode);
    // The goal has to be set before the driver is moved into Create, since d is null afterwards.
    d->euler = euler;
    return Create(std::move(d), duration, &t);
}

Tween QuaternionTween(Transform& t, bool local, Quaternion to, float duration) {
    // A quaternion goal gives no angles to travel one by one, so the mode is fixed to the shortest
    // arc.
    auto d = std::make_unique<detail::TransformRotationDriver>(
        t, local, detail::TransformRotationDriver::Goal::Quaternion, RotateMode::Shortest);
    d->quaternion = to;
    return Create(std::move(d), duration, &t);
}

Tween OffsetTween(Transform& t, TransformOffset what, detail::OffsetPath path, float duration,
                  bool snapping) {
    return Create(
        std::make_unique<detail::TransformOffsetDriver>(t, what, std::move(path), snapping),
        duration, &t);
}

Tween ShakeTween(Transform& t, TransformOffset what, float duration, Vector3 strength,
                 const ShakeOptions& options) {
    return OffsetTween(t, what, detail::OffsetPath::Shake(strength, duration, options), duration,
                       options.snapping);
}

// As with a shake, the path and the tween must get the same duration, because the number of swings
// comes from it.
Tween PunchTween(Transform& t, TransformOffset what, Vector3 punch, float duration,
                 const PunchOptions& options) {
    return OffsetTween(t, what, detail::OffsetPath::Punch(punch, duration, options), duration,
                       options.snapping);
}

// Returns how many tweens matched, whether or not act changed them: pausing one that is already
// paused still counts. The callback may kill tweens or create new ones, because the runner keeps
// its list in place during the walk and fixes its length beforehand.
template <class Match>
int ForMatching(Match match, const std::function<void(Tween&)>& act) {
    int count = 0;
    TweenRunner::Current().ForEach(match, [&](const std::shared_ptr<detail::TweenCore>& c) {
        ++count;
        Tween handle(c);
        act(handle);
    });
    return count;
}

}  // namespace

Tween Move(Transform& t, Vector3 to, float duration) {
    return VectorTween(t, TransformVector::Position, to, duration);
}
// The axis numbers 0, 1 and 2 stand for x, y and z here and in the other single-axis functions.
Tween MoveX(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::Position, 0, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::Position, 1, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::Position, 2, to, duration);
}
Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return VectorTween(t, TransformVector::LocalPosition, to, duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalPosition, 0, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalPosition, 1, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalPosition, 2, to, duration);
}

// The flag after the transform selects local space: false here, true in LocalJump.
Tween Jump(Transform& t, Vector3 to, float power, int count, float duration) {
    return Create(std::make_unique<detail::TransformJumpDriver>(t, false, to, power, count),
                  duration, &t);
}
Tween LocalJump(Transform& t, Vector3 to, float power, int count, float duration) {
    return Create(std::make_unique<detail::TransformJumpDriver>(t, true, to, power, count),
                  duration, &t);
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    return VectorTween(t, TransformVector::LocalScale, to, duration);
}
// The number becomes the end value of all three axes, so 2 means (2, 2, 2).
Tween Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}
Tween ScaleX(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalScale, 0, to, duration);
}
Tween ScaleY(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalScale, 1, to, duration);
}
Tween ScaleZ(Transform& t, float to, float duration) {
    return AxisTween(t, TransformVector::LocalScale, 2, to, duration);
}

Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return RotationTween(t, false, euler, duration, mode);
}
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return RotationTween(t, true, euler, duration, mode);
}
Tween RotateQuaternion(Transform& t, Quaternion to, float duration) {
    return QuaternionTween(t, false, to, duration);
}
Tween LocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
    return QuaternionTween(t, true, to, duration);
}
// Relative makes euler an offset from the rotation found when the tween starts, after its delay.
// FastBeyond360 keeps whole turns: 720 degrees turns twice, where Fast would take the short way
// round and not move at all.
Tween RotateBy(Transform& t, Vector3 euler, float duration) {
    return RotationTween(t, false, euler, duration, RotateMode::FastBeyond360).SetRelative(true);
}
Tween LocalRotateBy(Transform& t, Vector3 euler, float duration) {
    return RotationTween(t, true, euler, duration, RotateMode::FastBeyond360).SetRelative(true);
}
// The point is copied now, so the tween does not follow an object that moves away from it later.
Tween LookAt(Transform& t, Vector3 point, float duration, Vector3 up) {
    auto d = std::make_unique<detail::TransformRotationDriver>(
        t, false, detail::TransformRotationDriver::Goal::LookAt, RotateMode::Shortest);
    d->point = point;
    d->up = up;
    return Create(std::move(d), duration, &t);
}

Tween ShakePosition(Transform& t, float duration, Vector3 strength, ShakeOptions options) {
    return ShakeTween(t, TransformOffset::Position, duration, strength, options);
}
// The single strength applies to all three axes; the other float overloads do the same.
Tween ShakePosition(Transform& t, float duration, float strength, ShakeOptions options) {
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, options);
}
Tween ShakeLocalPosition(Transform& t, float duration, Vector3 strength, ShakeOptions options) {
    return ShakeTween(t, TransformOffset::LocalPosition, duration, strength, options);
}
Tween ShakeLocalPosition(Transform& t, float duration, float strength, ShakeOptions options) {
    return ShakeLocalPosition(t, duration, Vector3{strength, strength, strength}, options);
}
// Works on the local rotation; only the position shakes come in a world and a local form.
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, ShakeOptions options) {
    return ShakeTween(t, TransformOffset::LocalRotation, duration, strength, options);
}
Tween ShakeRotation(Transform& t, float duration, float strength, ShakeOptions options) {
    return ShakeRotation(t, duration, Vector3{strength, strength, strength}, options);
}
Tween ShakeScale(Transform& t, float duration, Vector3 strength, ShakeOptions options) {
    return ShakeTween(t, TransformOffset::LocalScale, duration, strength, options);
}
Tween ShakeScale(Transform& t, float duration, float strength, ShakeOptions options) {
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, options);
}
// The argument order differs from the shakes: here the vector comes before the duration.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, PunchOptions options) {
    return PunchTween(t, TransformOffset::Position, punch, duration, options);
}
Tween PunchLocalPosition(Transform& t, Vector3 punch, float duration, PunchOptions options) {
    return PunchTween(t, TransformOffset::LocalPosition, punch, duration, options);
}
Tween PunchRotation(Transform& t, Vector3 punch, float duration, PunchOptions options) {
    return PunchTween(t, TransformOffset::LocalRotation, punch, duration, options);
}
Tween PunchScale(Transform& t, Vector3 punch, float duration, PunchOptions options) {
    return PunchTween(t, TransformOffset::LocalScale, punch, duration, options);
}

// The start is read through get when the tween starts, not now, so a delayed tween picks up
// changes made in between. There is no target here, so whatever get and set refer to must stay
// alive as long as the tween can run.
template <class T>
Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Create(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end), duration,
                  nullptr);
}

// The getter returns a stored copy of from, which fixes the start at creation, unlike a plain To.
template <class T>
Tween Value(T from, T to, float duration, std::function<void(T)> onValue) {
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The template bodies live in this source file, so other files can link only against the types
// listed here. A new type needs a TweenTraits specialization and a line for both To and Value.
template Tween To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Value<int>(int, int, float, std::function<void(int)>);
template Tween Value<float>(float, float, float, std::function<void(float)>);
template Tween Value<Vector2>(Vector2, Vector2, float, std::function<void(Vector2)>);
template Tween Value<Vector3>(Vector3, Vector3, float, std::function<void(Vector3)>);
template Tween Value<Color>(Color, Color, float, std::function<void(Color)>);

// Like To, this has no target, so the objects behind get and set must outlive the tween.
Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
            Vector3 strength, ShakeOptions options) {
    return Create(std::make_unique<detail::VectorOffsetDriver>(
                      std::move(get), std::move(set),
                      detail::OffsetPath::Shake(strength, duration, options), options.snapping),
                  duration, nullptr);
}

Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
            float duration, PunchOptions options) {
    return Create(std::make_unique<detail::VectorOffsetDriver>(
                      std::move(get), std::move(set),
                      detail::OffsetPath::Punch(punch, duration, options), options.snapping),
                  duration, nullptr);
}

// Pass the target when the driver keeps a plain pointer to it: that is what makes the runner stop
// calling the driver once the object is destroyed.
Tween Make(std::unique_ptr<TweenDriver> driver, float duration, const Object* target) {
    return Create(std::move(driver), duration, target);
}

// Add the items before the first update: it sorts them once, and a sequence that still has no
// length then completes at once.
Sequence NewSequence() {
    return Sequence(TweenRunner::Current().CreateSequence());
}

// The wait is the duration of a tween that has no driver and so writes nothing, and fn is its
// completion callback. Killing it without completing drops the call, while completing it early
// runs fn right away. Even with delay 0, fn waits for the runner's update.
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return Create(nullptr, delay, nullptr)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .OnComplete(std::move(fn));
}

// Null matches nothing rather than everything. The object may be the target or the id of a tween,
// or of one nested in it.
int Kill(const Object* targetOrId, bool complete) {
    if (!targetOrId) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return Involves(c, *targetOrId); },
                       [&](Tween& t) { t.Kill(complete); });
}
// Completion callbacks may create tweens for the same object; these are not visited in this call.
int Complete(const Object* targetOrId) {
    if (!targetOrId) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return Involves(c, *targetOrId); },
                       [](Tween& t) { t.Complete(); });
}
int Pause(const Object* targetOrId) {
    if (!targetOrId) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return Involves(c, *targetOrId); },
                       [](Tween& t) { t.Pause(); });
}
// Paused tweens stay in the runner's list, which is why they can be found again here.
int Play(const Object* targetOrId) {
    if (!targetOrId) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return Involves(c, *targetOrId); },
                       [](Tween& t) { t.Play(); });
}
bool IsTweening(const Object* targetOrId, bool alsoPaused) {
    if (!targetOrId) return false;
    bool found = false;
    TweenRunner::Current().ForEach(
        [&](const detail::TweenCore& c) {
            // ForEach cannot stop early, so after the first hit the rest are turned down here.
            // With alsoPaused, a completed tween that was kept alive counts too.
            return !found && Involves(c, *targetOrId) && (alsoPaused || (c.playing && !c.complete));
        },
        [&](const std::shared_ptr<detail::TweenCore>&) { found = true; });
    return found;
}

// An empty id would equal the id of each untagged tween, so it is turned away first, here and in
// the functions below. The kind counts as well: the number 7 does not match the text "7".
int Kill(const TweenId& id, bool complete) {
    if (id.empty()) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return HasId(c, id); },
                       [&](Tween& t) { t.Kill(complete); });
}
int Complete(const TweenId& id) {
    if (id.empty()) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return HasId(c, id); },
                       [](Tween& t) { t.Complete(); });
}
int Pause(const TweenId& id) {
    if (id.empty()) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return HasId(c, id); },
                       [](Tween& t) { t.Pause(); });
}
int Play(const TweenId& id) {
    if (id.empty()) return 0;
    return ForMatching([&](const detail::TweenCore& c) { return HasId(c, id); },
                       [](Tween& t) { t.Play(); });
}

// Nested tweens are not counted on their own; they end with the sequence that holds them.
int KillAll(bool complete) {
    return ForMatching([](const detail::TweenCore&) { return true; },
                       [&](Tween& t) { t.Kill(complete); });
}

int ActiveCount() {
    return TweenRunner::Current().ActiveCount();
}

// Changes affect only tweens created afterwards, since the runner copies these values into each
// new one. The settings belong to the current engine, so fetch them again after switching engines.
TweenSettings& Settings() {
    return TweenRunner::Current().settings;
}

}  // namespace platform::tweens
