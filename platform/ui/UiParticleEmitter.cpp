/*
 * Runs particle streams frame by frame: Play just queues a stream, and TickUi ages, releases,
 * moves and retires the particles. Particles carry the id of their stream, which stays listed
 * until its last arrival, so an empty stream list also means that no particle is out. Visual
 * copies go round between particles and the idle list through TakeVisual and ParkVisual. Events
 * are gathered during the step and raised last, when the lists are settled.
 */
#include "platform/ui/UiParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
// At t = 1 the end point itself is returned, because a + (b - a) can miss it by rounding.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    if (t == 1) return b;
    return a + (b - a) * t;
}
}  // namespace

void UiParticleEmitter::Play() {
    Stream s;
    s.id = run_.nextStream++;
    // A negative count becomes 0; such a stream releases nothing, but TickUi still raises its end.
    s.total = std::max(count, 0);
    s.startFrame = Engine::Current().time().frameCount;
    run_.streams.push_back(s);
}

void UiParticleEmitter::Stop() {
    for (Particle& p : run_.particles) ParkVisual(p.visual);
    run_.particles.clear();
    run_.streams.clear();
}

void UiParticleEmitter::OnEnable() {
    UiAnimationRuntime::Get().Add(*this, *this);
    if (playOnEnable) Play();
}

void UiParticleEmitter::OnDisable() {
    UiAnimationRuntime::Get().Remove(*this);
}

void UiParticleEmitter::OnDestroy() {
    // Copies under another parent would outlive the emitter.
    for (Particle& p : run_.particles)
        if (GameObject* v = p.visual.get()) Destroy(v);
    for (auto& v : run_.idleVisuals)
        if (GameObject* go = v.get()) Destroy(go);
    run_.particles.clear();
    run_.idleVisuals.clear();
    run_.streams.clear();
}

// Reuses the copy parked last, dropping parked ones that were destroyed meanwhile; a new copy is
// made when none is left. Returns null without a template.
GameObject* UiParticleEmitter::TakeVisual() {
    while (!run_.idleVisuals.empty()) {
        Ref<GameObject> v = run_.idleVisuals.back();
        run_.idleVisuals.pop_back();
        if (GameObject* go = v.get()) {
            go->SetActive(true);
            return go;
        }
    }
    const GameObject* tpl = particleTemplate.get();
    if (!tpl) return nullptr;
    Transform* parent = particleParent ? particleParent.get() : &transform();
    GameObject* copy = Instantiate(*tpl, parent);
    if (copy) copy->SetActive(true);
    return copy;
}

// Clears the caller's reference, so a parked copy belongs to the idle list alone.
void UiParticleEmitter::ParkVisual(Ref<GameObject>& visual) {
    if (GameObject* go = visual.get()) {
        go->SetActive(false);
        run_.idleVisuals.push_back(visual);
    }
    visual = nullptr;
}

// The generator is made at the first draw, so a later change of randomSeed has no effect. The mask
// keeps the id's low 31 bits, which makes the seed non-negative.
float UiParticleEmitter::NextUnit() {
    if (!run_.random) {
        const int64_t id = GetInstanceID();
        run_.random.emplace(randomSeed != 0 ? randomSeed : static_cast<int32_t>(id & 0x7fffffff));
    }
    return static_cast<float>(run_.random->NextDouble());
}

void UiParticleEmitter::Release(Stream& s, double age) {
    Particle p;
    p.stream = s.id;
    p.age = static_cast<float>(age);
    // The order of draws (flight time when random, then radius, then angle) decides what a given
    // seed produces.
    p.flight = flightTime + (flightTimeRandom > 0 ? NextUnit() * flightTimeRandom : 0.0f);
    p.start = transform().position();
    // Uniform over the disc of radius `spread`.
    const float radius = spread * std::sqrt(NextUnit());
    const float angle = NextUnit() * 2 * Mathf::PI;
    const Vector2 offset{radius * std::cos(angle), radius * std::sin(angle)};
    p.scatter = p.start + transform().TransformVector({offset.x, offset.y, 0});
    p.position = p.start;
    if (GameObject* v = TakeVisual()) {
        v->transform().SetPosition(p.start);
        p.visual = v;
    }
    run_.particles.push_back(std::move(p));
    ++s.released;
}

Vector3 UiParticleEmitter::TargetPosition(const Particle& p) const {
    if (Transform* t = target.get()) return t->position();
    return p.scatter;
}

void UiParticleEmitter::TickUi(float deltaTime, float unscaledDeltaTime) {
    if (run_.streams.empty()) return;
    const int64_t frame = Engine::Current().time().frameCount;
    const float step = ignoreTimeScale ? unscaledDeltaTime : deltaTime;

    // Move the particles already out, then release the ones due this frame (with the
    // part of the frame that has passed since their release time).
    for (Particle& p : run_.particles) p.age += step;
    for (Stream& s : run_.streams) {
        // A stream gets no time in the frame it was started in, however long that frame was.
        const double dt = s.startFrame == frame ? 0.0 : step;
        s.clock += dt;
        // The last particle is due exactly emitDuration after the first. Ten particles over 0.3 s
        // are about 0.033 s apart, so at clock 0.07 three are out, aged about 0.07, 0.037 and
        // 0.003. A single particle has interval 0, which avoids dividing by zero.
        const double interval = s.total > 1 ? std::max(emitDuration, 0.0f) / (s.total - 1) : 0.0;
        while (s.released < s.total) {
            const double due = std::max(startDelay, 0.0f) + interval * s.released;
            if (s.clock + 1e-9 < due) break;
            Release(s, s.clock - due);
        }
    }

    // Arrivals in release order; the events go out after the state is settled, so
    // listeners may play, stop or deactivate the emitter.
    std::vector<int> arrivals;  // stream of each arrival
    const float scatter = std::max(scatterTime, 0.0f);
    for (auto it = run_.particles.begin(); it != run_.particles.end();) {
        Particle& p = *it;
        // With a scatter time of 0 this is false for ages from 0 up, so the division below is not
        // reached.
        if (p.age < scatter) {
            p.position = Lerp(p.start, p.scatter, scatterCurve.Evaluate(p.age / scatter));
        } else {
            const float u = p.flight > 0 ? (p.age - scatter) / p.flight : 1.0f;
            p.position = Lerp(p.scatter, TargetPosition(p), flightCurve.Evaluate(u));
            if (u >= 1 - 1e-6f) {
                arrivals.push_back(p.stream);
                if (GameObject* v = p.visual.get()) v->transform().SetPosition(p.position);
                ParkVisual(p.visual);
                it = run_.particles.erase(it);
                continue;
            }
        }
        if (GameObject* v = p.visual.get()) v->transform().SetPosition(p.position);
        ++it;
    }

    std::vector<char> events;  // 'a' arrival, 'e' end of a stream
    for (int id : arrivals) {
        events.push_back('a');
        for (Stream& s : run_.streams)
            if (s.id == id && ++s.arrived == s.total) {
                s.ended = true;
                events.push_back('e');
            }
    }
    // A stream of no particles ends when its release would have begun.
    for (Stream& s : run_.streams)
        if (s.total == 0 && !s.ended && s.clock + 1e-9 >= std::max(startDelay, 0.0f)) {
            s.ended = true;
            events.push_back('e');
        }
    std::erase_if(run_.streams, [](const Stream& s) { return s.ended; });

    for (char e : events) {
        if (e == 'a')
            onParticleArrived.Invoke();
        else
            onStreamEnded.Invoke();
    }
}

}  // namespace platform
