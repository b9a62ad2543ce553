/*
 * Finds states by name and picks the one playback starts in.
 */
#include "platform/world/AnimatorController.h"

namespace platform {

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    // A default name that matches no state also falls back to the first one.
    if (!defaultState.empty())
        if (const AnimatorState* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace platform
