/*
 * Owns the list of running tweens and builds the records in it. A call such as MoveTo goes through
 * AddTween, which drops older tweens of that kind, fills a record in Make and lists it in Append;
 * the caller then starts the capture routine that lets the record move. Update advances the list
 * each frame. The static shortcuts reach the runner through instance, which Awake sets, so they
 * only work once a runner has awoken.
 */
#include "ui/Tweener.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace Brask {

void Tweener::Awake() {
    // A later runner gives up its whole game object, not just this component, and leaves the first
    // one registered.
    if (Tweener* other = instance.get(); other && other != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    actions.clear();
}

void Tweener::Update() {
    // Going backwards, an erase shifts only entries already processed this frame, so none is
    // skipped. The test compares before it decrements, which keeps the unsigned index right for an
    // empty list.
    for (size_t i = actions.size(); i-- > 0;) {
        // Process may not add tweens, so the index stays valid.
        if (actions[i]->Process()) actions.erase(actions.begin() + static_cast<long>(i));
    }
}

// The type must match as well as the target, so a move and a scale can run on one transform
// together. Position and LocalPosition are different types and do not replace each other. A null
// target matches records whose own reference reads null.
void Tweener::RemoveOld(const platform::Object* target, bool byBody, TweenAction::Type type) {
    for (size_t i = actions.size(); i-- > 0;) {
        const TweenAction& a = *actions[i];
        const platform::Object* current =
            byBody ? static_cast<const platform::Object*>(a.body.get()) : a.theObject.get();
        // The erase may free the record behind a, so a must not be used after it.
        if (current == target && a.type == type)
            actions.erase(actions.begin() + static_cast<long>(i));
    }
}

Tweener::Action Tweener::Append(Action action) {
    // An empty function is replaced here, so listed records start out with a callable ease.
    if (!action->easeFunction) action->easeFunction = &TweenEasings::LinearInterpolation;
    // The list and the returned handle share one record, which is why callers can still fill in
    // fields after this.
    actions.push_back(action);
    return action;
}

Tweener::Action Tweener::Make(Vector3 target, TweenAction::Type type, float duration, float delay,
                              Ease ease, int easeIndex) {
    // hasBeenInit stays false in the new record, so it waits in the list until a capture has run.
    auto a = std::make_shared<TweenAction>();
    a->type = type;
    a->targetPos = target;
    a->tweenPos = 0.0f;
    a->tweenDuration = duration;
    a->tweenDelay = delay;
    a->customEasing = easeIndex;
    a->easeFunction = std::move(ease);
    return a;
}

// Called directly, this leaves the tween idle: the caller has to start a matching capture, for
// example StartCapture(a->SetStartPos()), before Process will move anything.
Tweener::Action Tweener::AddTween(Transform* obj, Vector3 target, TweenAction::Type type,
                                  float duration, float delay, Ease ease, int easeIndex,
                                  bool removeOld) {
    // Must come before the append, or the new record would match and be dropped too.
    if (removeOld) RemoveOld(obj, false, type);
    Action a = Make(target, type, duration, delay, std::move(ease), easeIndex);
    a->theObject = obj;
    return Append(std::move(a));
}

// theObject stays empty here, so the type should be BodyPosition or BodyRotation; the transform
// types would write nothing. For BodyRotation the caller sets targetRot on the returned record,
// since target is only a vector.
Tweener::Action Tweener::AddTween(platform::Rigidbody2D* obj, Vector3 target,
                                  TweenAction::Type type, float duration, float delay, Ease ease,
                                  int easeIndex, bool removeOld) {
    if (removeOld) RemoveOld(obj, true, type);
    Action a = Make(target, type, duration, delay, std::move(ease), easeIndex);
    a->body = obj;
    return Append(std::move(a));
}

Tweener::Action Tweener::AddTween(platform::Rigidbody2D* obj, Vector3 target,
                                  TweenAction::Type type, float duration, float delay,
                                  TweenEasings::Easings ease, int easeIndex, bool removeOld) {
    // Custom resolves to the identity here; an authored curve is chosen by easeIndex instead.
    return AddTween(obj, target, type, duration, delay, TweenEasings::GetEasing(ease), easeIndex,
                    removeOld);
}

void Tweener::StartCapture(platform::Routine capture) {
    RunTask(std::move(capture));
}

Tweener::Action Tweener::MoveTo(Transform* obj, Vector3 target, float duration, float delay,
                                Ease ease, int easeIndex, bool removeOld) {
    Action a = AddTween(obj, target, TweenAction::Type::Position, duration, delay, std::move(ease),
                        easeIndex, removeOld);
    // A first value only: the capture reads it again after the delay. If something carries the
    // object from x = 0 to x = 3 meanwhile, the tween starts from 3. With a null obj the record is
    // still listed, and the next Process call ends it.
    if (obj) a->startPos = obj->position();
    StartCapture(a->SetStartPos());
    return a;
}

Tweener::Action Tweener::MoveLocalTo(Transform* obj, Vector3 target, float duration, float delay,
                                     Ease ease, int easeIndex, bool removeOld) {
    Action a = AddTween(obj, target, TweenAction::Type::LocalPosition, duration, delay,
                        std::move(ease), easeIndex, removeOld);
    if (obj) a->startPos = obj->localPosition();
    StartCapture(a->SetStartLocalPos());
    return a;
}

Tweener::Action Tweener::RotateTo(Transform* obj, Quaternion rotation, float duration, float delay,
                                  Ease ease, int easeIndex, bool removeOld) {
    // A rotation does not read targetPos, so zero just fills the parameter; the real goal goes
    // into targetRot below.
    Action a = AddTween(obj, Vector3::zero(), TweenAction::Type::Rotation, duration, delay,
                        std::move(ease), easeIndex, removeOld);
    a->targetRot = rotation;
    if (obj) a->startRot = obj->rotation();
    StartCapture(a->SetStartRot());
    return a;
}

Tweener::Action Tweener::ScaleTo(Transform* obj, Vector3 target, float duration, float delay,
                                 Ease ease, int easeIndex, bool removeOld) {
    Action a = AddTween(obj, target, TweenAction::Type::Scale, duration, delay, std::move(ease),
                        easeIndex, removeOld);
    // The start scale comes from the capture alone, which is enough because Process writes no
    // scale before it has run.
    StartCapture(a->SetStartScale());
    return a;
}

Tweener::Action Tweener::ColorTo(platform::SpriteRenderer* obj, platform::Color color,
                                 float duration, float delay, Ease ease, int easeIndex,
                                 bool removeOld) {
    // The sprite's transform stands in as the target: RemoveOld finds earlier colour tweens by it,
    // and Process would end a record without it. A null sprite therefore gives a tween that ends
    // on its first Process call.
    Action a =
        AddTween(obj ? &obj->transform() : nullptr, Vector3::zero(), TweenAction::Type::Color,
                 duration, delay, std::move(ease), easeIndex, removeOld);
    a->sprite = obj;
    a->targetColor = color;
    if (obj) a->startColor = obj->color;
    StartCapture(a->SetStartColor());
    return a;
}

Tweener* Tweener::Registered(const char* operation) {
    Tweener* runner = instance.get();
    if (!runner)
        platform::Debug::LogWarning(std::string("[Tweener] ") + operation +
                                    ": no tween runner in the scene");
    return runner;
}

namespace {
constexpr float (*kBounceOut)(float) = &TweenEasings::BounceEaseOut;
// Quad here means the InOut curve, slow at both ends and halfway at half the time.
constexpr float (*kQuad)(float) = &TweenEasings::QuadraticEaseInOut;
}  // namespace

Tweener::Action Tweener::MoveToBounceOut(Transform* obj, Vector3 target, float duration,
                                         float delay) {
    // With a duration of 1 s the object first touches the target after 4/11 s, about 0.36 s, then
    // falls back to 70 percent of the way before settling.
    return Shortcut("MoveToBounceOut", &Tweener::MoveTo, obj, target, duration, delay, kBounceOut);
}
Tweener::Action Tweener::MoveLocalToBounceOut(Transform* obj, Vector3 target, float duration,
                                              float delay) {
    return Shortcut("MoveLocalToBounceOut", &Tweener::MoveLocalTo, obj, target, duration, delay,
                    kBounceOut);
}
Tweener::Action Tweener::ScaleToBounceOut(Transform* obj, Vector3 target, float duration,
                                          float delay) {
    return Shortcut("ScaleToBounceOut", &Tweener::ScaleTo, obj, target, duration, delay,
                    kBounceOut);
}
Tweener::Action Tweener::MoveToQuad(Transform* obj, Vector3 target, float duration, float delay) {
    // Moving from 0 to 10, a quarter of the duration gives 2 * 0.0625 = 0.125, so 1.25.
    return Shortcut("MoveToQuad", &Tweener::MoveTo, obj, target, duration, delay, kQuad);
}
Tweener::Action Tweener::MoveLocalToQuad(Transform* obj, Vector3 target, float duration,
                                         float delay) {
    return Shortcut("MoveLocalToQuad", &Tweener::MoveLocalTo, obj, target, duration, delay, kQuad);
}
Tweener::Action Tweener::ScaleToQuad(Transform* obj, Vector3 target, float duration, float delay) {
    // Replacing the older scale tween lets SpeechBubbleMouth start closing while an opening is
    // still running.
    return Shortcut("ScaleToQuad", &Tweener::ScaleTo, obj, target, duration, delay, kQuad);
}
Tweener::Action Tweener::MoveTo(Transform* obj, Vector3 target, float duration, Ease ease,
                                float delay) {
    // MoveTo names two overloads. Shortcut takes a pointer to a non-static member, so the one with
    // seven parameters is chosen and this does not call itself. MoveLocalTo and ScaleTo below rely
    // on the same rule.
    return Shortcut("MoveTo", &Tweener::MoveTo, obj, target, duration, delay, std::move(ease));
}
Tweener::Action Tweener::MoveLocalTo(Transform* obj, Vector3 target, float duration, Ease ease,
                                     float delay) {
    return Shortcut("MoveLocalTo", &Tweener::MoveLocalTo, obj, target, duration, delay,
                    std::move(ease));
}
Tweener::Action Tweener::ScaleTo(Transform* obj, Vector3 target, float duration, Ease ease,
                                 float delay) {
    // Ease and delay change places on the way: Shortcut takes the delay first, as the member
    // functions do.
    return Shortcut("ScaleTo", &Tweener::ScaleTo, obj, target, duration, delay, std::move(ease));
}
Tweener::Action Tweener::RotateToBounceOut(Transform* obj, Quaternion rotation, float duration,
                                           float delay) {
    return Shortcut("RotateToBounceOut", &Tweener::RotateTo, obj, rotation, duration, delay,
                    kBounceOut);
}
Tweener::Action Tweener::RotateToQuad(Transform* obj, Quaternion rotation, float duration,
                                      float delay) {
    return Shortcut("RotateToQuad", &Tweener::RotateTo, obj, rotation, duration, delay, kQuad);
}
Tweener::Action Tweener::ColorToBounceOut(platform::SpriteRenderer* obj, platform::Color target,
                                          float duration, float delay) {
    // The bounce shows as the colour reaching the target and fading partly back three times.
    return Shortcut("ColorToBounceOut", &Tweener::ColorTo, obj, target, duration, delay,
                    kBounceOut);
}
Tweener::Action Tweener::ColorToQuad(platform::SpriteRenderer* obj, platform::Color target,
                                     float duration, float delay) {
    // Also ends a ColorToBounceOut still running on this sprite, since both use the Color type and
    // the same transform.
    return Shortcut("ColorToQuad", &Tweener::ColorTo, obj, target, duration, delay, kQuad);
}

}  // namespace Brask
