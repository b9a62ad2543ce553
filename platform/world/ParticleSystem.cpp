/*
 * Simulates an emitter as a list of remaining lifetimes, one float per particle. In the tween
 * phase Advance ages the particles, then emits by rate and bursts over the elapsed time, and calls
 * Finish once emission has ended and the list is empty. Play, Stop and Pause mostly set flags that
 * Advance reads, though Play fires the bursts due at time 0 and Stop finishes an empty system at
 * once. Enabling arms the automatic start for the next Advance; disabling drops all particles
 * without reporting a stop.
 */
#include "platform/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

namespace platform {

ParticleSystem::ParticleSystem() : registry_(Registry<ParticleSystem>::TryCurrent()) {
    if (registry_) registry_->Add(this);
}

// Only settings are copied; living particles, play state and stopped listeners stay with the
// source.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      simulationSpeed(other.simulationSpeed),
      useUnscaledTime(other.useUnscaledTime),
      maxParticles(other.maxParticles),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      stopAction(other.stopAction),
      registry_(Registry<ParticleSystem>::TryCurrent()) {
    if (registry_) registry_->Add(this);
}

ParticleSystem::~ParticleSystem() {
    if (registry_) registry_->Remove(this);
}

void ParticleSystem::StartSystem(Registry<ParticleSystem>& registry) {
    // The callback holds the registry by reference, so the registry must outlive it.
    Engine::Current().AddSystem(FramePhase::Tween, [&registry] {
        registry.ForEachActive([](ParticleSystem& p) {
            p.Advance(p.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        });
    });
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> out{this};
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>())
        if (p != this) out.push_back(p);
    return out;
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0 || startLifetime <= 0) return;
    int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    // Particles over the limit are dropped, not queued: with 95 alive and a limit of 100, a call
    // for 10 adds 5.
    int n = std::min(count, room);
    particles_.insert(particles_.end(), static_cast<size_t>(n), startLifetime);
    emitted_ += n;
}

// Restarts the clock and the bursts but keeps living particles, which age on beside the new ones.
void ParticleSystem::PlaySelf() {
    playing_ = emitting_ = true;
    paused_ = false;
    time_ = 0;
    rateCarry_ = 0;
    emitted_ = 0;
    ++plays_;
    auto earlier = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
    // Sorting needs a buffer; bursts already in order (as after the first play) need none.
    if (!std::is_sorted(bursts.begin(), bursts.end(), earlier))
        std::stable_sort(bursts.begin(), bursts.end(), earlier);
    nextBurst_ = 0;
    // Bursts due at time 0 fire now, and the moved index keeps Advance from firing them again.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0)
        Spawn(bursts[nextBurst_++].count);
}

namespace {

// The systems on `go` and below it other than `self`, active objects only, in hierarchy order.
template <class Fn>
void VisitBelow(const GameObject& go, const ParticleSystem& self, const Fn& fn) {
    if (!go.activeInHierarchy()) return;
    for (auto& c : go.components())
        if (auto* p = dynamic_cast<ParticleSystem*>(c.get()); p && p != &self) fn(*p);
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) VisitBelow(t.GetChild(i)->gameObject(), self, fn);
}

// The targets in Targets' order without a list, for calls that change no objects.
template <class Fn>
void VisitTargets(ParticleSystem& self, bool withChildren, const Fn& fn) {
    fn(self);
    if (withChildren) VisitBelow(self.gameObject(), self, fn);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    VisitTargets(*this, withChildren, [](ParticleSystem& p) {
        // A paused system only resumes, with its time and next burst where they were.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // A system still emitting is left alone; one that was stopped but has particles alive
        // starts again.
        if (!p.playing_ || !p.emitting_) p.PlaySelf();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    // Finish runs listeners and stop actions that can destroy other targets, so they are held by
    // Ref and checked before use.
    std::vector<Ref<ParticleSystem>> targets;
    for (ParticleSystem* p : Targets(withChildren)) targets.emplace_back(p);
    for (auto& p : targets) {
        if (!p) continue;
        p->emitting_ = false;
        p->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
        // With particles left, the system plays on until Advance has aged them all out.
        if (p->playing_ && p->particles_.empty()) p->Finish();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    VisitTargets(*this, withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // No finish happens here; a system that has stopped emitting is finished by its next Advance.
    for (ParticleSystem* p : Targets(withChildren)) p->particles_.clear();
}

// Works on a system that isn't playing too: its particles age as usual, but their end reports no
// stop.
void ParticleSystem::Emit(int count) {
    Spawn(count);
}

int ParticleSystem::AddStoppedListener(std::function<void()> listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ParticleSystem::Advance(float dt) {
    if (autoPlay_) {
        autoPlay_ = false;
        if (playOnAwake && !playing_) {
            PlaySelf();
            // The elapsed time passed before the start, so it isn't counted and the first frame
            // stays at time 0.
            return;
        }
    }
    if (paused_) return;
    dt *= simulationSpeed;
    if (dt > 0) {
        // Ageing comes before emission, so particles born in this call keep their full lifetime.
        for (float& life : particles_) life -= dt;
        std::erase_if(particles_, [](float life) { return life <= 1e-6f; });
    }
    float remaining = dt;
    // Each pass covers at most the rest of one cycle: with duration 1, time 0.8 and 0.5 to go, a
    // looping system steps 0.2, wraps, then steps 0.3. The cap bounds the work when a long frame
    // meets a very short loop.
    for (int cycles = 0; emitting_ && remaining > 0 && cycles < 1000; ++cycles) {
        float step = std::min(remaining, std::max(0.0f, duration - time_));
        rateCarry_ += rateOverTime * step;
        // The fraction carries over: rate 10 over 0.25 gives 2.5, so 2 spawn now and the next such
        // step spawns 3.
        auto n = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= static_cast<float>(n);
        Spawn(n);
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_ + step + 1e-6f)
            Spawn(bursts[nextBurst_++].count);
        time_ += step;
        remaining -= step;
        if (time_ + 1e-6f < duration) break;
        // A duration near zero ends after one pass even when looping, as wrapping would use up no
        // time.
        if (!loop || duration <= 1e-6f) {
            emitting_ = false;
            break;
        }
        time_ = 0;
        nextBurst_ = 0;
        // Bursts at time 0 belong to the wrap itself and fire even when no time is left for
        // another pass.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0)
            Spawn(bursts[nextBurst_++].count);
    }
    if (playing_ && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the listeners run, so a Stop called from one of them doesn't finish the
    // system a second time.
    playing_ = false;
    Ref<ParticleSystem> self(this);
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn();
    // A listener may have destroyed this system, so no member is touched before this check.
    if (!self) return;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            platform::Destroy(&gameObject());
            break;
        case ParticleSystemStopAction::Callback: {
            // Receivers are gathered first, because a callback may change the component list or
            // destroy a later receiver.
            std::vector<Ref<Behaviour>> receivers;
            for (auto& c : gameObject().components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get());
                    b && dynamic_cast<ParticleSystemStopReceiver*>(b))
                    receivers.emplace_back(b);
            for (auto& r : receivers)
                if (r && r->isActiveAndEnabled())
                    dynamic_cast<ParticleSystemStopReceiver*>(r.get())->OnParticleSystemStopped();
            break;
        }
    }
}

void ParticleSystem::OnEnable() {
    autoPlay_ = true;
}

void ParticleSystem::OnDisable() {
    autoPlay_ = false;
    playing_ = emitting_ = paused_ = false;
    particles_.clear();
}

}  // namespace platform
