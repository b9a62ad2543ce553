#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/AnimatorController.h"
#include "platform/world/Registry.h"

namespace platform {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Laps of the clip since the state started (1.5: half way through the second lap).
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Behaviours on an animator's object that implement this get its animation events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of an authored controller (one layer): the current state advances each
// frame after the routines, by the frame time x speed x the state's speed; transitions and
// cross-fades move to another state. Animation events fire when playback passes their time
// (forward only), to the listeners and to AnimationEventReceiver behaviours on the object.
// During a cross-fade the current state is still the one faded from (its events no longer
// fire) and the next state is the one faded to; the fade ends after its duration in
// seconds, scaled by the animator's speed.
class Animator : public Behaviour {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Resets the state and the parameters to the controller's defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Without a time the state starts from 0, or keeps playing when it already is the
    // current state. Unknown states log a warning and change nothing. Layer 0 only.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Fades to the state (restarting it when it is the current one) over `seconds`.
    void CrossFade(const std::string& state, float seconds, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0) {
        CrossFade(state, seconds, layer, normalizedTimeOffset);
    }

    // Parameters need not be declared by the controller; undeclared ones read as 0/false.
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { bools_[name] = true; }
    void ResetTrigger(const std::string& name) { bools_[name] = false; }

    bool HasState(int layer, const std::string& state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int /*layer*/ = 0) const { return inTransition_; }

    // Returns an id for RemoveEventListener. Listeners are not copied with the animator.
    int AddEventListener(std::function<void(const AnimationEvent&)> listener);
    void RemoveEventListener(int id);

    // Moves playback on by dt seconds (the frame system calls this for enabled animators
    // on active objects).
    void Advance(float dt);

    static void StartSystem(Registry<Animator>& registry);

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0;      // normalised
        bool fresh = false;  // events at the start time still due
    };

    float StateSpeed(const AnimatorState& s) const;
    void Step(Playing& p, float dt, bool withEvents, std::vector<AnimationEvent>& due);
    bool Holds(const AnimatorTransition& t, const Playing& p) const;
    void Consume(const AnimatorTransition& t);
    void StartFade(const AnimatorState& to, float seconds, float offset);
    void Dispatch(const std::vector<AnimationEvent>& due);
    void ResetParameters();

    Registry<Animator>* registry_ = nullptr;
    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    Playing current_, next_;
    bool inTransition_ = false;
    float fadeDuration_ = 0, fadeElapsed_ = 0;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::vector<std::pair<int, std::function<void(const AnimationEvent&)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
