#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenSettings.h"

// The tween library. Every function makes a tween on the current engine that starts
// playing at once (see TweenRunner for the timing) and returns its handle for settings
// and callbacks, e.g.
//   tweens::LocalMove(card, {0, 1, -1}, 0.15f).SetEase(Ease::OutBack).OnComplete(done);
// Durations are seconds of scaled game time unless SetIgnoreTimeScale is given. Start
// values are read when a tween starts running, after its delay. Tweens on a transform
// have it as their target: they stop silently when it is destroyed and are found by
// Kill(&transform).
namespace platform::tweens {

// ---------------------------------------------------------------------------- transforms

Tween Move(Transform& t, Vector3 to, float duration);  // world position
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);

// A move to `to` while hopping `count` times, each hop `power` high along +Y (world Y,
// or the parent's Y for the local form). The ease applies to the whole motion.
Tween Jump(Transform& t, Vector3 to, float power, int count, float duration);
Tween LocalJump(Transform& t, Vector3 to, float power, int count, float duration);

Tween Scale(Transform& t, Vector3 to, float duration);  // local scale
Tween Scale(Transform& t, float uniform, float duration);
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);

// To Euler angles in degrees. Fast: each angle the short way; FastBeyond360: straight to
// the given values (1800 about y is five turns); Shortest: the shortest arc.
Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Along the shortest arc to the orientation.
Tween RotateQuaternion(Transform& t, Quaternion to, float duration);
Tween LocalRotateQuaternion(Transform& t, Quaternion to, float duration);
// By Euler angles added to the angles at start, turns beyond 360 included.
Tween RotateBy(Transform& t, Vector3 euler, float duration);
Tween LocalRotateBy(Transform& t, Vector3 euler, float duration);
// Turns the world rotation to face `point` (taken at start), with +Y leaning to `up`.
Tween LookAt(Transform& t, Vector3 point, float duration, Vector3 up = Vector3::up());

// Shakes and punches (see ShakeOptions, PunchOptions) end where they started. Rotation
// strengths are degrees about the object's own axes.
Tween ShakePosition(Transform& t, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakePosition(Transform& t, float duration, float strength, ShakeOptions options = {});
Tween ShakeLocalPosition(Transform& t, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakeLocalPosition(Transform& t, float duration, float strength, ShakeOptions options = {});
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakeRotation(Transform& t, float duration, float strength, ShakeOptions options = {});
Tween ShakeScale(Transform& t, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakeScale(Transform& t, float duration, float strength, ShakeOptions options = {});
Tween PunchPosition(Transform& t, Vector3 punch, float duration, PunchOptions options = {});
Tween PunchLocalPosition(Transform& t, Vector3 punch, float duration, PunchOptions options = {});
Tween PunchRotation(Transform& t, Vector3 punch, float duration, PunchOptions options = {});
Tween PunchScale(Transform& t, Vector3 punch, float duration, PunchOptions options = {});

// ---------------------------------------------------------------------------- values

// A value read through `get` at start and blended to `end`, written through `set` at
// every step. For int, float, Vector2, Vector3 and Color.
template <class T>
Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration);

// A value from `from` to `to`, handed to `onValue` at every step.
template <class T>
Tween Value(T from, T to, float duration, std::function<void(T)> onValue);

// The extension point for new kinds of target (UI rectangles, colours of images and
// texts, canvas-group alpha, material colours, camera field of view, ...): a getter and
// a setter of one value of the target. The tween has `target` as its target, and the
// runner calls get and set only while the target lives, so they may use it unchecked:
//   Tween AnchorPosY(RectTransform& r, float y, float d) {
//       return tweens::ToTarget<float>(r, [](RectTransform& r) { return r.anchoredPosition().y; },
//           [](RectTransform& r, float v) { auto p = r.anchoredPosition(); p.y = v;
//                                           r.SetAnchoredPosition(p); }, y, d);
//   }
template <class T, class Obj, class Get, class Set>
Tween ToTarget(Obj& target, Get get, Set set, T end, float duration) {
    static_assert(std::is_base_of_v<Object, Obj>, "a tween target is an engine object");
    Obj* p = &target;
    return To<T>([p, get] { return static_cast<T>(get(*p)); }, [p, set](T v) { set(*p, v); }, end,
                 duration)
        .SetTarget(&target);
}

// Shakes and punches of any vector (a UI rectangle's anchored position, say).
Tween Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration,
            Vector3 strength, ShakeOptions options = {});
Tween Punch(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
            float duration, PunchOptions options = {});

// A tween of a custom driver (see TweenDriver), with an optional target.
Tween Make(std::unique_ptr<TweenDriver> driver, float duration, const Object* target = nullptr);

// ---------------------------------------------------------------------------- timing

// An empty sequence to fill with Append, Join, Insert, ...
Sequence NewSequence();

// Calls fn after `delay` seconds, of real time by default. A tween like any other: it
// can be killed, given an id or a target.
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

// ---------------------------------------------------------------------------- control

// The tweens whose target is `targetOrId` or whose id is that object (sequences that
// hold such a tween included). Return how many tweens they reached.
int Kill(const Object* targetOrId, bool complete = false);
int Complete(const Object* targetOrId);
int Pause(const Object* targetOrId);
int Play(const Object* targetOrId);
bool IsTweening(const Object* targetOrId, bool alsoPaused = false);

// The same by id.
int Kill(const TweenId& id, bool complete = false);
int Complete(const TweenId& id);
int Pause(const TweenId& id);
int Play(const TweenId& id);

int KillAll(bool complete = false);

// Live top-level tweens and sequences (paused ones included).
int ActiveCount();

// The current engine's defaults (default ease and the like), read at creation.
TweenSettings& Settings();

extern template Tween To<int>(std::function<int()>, std::function<void(int)>, int, float);
extern template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                  float);
extern template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                  float);
extern template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
extern template Tween Value<int>(int, int, float, std::function<void(int)>);
extern template Tween Value<float>(float, float, float, std::function<void(float)>);
extern template Tween Value<Vector2>(Vector2, Vector2, float, std::function<void(Vector2)>);
extern template Tween Value<Vector3>(Vector3, Vector3, float, std::function<void(Vector3)>);
extern template Tween Value<Color>(Color, Color, float, std::function<void(Color)>);

}  // namespace platform::tweens
