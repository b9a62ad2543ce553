#pragma once

#include <string>

#include "platform/core/Component.h"

namespace WispEngine::Timer {

// A named time group: a scale over the delta of its parent group (0 is the root, the
// engine's own frame delta).
class TimeController : public platform::Behaviour {
public:
    std::string nameGroup;
    int _parent = 0;
    float timScale = 1;

    float TimScale() const { return timScale; }
    void SetTimScale(float v) { timScale = v; }

    // The parent group's delta (the engine's when _parent names no group), times timScale.
    float getDeltaTime() const;
    // The engine's frame delta, unscaled by the group.
    float deltaTime() const;
    // pValue clamped to at most the last index of the keeper's group names.
    static int customParent(int pValue, const std::string& label);

private:
    float DeltaAt(int depth) const;
    friend class TimeControllerElement;
};

}  // namespace WispEngine::Timer
