#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Event.h"
#include "platform/ui/TweenCurve.h"
#include "platform/ui/UiAnimationRuntime.h"

namespace platform {

// A stream of particles (coins, gems, sparkles) from the emitter's position to a target.
// Each Play starts a stream of `count` particles released evenly over `emitDuration`
// after `startDelay`. A particle leaves from where the emitter is when it is released,
// scatters to a random point within `spread` of it in `scatterTime`, then flies to the
// target's current position in `flightTime` (plus up to `flightTimeRandom`). Positions
// are world positions (screen pixels under a screen-space canvas); `spread` is in the
// emitter's own units, so it follows the canvas scale.
//
// onParticleArrived is raised once per particle as it reaches the target, and
// onStreamEnded once per stream after its last arrival, so a stream of N raises N
// arrivals and then one end. Streams started while others run go on side by side.
//
// Scatter points and flight times come from the emitter's own generator (seeded by
// `randomSeed`, or by the emitter's instance id when 0), so effects never disturb the
// draws of the engine's global generator.
//
// A particle template, when set, is copied for each particle (copies are reused) under
// `particleParent` (the emitter's object when null) and follows the particle; without
// one the particles are data only. A disabled or inactive emitter holds its streams and
// goes on when enabled again; Stop drops them without events.
class UiParticleEmitter : public Behaviour, public UiTicked {
public:
    int count = 10;
    float startDelay = 0;
    float emitDuration = 0.3f;
    float spread = 60;
    float scatterTime = 0.25f;
    float flightTime = 0.6f;
    float flightTimeRandom = 0;
    TweenCurve scatterCurve = TweenCurve::QuadOut();
    TweenCurve flightCurve = TweenCurve::QuadIn();
    bool ignoreTimeScale = true;
    bool playOnEnable = false;  // Play() whenever the emitter becomes enabled
    int randomSeed = 0;
    Ref<Transform> target;  // null: particles settle where they scattered
    Ref<GameObject> particleTemplate;
    Ref<Transform> particleParent;

    Event<> onParticleArrived;
    Event<> onStreamEnded;

    struct Particle {
        int stream = 0;
        float age = 0;  // seconds since release
        float flight = 0;
        Vector3 start, scatter, position;
        Ref<GameObject> visual;
    };

    // A copy (Instantiate) starts with no streams.

    void Play();
    void Stop();
    bool isPlaying() const { return !run_.streams.empty(); }
    int streamCount() const { return static_cast<int>(run_.streams.size()); }
    // The particles in flight, in release order.
    const std::vector<Particle>& particles() const { return run_.particles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TickUi(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Stream {
        int id = 0;
        int total = 0;
        int released = 0;
        int arrived = 0;
        double clock = 0;
        int64_t startFrame = 0;
        bool ended = false;
    };
    // Runtime state, not copied with the component.
    struct Run {
        std::vector<Stream> streams;
        std::vector<Particle> particles;
        std::vector<Ref<GameObject>> idleVisuals;
        int nextStream = 1;
        std::optional<SystemRandom> random;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
    };
    void Release(Stream& s, double age);
    GameObject* TakeVisual();
    void ParkVisual(Ref<GameObject>& visual);
    Vector3 TargetPosition(const Particle& p) const;
    float NextUnit();  // in [0, 1)

    Run run_;
};

}  // namespace platform
