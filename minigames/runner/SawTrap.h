#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

// A blade that runs back and forth between two edges, pausing delayTime before each leg, a
// leg lasting 1 / movementSpeed seconds, and spinning about its local z, one way while it
// heads for edge 0 after reaching edge 1 and the other way otherwise.
class SawTrap : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> sawObject;
    std::vector<platform::Ref<platform::Transform>> edges;
    float rotationSpeed = 360;
    float delayTime = 0.5f;
    float movementSpeed = 0.5f;
    int currentEdge = 0;
    bool edgeBool = false;

    void Awake() override;
    void Update() override;
    void MoveToEdge();
    void ChangeDestination();
};
