/*
 * Advances each registered animator once per frame through its controller's state machine and
 * delivers the clip events that playback passed. Advance drives it: Step moves the playing states
 * and collects due events, then a running fade progresses or Holds looks for a transition to
 * start, and Dispatch calls out last. Playing states are raw pointers into the shared controller,
 * so controller_ must stay set while they are in use. Time is kept in laps of the clip and is
 * never wrapped, so 2.25 is a quarter into the third lap.
 */
#include "platform/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

Animator::Animator() : registry_(Registry<Animator>::TryCurrent()) {
    if (registry_) registry_->Add(this);
}

// The copied state pointers stay valid because both animators share the same controller. The copy
// registers with the registry current now, which need not be the source's.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      updateMode(other.updateMode),
      registry_(Registry<Animator>::TryCurrent()),
      controller_(other.controller_),
      speed_(other.speed_),
      current_(other.current_),
      next_(other.next_),
      inTransition_(other.inTransition_),
      fadeDuration_(other.fadeDuration_),
      fadeElapsed_(other.fadeElapsed_),
      floats_(other.floats_),
      ints_(other.ints_),
      bools_(other.bools_) {
    if (registry_) registry_->Add(this);
}

Animator::~Animator() {
    // Leaves the registry joined at construction, even if another one is current by now.
    if (registry_) registry_->Remove(this);
}

void Animator::StartSystem(Registry<Animator>& registry) {
    // The lambda keeps a reference, so the registry must outlive the system.
    Engine::Current().AddSystem(FramePhase::Tween, [&registry] {
        registry.ForEachActive([](Animator& a) {
            a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime());
        });
    });
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a, relying on unsigned wraparound. Bytes are read as unsigned char so that
    // non-ASCII names hash alike whether or not plain char is signed.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Both point into the previous controller, which may have just been freed. Speed and listeners
    // survive the change.
    current_ = next_ = {};
    inTransition_ = false;
    ResetParameters();
}

void Animator::ResetParameters() {
    floats_.clear();
    ints_.clear();
    bools_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        switch (p.type) {
            case AnimatorControllerParameterType::Float:
                floats_[p.name] = p.defaultFloat;
                break;
            case AnimatorControllerParameterType::Int:
                ints_[p.name] = p.defaultInt;
                break;
            case AnimatorControllerParameterType::Bool:
                bools_[p.name] = p.defaultBool;
                break;
            case AnimatorControllerParameterType::Trigger:
                // Triggers share the map of the bools, so GetBool and the If conditions read them
                // too.
                bools_[p.name] = false;
                break;
        }
    }
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::HasState(int /*layer*/, const std::string& state) const {
    return controller_ && controller_->FindState(state);
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: state '" + state + "' could not be found on '" + name() +
                          "'.");
        return;
    }
    // Ends a running fade even when the state is already current and simply keeps playing.
    inTransition_ = false;
    // Negative infinity is the default argument and means that no time was given.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (current_.state == s) return;
        current_ = {s, 0, true};
        return;
    }
    // Not fresh, so an event exactly at the requested time does not fire; only later ones do.
    current_ = {s, normalizedTime, false};
}

void Animator::CrossFade(const std::string& state, float seconds, int /*layer*/,
                         float normalizedTimeOffset) {
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.CrossFade: state '" + state + "' could not be found on '" +
                          name() + "'.");
        return;
    }
    StartFade(*s, seconds, normalizedTimeOffset);
}

void Animator::StartFade(const AnimatorState& to, float seconds, float offset) {
    // With nothing to fade from, or no duration, the state switches at once. Otherwise a fade
    // already running has its target replaced, while the source state stays.
    if (!current_.state || seconds <= 0) {
        current_ = {&to, offset, true};
        inTransition_ = false;
        return;
    }
    next_ = {&to, offset, true};
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
    inTransition_ = true;
}

