/*
 * Drives a blade by a chain of tweens: each finished leg picks the other edge and starts the next.
 * Update spins the blade independently, in a direction taken from the edge last reached.
 */
#include "minigames/runner/SawTrap.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void SawTrap::Awake() {
    if (!sawObject || edges.size() < 2) return;
    // The upper bound is exclusive, so every index drawn is valid.
    const int a = Random::Range(0, static_cast<int>(edges.size()));
    if (Transform* edge = edges[static_cast<size_t>(a)].get())
        sawObject->SetPosition(edge->position());
    // Starting at edge 0 it heads for edge 1; from any other edge it heads for 0.
    currentEdge = a == 0 ? 1 : 0;
    MoveToEdge();
}

void SawTrap::MoveToEdge() {
    // A speed of 0 would divide by zero below, so the blade then stays put and only spins.
    if (!sawObject || edges.size() < 2 || movementSpeed <= 0) return;
    Transform* edge = edges[static_cast<size_t>(currentEdge)].get();
    if (!edge) return;
    Ref<SawTrap> self = this;
    // A speed of 0.5 gives a leg of 2 s, whatever the distance between the edges.
    tweens::Move(*sawObject, edge->position(), 1 / movementSpeed)
        .SetDelay(delayTime)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->ChangeDestination();
            self->MoveToEdge();
        });
}

void SawTrap::ChangeDestination() {
    // Must read currentEdge before the next line changes it: here it is still the edge just
    // reached.
    edgeBool = currentEdge != 0;
    currentEdge = currentEdge == 0 ? 1 : 0;
}

void SawTrap::Update() {
    if (!sawObject) return;
    const float step = Time::deltaTime() * rotationSpeed * (edgeBool ? 1.0f : -1.0f);
    sawObject->SetLocalRotation(sawObject->localRotation() * Quaternion::Euler(0, 0, step));
}
