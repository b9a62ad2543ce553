/*
 * Checks how a popup grows in and shrinks away, by stepping a simulated engine and reading the
 * popup's scale, the shown flag and the tweens waiting in the runner. The fixture builds the popup
 * inactive, so a test can set its delays first and start the sequence by activating it. Fixture
 * time moves in frames of 1/64 s, which binary floating point holds exactly, so a 0.5 s delay ends
 * on frame 32. The last test has no runner and checks the fallback.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/Appearer.h"
#include "ui/Tweener.h"

using Brask::Appearer;
using Brask::Tweener;
using platform::GameObject;
using platform::Vector3;

namespace {

class AppearerTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 64;
    platform::Engine engine;
    Tweener* runner = GameObject::Create("tweener")->AddComponent<Tweener>();
    // Must stay declared above popup: members initialise in this order, and the nullptr here would
    // otherwise wipe the pointer that MakePopup stores.
    Appearer* appearer = nullptr;  // set by MakePopup
    GameObject* popup = MakePopup();

    GameObject* MakePopup() {
        GameObject* go = GameObject::Create("popup");
        go->SetActive(false);
        // Neither 0 nor 1, so a scale read later as 0 or 1 was set by the Appearer.
        go->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        appearer = go->AddComponent<Appearer>();
        return go;
    }
    float Scale() const { return popup->transform().localScale().x; }
    void RunFor(double s) { engine.Advance(s, kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
};

}  // namespace

TEST_F(AppearerTest, PopsInAfterItsDelayAndIsFullAfterDelayPlusDuration) {
    appearer->appearAfter = 0.5f;
    popup->SetActive(true);
    EXPECT_EQ(Scale(), 0.0f) << "enabling sets scale zero";
    // 31/64 = 0.484 s, one frame short of the delay.
    Frames(31);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(appearer->shown);
    Frames(1);  // t = 0.5
    EXPECT_TRUE(appearer->shown);
    ASSERT_EQ(runner->actions.size(), 1u);
    EXPECT_EQ(runner->actions[0]->tweenDelay, 0.0f);
    EXPECT_EQ(runner->actions[0]->tweenDuration, 0.3f);
    EXPECT_EQ(runner->actions[0]->easeFunction(0.4f), TweenEasings::BounceEaseOut(0.4f));
    // The capture takes the next frame, then 0.3 s of steps (19.2 frames of 1/64 s).
    Frames(20);
    EXPECT_LT(Scale(), 1.0f);
    Frames(1);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(runner->actions.empty());
}

TEST_F(AppearerTest, NegativeDelayWaitsForShow) {
    appearer->appearAfter = -1;
    popup->SetActive(true);
    RunFor(2);
    EXPECT_EQ(Scale(), 0.0f);
    appearer->Show();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AppearerTest, HideReplacesTheShowAndHideWithDelayWaits) {
    popup->SetActive(true);
    RunFor(0.1);
    appearer->Hide();
    EXPECT_FALSE(appearer->shown);
    ASSERT_EQ(runner->actions.size(), 1u) << "the running show was replaced";
    EXPECT_EQ(runner->actions[0]->targetPos, Vector3::zero());
    EXPECT_EQ(runner->actions[0]->easeFunction(0.4f), TweenEasings::ExponentialEaseIn(0.4f));
    RunFor(0.4);
    EXPECT_NEAR(Scale(), 0.0f, 1e-6f);

    appearer->Show();
    RunFor(0.5);
    appearer->hideDelay = 1.0f;
    appearer->HideWithDelay();
    // Stops one frame short of the 1 s delay, so the two checks pin the hide to a single frame.
    RunFor(1.0 - kDt);
    EXPECT_TRUE(appearer->shown);
    RunFor(kDt);
    EXPECT_FALSE(appearer->shown);
}

TEST_F(AppearerTest, DisablingCancelsPendingShowAndHide) {
    appearer->appearAfter = 0.5f;
    popup->SetActive(true);
    RunFor(0.25);
    appearer->hideDelay = 0.5f;
    appearer->HideWithDelay();
    popup->SetActive(false);
    // Long enough for both 0.5 s delays to have run out, so a show or hide left pending would be
    // seen.
    RunFor(2);
    EXPECT_FALSE(appearer->shown);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(runner->actions.empty());
}

TEST(AppearerWithoutRunnerTest, LogsAndSetsTheScale) {
    platform::Engine engine;
    platform::LogCapture log;
    GameObject* go = GameObject::Create("popup");
    auto* a = go->AddComponent<Appearer>();
    engine.Step();
    EXPECT_EQ(go->transform().localScale(), Vector3::one());
    EXPECT_TRUE(a->shown);
    EXPECT_EQ(log.Count("no tween runner"), 1);
}
