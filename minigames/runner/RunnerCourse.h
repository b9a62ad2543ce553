#pragma once

#include <string>
#include <vector>

#include "minigames/runner/Gate.h"
#include "minigames/runner/PathFollower.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// What a runner template knows of its track, for whoever shows the round: the track's name,
// the player's rig, the finish distance and each gate with its distance along the path.
class RunnerCourse : public platform::Behaviour {
public:
    std::string trackName;
    platform::Ref<PathFollower> follower;
    float finishDistance = 0;
    std::vector<platform::Ref<Gate>> gates;
    std::vector<float> gateDistances;
    std::vector<float> gateOffsets;  // sideways, positive to the right

    // Distance from the player to the finish, never below 0.
    float DistanceLeft() const;
    // The gates not yet passed, nearest first, as "+3 left in 12 m" (left, centre or right;
    // whole metres from the player).
    std::vector<std::string> NextGates(size_t most) const;
};
