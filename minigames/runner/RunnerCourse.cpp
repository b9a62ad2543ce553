/*
 * Answers from the follower's travelled distance how far the finish is and which gates lie ahead.
 * Without a follower the player counts as standing at distance 0.
 */
#include "minigames/runner/RunnerCourse.h"

#include <algorithm>
#include <cmath>
#include <utility>

float RunnerCourse::DistanceLeft() const {
    const float travelled = follower ? follower->distanceTravelled : 0;
    return std::max(0.0f, finishDistance - travelled);
}

std::vector<std::string> RunnerCourse::NextGates(size_t most) const {
    const float travelled = follower ? follower->distanceTravelled : 0;
    std::vector<std::pair<float, std::string>> ahead;
    // The lists run in parallel: a gate without a distance is left out, while one without an
    // offset is called centre.
    for (size_t i = 0; i < gates.size() && i < gateDistances.size(); ++i) {
        const Gate* gate = gates[i].get();
        // Gates already destroyed read as null here; one exactly at the player's distance still
        // counts as ahead.
        if (!gate || gateDistances[i] < travelled) continue;
        const float offset = i < gateOffsets.size() ? gateOffsets[i] : 0;
        const char* side = offset < -0.01f ? "left" : offset > 0.01f ? "right" : "centre";
        // Rounded down: a gate at 30 with 17.5 travelled is "in 12 m".
        const int metres = static_cast<int>(std::floor(gateDistances[i] - travelled));
        ahead.emplace_back(gateDistances[i], Gate::Label(gate->gateOperation, gate->value) + " " +
                                                 side + " in " + std::to_string(metres) + " m");
    }
    // Stable, so gates at the same distance keep their order in the list.
    std::stable_sort(ahead.begin(), ahead.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (size_t i = 0; i < ahead.size() && out.size() < most; ++i) out.push_back(ahead[i].second);
    return out;
}
