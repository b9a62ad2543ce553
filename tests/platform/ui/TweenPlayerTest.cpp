/*
 * Checks the clock, direction, arrival events and track output of a tween player. Two tracks turn
 * the same normalised time into the panel's y and the group's alpha, so y() tells what was applied
 * and normalizedTime() where the clock stands. The fixture logs arrivals by name, in order. It
 * runs no engine step itself, so the first frame belongs to the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/TweenTracks.h"

using namespace platform;

namespace {

// A panel that slides from y -100 to 0 and fades its group in over one second.
class TweenPlayerTest : public ::testing::Test {
protected:
    TweenPlayerTest() {
        Canvas* canvas = uitest::MakeCanvas("Canvas");
        panel = CreateUIObject("Panel", &canvas->transform());
        group = panel->gameObject().AddComponent<CanvasGroup>();
        player = panel->gameObject().AddComponent<TweenPlayer>();
        player->duration = 1;
        // With a linear curve y is -100 + 100 * t, so half way reads -50.
        player->AddTrack<AnchoredPositionTrack>(panel, Vector2{0, -100}, Vector2{0, 0});
        player->AddTrack<AlphaTrack>(group, 0.0f, 1.0f);
        player->onArrivedAtEnd.AddListener([this] { events.push_back("end"); });
        player->onArrivedAtStart.AddListener([this] { events.push_back("start"); });
    }
    float y() const { return panel->anchoredPosition().y; }
    void Run(double seconds) { engine.Advance(seconds); }

    Engine engine;
    RectTransform* panel;
    CanvasGroup* group;
    TweenPlayer* player;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TweenPlayerTest, ForwardArrivalFiresOnceAtTheEnd) {
    player->PlayForward();
    EXPECT_FLOAT_EQ(y(), -100);  // the start state at once
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Run(0.5);
    // One frame moves the panel by 100 / 60, about 1.7, so a tolerance of 2 allows for a frame
    // either way.
    EXPECT_NEAR(y(), -50, 2);
    EXPECT_TRUE(events.empty());
    // The extra frame keeps rounding in the summed frame times from deciding the result.
    Run(0.5 + 1.0 / 60);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(player->isPlaying());
    Run(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenPlayerTest, ArrivalComesInTheFrameTheDurationIsReached) {
    // Started before the first frame: 60 frames of 1/60 s make the second.
    player->PlayForward();
    // 59 frames make 0.983 s, just short of the duration.
    for (int frame = 1; frame < 60; ++frame) engine.Step();
    EXPECT_TRUE(events.empty());
    // Arrival is due on this very step, so rounding in the sum of sixty frame times must not push
    // it to the next one.
    engine.Step();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenPlayerTest, ResetStopSetTimeAndSampleRaiseNoEvents) {
    player->PlayForward();
    Run(0.5);
    player->ResetAndStop();
    EXPECT_FLOAT_EQ(y(), -100);
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0);
    EXPECT_FALSE(player->isPlaying());
    // Setting the clock to an end applies that state but does not count as arriving there.
    player->SetNormalizedTime(1);
    EXPECT_FLOAT_EQ(y(), 0);
    player->SetNormalizedTime(0);
    player->Sample(1);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0);  // sampling leaves the clock
    player->SetNormalizedTime(2);                  // clamped
    EXPECT_FLOAT_EQ(player->normalizedTime(), 1);
    player->PlayBackward();
    Run(0.25);
    player->Stop();
    // Long enough to reach the start if Stop had not taken hold.
    Run(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(TweenPlayerTest, BackwardStartsFromTheEndAndArrivesAtTheStart) {
    player->PlayBackward();
    // Playing backward from rest puts the clock at 1 and applies the end state before any frame
    // runs.
    EXPECT_FLOAT_EQ(y(), 0);
    Run(1 + 1.0 / 60);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(y(), -100);
    EXPECT_FALSE(player->forward());
}

TEST_F(TweenPlayerTest, ForcedDirectionWhileRunningTurnsRoundWhereItIs) {
    player->PlayForward();
    Run(0.5);
    const float turnedAt = player->normalizedTime();
    player->PlayBackward();
    EXPECT_FLOAT_EQ(player->normalizedTime(), turnedAt);  // no jump to the end
    Run(0.25);
    EXPECT_LT(player->normalizedTime(), turnedAt);
    // About 0.25 s of the way back is left, so this reaches the start.
    Run(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
}

TEST_F(TweenPlayerTest, PlayRunsInTheCurrentDirectionAndIgnoresARunningPlayer) {
    player->Play();
    Run(0.5);
    const float t = player->normalizedTime();
    player->Play();  // running: nothing
    EXPECT_FLOAT_EQ(player->normalizedTime(), t);
    player->Stop();
    player->Play();  // stopped mid-way: from the beginning
    EXPECT_FLOAT_EQ(player->normalizedTime(), 0);
    Run(1.1);
    // The forward run has finished by now, so this starts afresh from 1 instead of turning round.
    player->PlayBackward();
    Run(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "start"}));
    player->Play();  // the current direction is backward: from 1
    EXPECT_FLOAT_EQ(player->normalizedTime(), 1);
}

TEST_F(TweenPlayerTest, DelayHoldsTheStartStateThenMoves) {
    player->delay = 0.5f;
    player->PlayForward();
    Run(0.5);
    EXPECT_FLOAT_EQ(y(), -100);
    // The clock has run for only half a second here, as the first half went into the delay.
    Run(0.5);
    EXPECT_NEAR(y(), -50, 2);
    // 1.55 s in total, just past delay plus duration.
    Run(0.55);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenPlayerTest, TimeScaleCountsOnlyWhenNotIgnored) {
    Time::SetTimeScale(0);
    player->PlayForward();
    Run(1.1);
    EXPECT_EQ(events.size(), 1u);  // unscaled by default
    player->ignoreTimeScale = false;
    player->PlayBackward();
    // At scale 0 a player that follows the time scale gets no time, so it stays at 1 although it
    // is playing.
    Run(1.1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(player->normalizedTime(), 1);
    Time::SetTimeScale(2);
    // At scale 2 this gives 1.02 s of scaled time, enough for the whole way back.
    Run(0.51);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenPlayerTest, DisabledOrInactivePlayerWaitsWhereItIs) {
    player->PlayForward();
    Run(0.25);
    player->SetEnabled(false);
    const float t = player->normalizedTime();
    Run(2);
    // The time spent disabled is not made up later.
    EXPECT_FLOAT_EQ(player->normalizedTime(), t);
    player->SetEnabled(true);
    panel->gameObject().SetActive(false);
    Run(2);
    EXPECT_FLOAT_EQ(player->normalizedTime(), t);
    panel->gameObject().SetActive(true);
    // A quarter was played before the pause, so 0.75 s remain.
    Run(0.8);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenPlayerTest, ArrivalListenerMayDeactivateOrRestartThePlayer) {
    // The usual panel close: deactivate on arrival, then show again later.
    player->onArrivedAtStart.AddListener([this] { panel->gameObject().SetActive(false); });
    int ends = 0;
    player->onArrivedAtEnd.AddListener([this, &ends] {
        // The restart happens inside the arrival event. A player that cleared its playing state
        // after raising the event would lose it. Only the first end turns back, so the later run
        // stops at the end.
        if (++ends == 1) player->PlayBackward();
    });
    player->PlayForward();
    // One second forward and one back, with some frames to spare.
    Run(2.2);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "start"}));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    panel->gameObject().SetActive(true);
    player->ResetAndStop();
    player->PlayForward();
    Run(1.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenPlayerTest, LoopAndPingPongNeverArrive) {
    player->style = TweenPlayer::Style::Loop;
    player->PlayForward();
    Run(1.25);
    // 1.25 s wraps round to 0.25.
    EXPECT_NEAR(player->normalizedTime(), 0.25f, 0.02f);
    player->Stop();
    player->style = TweenPlayer::Style::PingPong;
    player->PlayForward();
    Run(1.25);
    // A quarter second after turning at 1 the clock reads 0.75, moving backward.
    EXPECT_NEAR(player->normalizedTime(), 0.75f, 0.02f);
    EXPECT_FALSE(player->forward());
    // 0.75 s takes the clock down to 0, and the other 0.25 s brings it up again.
    Run(1.0);
    EXPECT_NEAR(player->normalizedTime(), 0.25f, 0.02f);
    EXPECT_TRUE(player->forward());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenPlayerTest, CurveShapesTheValueAndMayOvershoot) {
    // Climbs to 1.2 at half time, where the second branch already applies, then falls to 1.2 - 0.4
    // * 0.5 = 1. At 0.5 y is therefore -100 + 1.2 * 100 = 20.
    player->curve =
        TweenCurve([](float t) { return t < 0.5f ? 2.4f * t : 1.2f - 0.4f * (t - 0.5f); });
    player->Sample(0.5f);
    EXPECT_NEAR(y(), 20, 1e-3);  // 1.2 of the way: past the end
    player->Sample(1);
    EXPECT_FLOAT_EQ(y(), 0);  // curves are exact at the ends
}

TEST_F(TweenPlayerTest, ZeroDurationArrivesOnTheFirstStep) {
    player->duration = 0;
    player->PlayForward();
    // Even with no duration the event waits for a frame and is not raised inside PlayForward.
    EXPECT_TRUE(events.empty());
    engine.Step();
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(TweenPlayerTest, CopiesAnimateTheirOwnObjects) {
    RectTransform* copy = AsRect(*Instantiate(panel->gameObject(), panel->parent()));
    auto* copyPlayer = copy->GetComponent<TweenPlayer>();
    ASSERT_NE(copyPlayer, nullptr);
    ASSERT_EQ(copyPlayer->tracks().size(), 2u);
    // The copied tracks must point at the copy's own rect and group. Tracks still bound to the
    // panel would move its y to -50.
    copyPlayer->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(copy->anchoredPosition().y, -50);
    EXPECT_FLOAT_EQ(copy->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(y(), 0);  // the original untouched (never applied)
}

TEST_F(TweenPlayerTest, TracksOnDestroyedTargetsDoNothing) {
    Image* image = uitest::MakeImage(*panel, "Icon", {0, 0}, {10, 10});
    player->AddTrack<ColorTrack>(image, Color::white(), Color(1, 0, 0, 1));
    player->AddTrack<ScaleTrack>(&image->transform(), Vector3::one(), Vector3(2, 2, 2));
    player->PlayForward();
    Run(0.5);
    EXPECT_NEAR(image->color().g, 0.5f, 0.05f);
    // The player sits on the panel, so it outlives the icon: the other tracks must finish and the
    // arrival must still come.
    Destroy(&image->gameObject());
    Run(0.6);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(y(), 0);
}
