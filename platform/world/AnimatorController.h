#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/world/AnimationClip.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    AnimatorControllerParameter() = default;
    AnimatorControllerParameter(std::string name_, AnimatorControllerParameterType type_,
                                float defaultFloat_ = 0, int defaultInt_ = 0,
                                bool defaultBool_ = false)
        : name(std::move(name_)),
          type(type_),
          defaultFloat(defaultFloat_),
          defaultInt(defaultInt_),
          defaultBool(defaultBool_) {}

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or a trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
    AnimatorCondition() = default;
    AnimatorCondition(AnimatorConditionMode mode_, std::string parameter_, float threshold_ = 0)
        : mode(mode_), parameter(std::move(parameter_)), threshold(threshold_) {}

    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken when every condition holds and, with hasExitTime, once the state's normalised time
// reaches exitTime. The cross-fade lasts `duration` seconds. Triggers it tests are consumed.
struct AnimatorTransition {
    AnimatorTransition() = default;
    AnimatorTransition(std::string destination_, std::vector<AnimatorCondition> conditions_,
                       bool hasExitTime_ = false, float exitTime_ = 1, float duration_ = 0)
        : destination(std::move(destination_)),
          conditions(std::move(conditions_)),
          hasExitTime(hasExitTime_),
          exitTime(exitTime_),
          duration(duration_) {}

    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
};

// A state plays one clip at speed x (the float parameter `speedParameter`, when named).
struct AnimatorState {
    AnimatorState() = default;
    AnimatorState(std::string name_, AnimationClip clip_, float speed_ = 1,
                  std::string speedParameter_ = {},
                  std::vector<AnimatorTransition> transitions_ = {})
        : name(std::move(name_)),
          clip(std::move(clip_)),
          speed(speed_),
          speedParameter(std::move(speedParameter_)),
          transitions(std::move(transitions_)) {}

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
