/*
 * Checks the frame-rate counter: it collects a rate for each frame, and at the end of an interval
 * turns their mean into a whole number and a text for the label. Some tests step the engine,
 * others feed CountFrame directly to control the exact frame times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SDKTemplate/QORCounterFps.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class CounterFpsTest : public ::testing::Test {
protected:
    CounterFpsTest() {
        counter = GameObject::Create("fps")->AddComponent<QORCounterFps>();
        label = CreateUIObject<Text>("label", nullptr);
        counter->_text = label;
    }
    // The time scale is static, and one test sets it to zero.
    ~CounterFpsTest() override { Time::SetTimeScale(1); }
    // `count` frames of `dt` seconds each.
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    Engine engine;
    QORCounterFps* counter = nullptr;
    Text* label = nullptr;
};

TEST_F(CounterFpsTest, RatesAreClampedTruncatedAndShownWithTwoDigits) {
    struct Case {
        double frame;
        const char* shown;
    };
    // 7.9 is cut to 7 and padded to "07", where rounding would give 8; 1000 is clamped to 300.
    for (Case c : {Case{1.0 / 60, "60"}, Case{1 / 7.9, "07"}, Case{1.0 / 1000, "300"},
                   Case{1.0 / 30, "30"}, Case{1.0 / 60, "60"}}) {
        SCOPED_TRACE(c.shown);
        // Just over one second of frames: 61 at 1/60 s, or 8 at 1/7.9 s (about 1.01 s).
        Frames(static_cast<int>(1 / c.frame) + 1, c.frame);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(counter->stringFPS(), c.shown);
    }
}

TEST_F(CounterFpsTest, TheShownRateIsTheMeanOfThePerFrameRates) {
    counter->UpdateInterval = 1.05f;
    // Called again by hand so that the interval set above takes effect before the first counted
    // frame.
    counter->Start();
    // Frames of 0.1 s and 0.01 s alternately; the 19th ends the interval at 1.09 s.
    for (int i = 0; i < 9; ++i) {
        counter->CountFrame(0.1f, 1);
        counter->CountFrame(0.01f, 1);
    }
    // The 18 frames so far add up to 9 x 0.11 = 0.99 s, short of 1.05 s.
    EXPECT_EQ(counter->stringFPS(), "");
    // 1000 / 19 = 52.6, cut to 52; dividing frames by time would give 17.
    counter->CountFrame(0.1f, 1);
    // (10 x 10 + 9 x 100) / 19, not 19 frames / 1.09 s.
    EXPECT_EQ(counter->currentFPS(), 52);
}

TEST_F(CounterFpsTest, TheLabelChangesOnlyWhenAnIntervalEnds) {
    engine.Step(1.0 / 60);  // the first frame starts the interval
    for (int i = 0; i < 16; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(label->text(), "");
    // Two frames allow for rounding in the summed times, so the interval may end on either one.
    Frames(2, 1.0 / 60);
    EXPECT_EQ(label->text(), "60");
    EXPECT_EQ(counter->currentFPS(), 60);
}

TEST_F(CounterFpsTest, TimeScaleZeroKeepsTheTextThenTheIntervalShowsZero) {
    Frames(60, 1.0 / 60);
    EXPECT_EQ(label->text(), "60");
    Time::SetTimeScale(0);
    Frames(60, 1.0 / 60);
    EXPECT_EQ(label->text(), "60");
    Time::SetTimeScale(1);
    // 24 frames are 0.4 s, enough to end the interval that holds the stopped frames. The next 24
    // end one without them.
    Frames(24, 1.0 / 60);
    EXPECT_EQ(label->text(), "00");
    Frames(24, 1.0 / 60);
    EXPECT_EQ(label->text(), "60");
}

TEST_F(CounterFpsTest, AZeroOrUndefinedFrameTimeShowsZero) {
    engine.Step(1.0 / 60);
    for (float frame : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(frame);
        // An ordinary frame comes first, so the bad one falls among valid rates and must still
        // bring the result to zero.
        counter->CountFrame(1.0f / 60, 1);
        counter->CountFrame(frame, 1);
        for (int i = 0; i < 20 && counter->stringFPS() != "00"; ++i) counter->CountFrame(0.1f, 1);
        EXPECT_EQ(label->text(), "00");
        EXPECT_EQ(counter->currentFPS(), 0);
        // About 0.33 s of normal frames: the bad value, NaN included, must not stay in the sums of
        // the next interval.
        for (int i = 0; i < 20; ++i) counter->CountFrame(1.0f / 60, 1);
        EXPECT_EQ(label->text(), "60");
    }
}

TEST_F(CounterFpsTest, WithoutALabelTheRateIsStillMeasured) {
    counter->_text = nullptr;
    Frames(50, 1.0 / 50);
    EXPECT_EQ(counter->currentFPS(), 50);
    EXPECT_EQ(counter->stringFPS(), "50");
    EXPECT_EQ(label->text(), "");
}

TEST(CounterFpsTableTest, EntriesHaveAtLeastTwoDigits) {
    const auto& t = QORCounterFps::StringsFrom00To300();
    EXPECT_EQ(t[0], "00");
    EXPECT_EQ(t[7], "07");
    EXPECT_EQ(t[10], "10");
    EXPECT_EQ(t[99], "99");
    EXPECT_EQ(t[300], "300");
    // The same address on a second call shows that the table is shared and not built anew.
    EXPECT_EQ(&t, &QORCounterFps::StringsFrom00To300());
}

}  // namespace
