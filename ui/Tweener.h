#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"
#include "ui/TweenAction.h"

namespace Brask {

// The kit's tween runner: one per scene. It advances every running TweenAction each frame,
// newest first, and drops those that are finished or whose target is gone.
class Tweener : public platform::Behaviour {
public:
    using Action = std::shared_ptr<TweenAction>;
    using Ease = TweenEasings::EasingFunction;

    // Authored curves for tweens whose customEasing is 0 or more.
    std::vector<platform::AnimationCurve> customEasings;
    std::vector<Action> actions;

    Tweener() = default;
    // A copy (Instantiate) keeps the authored curves and starts with no tweens.
    Tweener(const Tweener& other) : Behaviour(other), customEasings(other.customEasings) {}

    // The registered runner, or null.
    static Tweener* Instance() { return instance.get(); }

    void Awake() override;
    void Update() override;

    // Appends a tween; with removeOld, earlier tweens of the same type on the same target
    // are dropped first, waiting ones included. Takes no start value and starts no capture.
    Action AddTween(platform::Transform* obj, platform::Vector3 target, TweenAction::Type type,
                    float duration, float delay, Ease ease, int easeIndex, bool removeOld);
    Action AddTween(platform::Rigidbody2D* obj, platform::Vector3 target, TweenAction::Type type,
                    float duration, float delay, Ease ease, int easeIndex, bool removeOld);
    Action AddTween(platform::Rigidbody2D* obj, platform::Vector3 target, TweenAction::Type type,
                    float duration, float delay, TweenEasings::Easings ease, int easeIndex,
                    bool removeOld);

    Action MoveTo(platform::Transform* obj, platform::Vector3 target, float duration, float delay,
                  Ease ease, int easeIndex, bool removeOld);
    Action MoveLocalTo(platform::Transform* obj, platform::Vector3 target, float duration,
                       float delay, Ease ease, int easeIndex, bool removeOld);
    Action RotateTo(platform::Transform* obj, platform::Quaternion rotation, float duration,
                    float delay, Ease ease, int easeIndex, bool removeOld);
    Action ScaleTo(platform::Transform* obj, platform::Vector3 target, float duration, float delay,
                   Ease ease, int easeIndex, bool removeOld);
    Action ColorTo(platform::SpriteRenderer* obj, platform::Color color, float duration,
                   float delay, Ease ease, int easeIndex, bool removeOld);

    // Shortcuts on the registered runner (easeIndex -1, removeOld true). Without a runner
    // they log a line and return null.
    static Action MoveToBounceOut(platform::Transform* obj, platform::Vector3 target,
                                  float duration, float delay);
    static Action MoveLocalToBounceOut(platform::Transform* obj, platform::Vector3 target,
                                       float duration, float delay);
    static Action ScaleToBounceOut(platform::Transform* obj, platform::Vector3 target,
                                   float duration, float delay);
    static Action MoveToQuad(platform::Transform* obj, platform::Vector3 target, float duration,
                             float delay);
    static Action MoveLocalToQuad(platform::Transform* obj, platform::Vector3 target,
                                  float duration, float delay);
    static Action ScaleToQuad(platform::Transform* obj, platform::Vector3 target, float duration,
                              float delay);
    // The ease comes before the delay here; a missing ease is linear.
    static Action MoveTo(platform::Transform* obj, platform::Vector3 target, float duration,
                         Ease ease, float delay);
    static Action MoveLocalTo(platform::Transform* obj, platform::Vector3 target, float duration,
                              Ease ease, float delay);
    static Action ScaleTo(platform::Transform* obj, platform::Vector3 target, float duration,
                          Ease ease, float delay);
    static Action RotateToBounceOut(platform::Transform* obj, platform::Quaternion rotation,
                                    float duration, float delay);
    static Action RotateToQuad(platform::Transform* obj, platform::Quaternion rotation,
                               float duration, float delay);
    static Action ColorToBounceOut(platform::SpriteRenderer* obj, platform::Color target,
                                   float duration, float delay);
    static Action ColorToQuad(platform::SpriteRenderer* obj, platform::Color target, float duration,
                              float delay);

    // Starts a tween's capture routine on this runner. It waits through the runner being
    // inactive and ends with the runner.
    void StartCapture(platform::Routine capture);

private:
    static Tweener* Registered(const char* operation);
    // A shortcut's call of `make` on the registered runner (easeIndex -1, removeOld true).
    template <class Object, class Value>
    static Action Shortcut(const char* operation,
                           Action (Tweener::*make)(Object*, Value, float, float, Ease, int, bool),
                           Object* obj, Value value, float duration, float delay, Ease ease) {
        Tweener* r = Registered(operation);
        return r ? (r->*make)(obj, value, duration, delay, std::move(ease), -1, true) : nullptr;
    }
    void RemoveOld(const platform::Object* target, bool byBody, TweenAction::Type type);
    // A new action with everything but its target set.
    static Action Make(platform::Vector3 target, TweenAction::Type type, float duration,
                       float delay, Ease ease, int easeIndex);
    Action Append(Action action);

    inline static platform::Ref<Tweener> instance;
};

}  // namespace Brask
