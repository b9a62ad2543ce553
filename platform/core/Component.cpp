/*
 * Behaviour keeps its own flags but leaves the work to the engine: hooks run through Engine, while
 * routines, tasks and delayed calls go to its scheduler with this behaviour as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Behaviour::~Behaviour() {
    // TryCurrent is used because a behaviour may be destroyed when no engine is current.
    if (Engine* e = Engine::TryCurrent()) e->ForgetBehaviour(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The new flag is kept even when hooks can't run now.
    if (!gameObject().HooksLive() || destroyed_) return;
    Engine& e = Engine::Current();
    if (value) {
        e.AwakeAndEnable(*this);
    } else if (enabledCalled_) {
        e.DisableBehaviour(*this);
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().HooksLive() || destroyed_) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    return Engine::Current().scheduler().Start(this, std::move(routine), true);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) Engine::Current().scheduler().Stop(routine.id);
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().scheduler().StopRoutinesOf(*this, false);
}

void Behaviour::RunTask(Task task) {
    // Unlike StartCoroutine, this accepts an inactive object and turns away only a destroyed
    // behaviour, without logging.
    if (destroyed_) return;
    Engine::Current().scheduler().Start(this, std::move(task), false);
}

void Behaviour::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    Engine::Current().scheduler().Invoke(this, name, std::move(fn), delay, -1.0);
}

void Behaviour::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay,
                                float rate) {
    Engine::Current().scheduler().Invoke(this, name, std::move(fn), delay, rate);
}

void Behaviour::CancelInvoke() {
    Engine::Current().scheduler().CancelInvokes(this);
}

void Behaviour::CancelInvoke(const std::string& name) {
    // The name limits the cancel to calls made under it; the overload without one passes no
    // filter.
    Engine::Current().scheduler().CancelInvokes(this, &name);
}

bool Behaviour::IsInvoking() const {
    return Engine::Current().scheduler().IsInvoking(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return Engine::Current().scheduler().IsInvoking(this, &name);
}

}  // namespace platform
