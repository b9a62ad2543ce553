#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Behaviour::~Behaviour() {
    if (Engine* e = Engine::TryCurrent()) e->ForgetBehaviour(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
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
    return Engine::Current().Start(this, std::move(routine), true);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) Engine::Current().Stop(routine.id);
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().StopRoutinesOf(*this, false);
}

void Behaviour::RunTask(Task task) {
    if (destroyed_) return;
    Engine::Current().Start(this, std::move(task), false);
}

void Behaviour::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    Engine& e = Engine::Current();
    e.invokes_.push_back(
        {this, name, std::move(fn), e.time_.time + delay, -1.0, e.time_.frameCount + 1});
}

void Behaviour::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay,
                                float rate) {
    Engine& e = Engine::Current();
    e.invokes_.push_back(
        {this, name, std::move(fn), e.time_.time + delay, rate, e.time_.frameCount + 1});
}

void Behaviour::CancelInvoke() {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this) inv.cancelled = true;
}

void Behaviour::CancelInvoke(const std::string& name) {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this && inv.name == name) inv.cancelled = true;
}

bool Behaviour::IsInvoking() const {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this && !inv.cancelled) return true;
    return false;
}

bool Behaviour::IsInvoking(const std::string& name) const {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this && !inv.cancelled && inv.name == name) return true;
    return false;
}

}  // namespace platform
