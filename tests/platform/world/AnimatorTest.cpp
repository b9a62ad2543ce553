/*
 * Builds small animator controllers in code, steps an engine by fixed amounts and checks which
 * state plays, how far it has run and which clip events fired. AnimalController gives the fixture
 * a looping Idle, an Attack that goes back to Idle when its clip ends, and an open state whose
 * speed follows a parameter. The fixture hears each clip event by two routes, a listener and a
 * component on the same object. Animation time passes only while frames are stepped, so the
 * expected times can be worked out from the frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/world/Animator.h"

using namespace platform;

namespace {

std::shared_ptr<AnimatorController> AnimalController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle{"Idle", {"idle", 1.0f, true, {}}, 1, "", {}};
    // The way back to Idle has no condition and is taken at normalised time 1, which is 2 s into
    // this clip.
    AnimatorState attack{"Attack",
                         {"attack", 2.0f, false, {{0.5f, "AttackSound"}, {1.5f, "SpawnVFX"}}},
                         1,
                         "",
                         {{"Idle", {}, true, 1.0f, 0.25f}}};
    // The state's speed is multiplied by the "speed" parameter, which starts at 1, so setting it
    // to 0 freezes the clip.
    AnimatorState open{"open", {"open", 1.0f, false, {{0.9f, "Dealt"}}}, 1, "speed", {}};
    c->states = {idle, attack, open};
    c->parameters = {{"speed", AnimatorControllerParameterType::Float, 1},
                     {"hit", AnimatorControllerParameterType::Trigger}};
    // Reaches Attack from whichever state is current as soon as "hit" is set, without waiting for
    // an exit time.
    c->anyStateTransitions = {{"Attack", {{AnimatorConditionMode::If, "hit"}}, false, 1, 0.1f}};
    return c;
}

// Is never registered with the animator: being on the same object and implementing the interface
// is enough to get the events.
struct Receiver : Behaviour, AnimationEventReceiver {
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& e) override { calls.push_back(e.functionName); }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject* go = GameObject::Create("Animal");
        animator = go->AddComponent<Animator>();
        receiver = go->AddComponent<Receiver>();
        animator->SetController(AnimalController());
        animator->AddEventListener(
            [this](const AnimationEvent& e) { heard.push_back(e.functionName); });
    }
    // Each frame is 0.05 s, so 20 frames make one second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.05);
    }
    Engine engine;
    Animator* animator;
    Receiver* receiver;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(AnimatorTest, CrossFadeReachesTheTargetStateAndFiresItsEventsOnce) {
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->CrossFade("Attack", 0.1f);
    // The 0.1 s fade takes two frames. After the first, Idle still counts as current and Attack as
    // next; the second completes the change.
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
    Frames(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Attack has been running since the fade began, so it is 0.1 s into a 2 s clip: 0.05.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-4f);
    Frames(38);  // 2 s into the clip: both events passed, exit time reached
    EXPECT_EQ(heard, (std::vector<std::string>{"AttackSound", "SpawnVFX"}));
    EXPECT_EQ(receiver->calls, heard);
    Frames(10);  // back to Idle through the exit-time transition, no repeats
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeScrubsWhileTheSpeedParameterIsZero) {
    animator->SetFloat("speed", 0);
    for (float t : {0.1f, 0.2f, 0.15f}) {
        // With the speed at 0 the following frame adds nothing, so the time read back is exactly
        // the one set, even when it moves backwards.
        animator->Play("open", 0, t);
        Frames(1);
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    }
    EXPECT_TRUE(heard.empty());
    animator->SetFloat("speed", 0.9f);
    Frames(20);  // 0.15 + 20 x 0.05 x 0.9 = 1.05: passes the event at 0.9
    // The clip does not loop, yet the normalised time keeps growing past 1 instead of stopping
    // there.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.05f, 1e-4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Dealt"}));
}

TEST_F(AnimatorTest, TriggersLoopsSpeedAndEnabledFlag) {
    Frames(1);
    animator->SetTrigger("hit");
    Frames(1);
    // The trigger is acted on in the next frame, and after one frame of the 0.1 s fade Attack is
    // still only the next state.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator->GetBool("hit"));  // consumed
    animator->Play("Idle");  // already current: the fade is dropped, Idle plays on from 0.1
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->SetSpeed(2);
    Frames(20);  // 1 s of a 1 s loop at double speed: two more laps
    // Two earlier frames gave 0.1 and these add 20 x 0.05 x 2 = 2. Completed laps stay in the
    // number instead of wrapping to 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.1f, 1e-4f);
    animator->SetEnabled(false);
    Frames(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.1f, 1e-4f);
    LogCapture log;
    // An unknown state is logged once and leaves the current state as it was.
    animator->Play("Missing");
    EXPECT_EQ(log.Count("could not be found"), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(AnimatorEventsTest, LoopingClipsFireTheirEventsEveryLap) {
    Engine engine;
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Spin", {"spin", 0.5f, true, {{0.0f, "Start"}, {0.25f, "Half"}}}, 1, "", {}}};
    auto* a = GameObject::Create("spinner")->AddComponent<Animator>();
    a->SetController(c);
    std::vector<std::string> heard;
    a->AddEventListener([&](const AnimationEvent& e) { heard.push_back(e.functionName); });
    engine.Advance(1.1, 0.1);  // laps start at 0, 0.5, 1.0
    // The start event fires on the first lap too. Half falls at 0.25 and 0.75; its third time,
    // 1.25, lies past the 1.1 s that were run.
    EXPECT_EQ(heard, (std::vector<std::string>{"Start", "Half", "Start", "Half", "Start"}));
}