namespace {
AnimatorStateInfo Info(const AnimatorState* s, float time, float speed) {
    AnimatorStateInfo info;
    if (!s) return info;
    info.name = s->name;
    info.shortNameHash = Animator::StringToHash(s->name);
    info.normalizedTime = time;
    info.length = s->clip.length;
    info.speed = speed;
    info.loop = s->clip.loop;
    return info;
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    return Info(current_.state, current_.time, current_.state ? StateSpeed(*current_.state) : 1);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const {
    // Play can end a fade without clearing next_, so the flag decides, not the pointer.
    if (!inTransition_) return {};
    return Info(next_.state, next_.time, next_.state ? StateSpeed(*next_.state) : 1);
}

int Animator::AddEventListener(std::function<void(const AnimationEvent&)> listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Animator::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float k = s.speed;
    if (!s.speedParameter.empty()) {
        auto it = floats_.find(s.speedParameter);
        k *= it == floats_.end() ? 1.0f : it->second;
    }
    return k;
}

// Moves p by dt and appends the events passed, in playback order. With a 2 s clip, speeds of 1 and
// dt 1, time 0.9 becomes 1.4; a looping event at 0.5 s (0.25 of a lap) is passed at 1.25 and fires
// once.
void Animator::Step(Playing& p, float dt, bool withEvents, std::vector<AnimationEvent>& due) {
    const AnimationClip& clip = p.state->clip;
    // Keeps the divisions below finite for a clip of zero length.
    float length = clip.length > 1e-6f ? clip.length : 1e-6f;
    float n0 = p.time;
    float n1 = n0 + dt * speed_ * StateSpeed(*p.state) / length;
    if (withEvents && !clip.events.empty() && (n1 > n0 || p.fresh)) {
        std::vector<std::pair<float, const AnimationEvent*>> hits;
        for (const AnimationEvent& ev : clip.events) {
            float te = std::clamp(ev.time / length, 0.0f, 1.0f);
            // The start is excluded because the previous step already included it as its end;
            // otherwise an event on the boundary would fire twice. A fresh state has no previous
            // step, so its start counts.
            auto passes = [&](float t) { return (p.fresh ? t >= n0 : t > n0) && t <= n1; };
            if (clip.loop) {
                // First lap that can hold a hit, never before lap 0. The guard bounds the work
                // when one step spans a huge number of laps.
                auto k0 = static_cast<long>(std::floor(n0 - te));
                for (long k = std::max(k0, 0L), guard = 0; guard < 10000; ++k, ++guard) {
                    float t = static_cast<float>(k) + te;
                    if (t > n1) break;
                    if (passes(t)) hits.emplace_back(t, &ev);
                }
            } else if (passes(te)) {
                hits.emplace_back(te, &ev);
            }
        }
        // Events come grouped by event, not by time. The stable sort keeps the clip's order for
        // equal times.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& h : hits) due.push_back(*h.second);
    }
    p.fresh = false;
    p.time = n1;
}

bool Animator::Holds(const AnimatorTransition& t, const Playing& p) const {
    // Time is not wrapped, so on a looping clip this stays satisfied in every lap after exitTime
    // is reached.
    if (t.hasExitTime && p.time < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        // An int hides a float of the same name. A parameter in neither map compares as 0, so Less
        // than 1 holds for it.
        bool isInt = ints_.count(c.parameter) > 0;
        float value = isInt ? static_cast<float>(GetInteger(c.parameter)) : GetFloat(c.parameter);
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!GetBool(c.parameter)) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (GetBool(c.parameter)) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
        }
    }
    // A transition with neither conditions nor an exit time is never taken.
    return !t.conditions.empty() || t.hasExitTime;
}

// Clears only parameters the controller declares as triggers; plain bools tested by the transition
// keep their value.
void Animator::Consume(const AnimatorTransition& t) {
    if (!controller_) return;
    for (const AnimatorCondition& c : t.conditions)
        for (const auto& p : controller_->parameters)
            if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger)
                bools_[p.name] = false;
}

void Animator::Advance(float dt) {
    if (!controller_) return;
    if (!current_.state) {
        const AnimatorState* s = controller_->DefaultState();
        if (!s) return;
        current_ = {s, 0, true};
    }
    Ref<Animator> self(this);
    std::vector<AnimationEvent> due;
    // The state being faded from still advances, but its events are dropped.
    Step(current_, dt, !inTransition_, due);
    if (inTransition_) {
        Step(next_, dt, true, due);
        // The absolute value lets a fade finish in reverse playback too; at speed 0 it stalls. At
        // speed 2 a 0.5 s fade takes 0.25 s. The small tolerance below absorbs rounding in the
        // sum.
        fadeElapsed_ += dt * std::abs(speed_);
        if (fadeElapsed_ + 1e-6f >= fadeDuration_) {
            // The target keeps the time it reached during the fade instead of restarting.
            current_ = next_;
            next_ = {};
            inTransition_ = false;
        }
    } else {
        // Transitions are tested only outside a fade. Those from any state come first, skipping
        // ones that lead to the current state, and the first match in list order wins.
        const AnimatorTransition* take = nullptr;
        for (const AnimatorTransition& t : controller_->anyStateTransitions)
            if (t.destination != current_.state->name && Holds(t, current_)) {
                take = &t;
                break;
            }
        if (!take)
            for (const AnimatorTransition& t : current_.state->transitions)
                if (Holds(t, current_)) {
                    take = &t;
                    break;
                }
        if (take) {
            // Triggers are consumed only once the destination is found, so an unknown name leaves
            // them set.
            if (const AnimatorState* to = controller_->FindState(take->destination)) {
                Consume(*take);
                StartFade(*to, take->duration, 0);
            }
        }
    }
    // Runs last because callbacks may call Play or SetController; due holds copies of the events,
    // so they do not depend on the controller.
    Dispatch(due);
}

void Animator::Dispatch(const std::vector<AnimationEvent>& due) {
    if (due.empty()) return;
    Ref<Animator> self(this);
    // Gathered before any callback runs, so callbacks that change the component list cannot
    // disturb the loop.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get());
            b && dynamic_cast<AnimationEventReceiver*>(b))
            receivers.emplace_back(b);
    for (const AnimationEvent& ev : due) {
        // An earlier event's callback may have destroyed this animator.
        if (!self) return;
        // Iterates a copy, since a listener may add or remove listeners. One removed meanwhile
        // still gets the current event, and one added starts with the next.
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) fn(ev);
        for (auto& r : receivers)
            if (r && r->isActiveAndEnabled())
                dynamic_cast<AnimationEventReceiver*>(r.get())->OnAnimationEvent(ev);
    }
}

}  // namespace platform
