#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/world/AnimationClip.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or a trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken when every condition holds and, with hasExitTime, once the state's normalised time
// reaches exitTime. The cross-fade lasts `duration` seconds. Triggers it tests are consumed.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
};

// A state plays one clip at speed x (the float parameter `speedParameter`, when named).
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
};

// The authored state machine of an animator (one layer), shared by every animator using it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorTransition> anyStateTransitions;

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace platform
