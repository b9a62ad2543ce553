/*
 * Checks a number that counts up or down in a text label, together with its delay, its events and
 * the scale punch on the label. A test starts a count with FillFloatText, steps the engine and
 * compares the label's text with the expected one. The text tests use frames of 1/8 s, so the
 * fractions are exact and halves really occur. With isScaleToFill off no tween is made; with it
 * on, a punch and then a scale back to one go through the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/FillText.h"
#include "ui/Tweener.h"

using Brask::FillText;
using Brask::Tweener;
using platform::GameObject;

namespace {

class FillTextTest : public ::testing::Test {
protected:
    platform::Engine engine;
    Tweener* runner = GameObject::Create("tweener")->AddComponent<Tweener>();
    FillText* fill = GameObject::Create("counter")->AddComponent<FillText>();
    platform::Text* label = GameObject::Create("label")->AddComponent<platform::Text>();

    // The label's text after each frame until `frames` frames have run.
    std::vector<std::string> Run(int frames, double dt) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Step(dt);
            shown.push_back(label->text());
        }
        return shown;
    }
};

struct CountCase {
    float current, target, time;
    std::vector<std::string> shown;  // one per frame of 1/8 s, from the first frame
};

}  // namespace

TEST_F(FillTextTest, CountsWithHalvesToEvenNeverBelowZeroAndEndsOnTheTarget) {
    // The value moves in a straight line from current to target, and the first frame still shows
    // the start. From 10 to 7 over 0.5 s it passes 10, 9.25, 8.5 and 7.75, shown as 10, 9, 8 and
    // 8, and the fifth frame shows 7.
    const CountCase cases[] = {
        {10, 7, 0.5f, {"10", "9", "8", "8", "7"}},
        // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
        {0, 4, 1.0f, {"0", "0", "1", "2", "2", "2", "3", "4", "4"}},
        // Below zero shows 0; the final text is the target itself.
        {3, -5, 0.5f, {"3", "1", "0", "0", "-5"}},
        {0, 2.5f, 0.25f, {"0", "1", "2.5"}},
        {5, 5, 0.0f, {"5"}},
    };
    fill->isScaleToFill = false;
    for (const CountCase& c : cases) {
        label->SetText("");
        int done = 0;
        fill->FillFloatText(label, c.current, c.target, 0.0f, c.time, [&] { ++done; });
        EXPECT_EQ(label->text(), "") << "nothing before the delay, even a zero one";
        std::vector<std::string> shown = Run(static_cast<int>(c.shown.size()), 0.125);
        EXPECT_EQ(shown, c.shown) << c.current << " -> " << c.target;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Run(2, 0.125).back(), c.shown.back()) << "nothing more after the end";
    }
}

TEST_F(FillTextTest, DelayStartEventAndCompletionTimes) {
    fill->isScaleToFill = false;
    // -1 means not raised yet, since engine time starts at 0.
    double started = -1, completed = -1;
    fill->onStartFill.AddListener([&] { started = engine.time().time; });
    fill->FillFloatText(label, 0, 100, 0.5f, 0.25f, [&] { completed = engine.time().time; });
    EXPECT_EQ(fill->timeFill, 0.25f);
    EXPECT_EQ(fill->delayFill, 0.5f);
    // The frames end at 0.125 s, 0.25 s and so on: the fourth, at 0.5 s, starts the count, the
    // fifth is halfway and the sixth, at 0.75 s, completes it.
    std::vector<std::string> shown = Run(8, 0.125);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "", "0", "50", "100", "100", "100"}));
    EXPECT_DOUBLE_EQ(started, 0.5);
    EXPECT_DOUBLE_EQ(completed, 0.75);
    EXPECT_TRUE(runner->actions.empty()) << "no tween without the punch";
}

// A delay and a count time, and whether the punch, due at twice the delay, gets going before the
// scale-back at delay + time replaces it.
struct PunchCase {
    float delay, time;
    bool punchSeen;
    double firstPunch;  // time of the first frame above scale 1
};

TEST_F(FillTextTest, ThePunchStartsAtTwiceTheDelayAndTheScaleBackReplacesIt) {
    const PunchCase cases[] = {
        {0.25f, 0.5f, true, 0.5 + 1.0 / 64},
        {0.125f, 0.5f, true, 0.25 + 1.0 / 64},
        // The punch would start at 2 s; the scale-back at 1.5 s replaces it while waiting.
        {1.0f, 0.5f, false, 0},
    };
    for (const PunchCase& c : cases) {
        label->transform().SetLocalScale(platform::Vector3::one());
        fill->FillFloatText(label, 0, 10, c.delay, c.time);
        double first = -1;
        float peak = 1.0f;
        const double start = engine.time().time;
        // The small slack keeps rounding in the time difference from adding a frame after delay +
        // time, which would let the scale-back run on before it is checked.
        while (engine.time().time - start < c.delay + c.time - 1e-9) {
            engine.Step(1.0 / 64);
            const float s = label->transform().localScale().x;
            // The frame that starts the punch still shows scale 1, hence the extra 1/64 s in the
            // table.
            if (s > 1.0f && first < 0) first = engine.time().time - start;
            peak = std::max(peak, s);
        }
        EXPECT_EQ(label->text(), "10");
        ASSERT_EQ(runner->actions.size(), 1u) << "the scale-back replaced the punch";
        EXPECT_EQ(runner->actions[0]->targetPos, platform::Vector3::one());
        EXPECT_EQ(runner->actions[0]->tweenDuration, 0.1f);
        if (c.punchSeen) {
            EXPECT_NEAR(first, c.firstPunch, 1e-9) << "delay " << c.delay;
            EXPECT_GT(peak, 1.0f);
        } else {
            EXPECT_LT(first, 0) << "no punch seen";
        }
        // 16 frames of 1/60 s are about 0.27 s, enough for the 0.1 s scale-back to finish and
        // leave the runner.
        for (int i = 0; i < 16; ++i) engine.Step(1.0 / 60);
        EXPECT_NEAR(label->transform().localScale().x, 1.0f, 1e-4f);
        EXPECT_TRUE(runner->actions.empty());
    }
}

TEST_F(FillTextTest, DisabledDuringTheWaitShowsNothingAndNeverCompletes) {
    label->SetText("12");
    bool done = false;
    fill->FillFloatText(label, 0, 50, 0.5f, 0.5f, [&] { done = true; });
    Run(2, 0.125);
    fill->SetEnabled(false);
    Run(12, 0.125);
    EXPECT_EQ(label->text(), "12");
    EXPECT_FALSE(done);
    fill->SetEnabled(true);
    Run(12, 0.125);
    EXPECT_FALSE(done) << "a stopped count does not resume";
}

TEST_F(FillTextTest, DisabledMidCountKeepsTheLastNumber) {
    fill->isScaleToFill = false;
    bool done = false;
    fill->FillFloatText(label, 0, 8, 0.0f, 1.0f, [&] { done = true; });
    // 8 in 1 s is one per frame, so three frames show 0, 1 and 2.
    Run(3, 0.125);
    EXPECT_EQ(label->text(), "2");
    fill->SetEnabled(false);
    Run(10, 0.125);
    EXPECT_EQ(label->text(), "2");
    EXPECT_FALSE(done);
}

TEST(FillTextTargetTextTest, RealNumberForms) {
    EXPECT_EQ(FillText::TargetText(7), "7");
    EXPECT_EQ(FillText::TargetText(-5), "-5");
    EXPECT_EQ(FillText::TargetText(0), "0");
    EXPECT_EQ(FillText::TargetText(-0.0f), "0");
    // Seven digits, one more than the default six significant digits of stream or %g formatting
    // would keep.
    EXPECT_EQ(FillText::TargetText(1234567), "1234567");
    EXPECT_EQ(FillText::TargetText(2.5f), "2.5");
    EXPECT_EQ(FillText::CountText(-3.6f), "0");
    EXPECT_EQ(FillText::CountText(2.5f), "2");
    EXPECT_EQ(FillText::CountText(3.5f), "4");
}
