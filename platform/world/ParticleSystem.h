#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Registry.h"

namespace platform {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleBurst {
    ParticleBurst() = default;
    ParticleBurst(float time_, int count_) : time(time_), count(count_) {}

    float time = 0;
    int count = 1;
};

// Receives OnParticleSystemStopped from particle systems on the same object.
class ParticleSystemStopReceiver {
public:
    virtual ~ParticleSystemStopReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A particle effect as data: it counts particles (emitted by rate over time and by bursts,
// each living `startLifetime` seconds) without positions. A system that is not looping
// stops emitting after `duration`; when its last particle is gone it stops: the stopped
// listeners and receivers run, then the stop action (disable or destroy the object).
// With playOnAwake it starts playing in the first frame after its object becomes active
// (so a system made in code can be set up first); deactivation stops and clears it without
// stop events.
class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // Plays from the start; a playing system keeps playing and a paused one resumes.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return emitting_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Particles emitted since the last Play.
    int emittedCount() const { return emitted_; }
    int playCount() const { return plays_; }

    // Returns an id for RemoveStoppedListener; listeners are not copied.
    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    static void StartSystem(Registry<ParticleSystem>& registry);

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void Spawn(int count);
    void Finish();

    Registry<ParticleSystem>* registry_ = nullptr;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool autoPlay_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    int emitted_ = 0;
    int plays_ = 0;
    std::vector<float> particles_;  // remaining lifetimes
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
