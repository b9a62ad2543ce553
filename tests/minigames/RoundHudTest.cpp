#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/FakeAds.h"
#include "services/GameGlobalManager.h"
#include "services/IAdsManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/ProgressBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

using namespace platform;

namespace {

// A running round that records how it was ended.
struct RecordingRound : Behaviour, IGameState {
    // One entry for each EndGame call, in order, so a round ended twice would show two entries.
    std::vector<std::string> ends;
    void Init(Action) override {}
    void StartGame(Action) override {}
    void EndGame(Action cb) override {
        // Tells the endings apart by the callback: a skip passes one, a win passes none. The
        // callback is run at once, as the caller expects to hear back.
        ends.push_back(cb ? "skip" : "win");
        if (cb) cb();
    }
    void Destroyed(Action) override {}
    void OnShowTut() override {}
};

class RoundHudTest : public MiniGameTest {
protected:
    ProgressBar& Bar() { return *hud->progressBar; }

    // The delay is the time in seconds before the countdown is armed, and touches before that do
    // not count.
    void StartRound(int seconds = 60, float delay = 1.5f) {
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true);
        hud->InitMiniGame(seconds, delay);
    }
    // Holds the pointer down for exactly one frame. The release is set after the step, so the
    // following step is the first to see it.
    void Press() {
        Input::SetPointerPosition({540, 960});
        Input::SetPointerDown(true);
        engine.Step();
        Input::SetPointerDown(false);
    }
    RecordingRound* CurrentRound() {
        auto* round = GameObject::Create("Round")->AddComponent<RecordingRound>();
        // The skip button acts on the manager's current game, so the round must be registered here
        // before a skip is tried.
        GameCollectionManager::Instance()->currentGame = round;
        return round;
    }
};

}  // namespace

TEST_F(RoundHudTest, ATapDuringTheStartDelayDoesNothingAndTheFirstTapAfterStartsTheClockNextFrame) {
    StartRound(60, 1.5f);
    engine.Advance(1.0);
    Press();
    EXPECT_FALSE(Bar().onStart);
    EXPECT_FALSE(Bar().onTouch) << "a tap before the countdown is armed is ignored";
    // Brings the total just past the 1.5 s delay, so the bar is armed but still untouched.
    engine.Advance(0.6);
    ASSERT_TRUE(Bar().onStart);
    EXPECT_FALSE(Bar().onTouch);
    EXPECT_FLOAT_EQ(Bar().currentTime, 60) << "armed, the clock waits for a touch";

    Press();
    EXPECT_TRUE(Bar().onTouch);
    EXPECT_FLOAT_EQ(Bar().currentTime, 60) << "the touching frame does not count";
    // A quarter second leaves 59.75 s, shown as 00:59 because the fraction is cut off and not
    // rounded.
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(Bar().currentTime, 59.75f);
    EXPECT_EQ(Bar().textTime->text(), "00:59");
}

TEST_F(RoundHudTest, FormatTimeShowsMinutesAndSecondsAndDropsHours) {
    // Whole hours are dropped: 3661 s is one hour, one minute and one second, and shows as 01:01.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"},    {59, "00:59"},   {60, "01:00"},  {65, "01:05"},
        {3599, "59:59"}, {3600, "00:00"}, {3661, "01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ProgressBar::FormatTime(seconds), text) << seconds;
}

TEST_F(RoundHudTest, StarsCountTheMilestonesTheRemainingShareStillReaches) {
    ASSERT_EQ(Bar().mileStonePercent, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    StartRound(100);
    // With 100 seconds in total the seconds left equal the percentage. A milestone still counts
    // when met exactly: 75 gives three stars and 74.9 gives two.
    const std::vector<std::pair<float, int>> cases = {{100, 3},   {75, 3}, {74.9f, 2}, {50, 2},
                                                      {49.9f, 1}, {25, 1}, {24.9f, 0}, {0, 0}};
    for (const auto& [left, stars] : cases) {
        SCOPED_TRACE(left);
        // Sets the time by hand and refreshes the bar, so the exact limits can be tested without
        // running the clock.
        Bar().currentTime = left;
        Bar().UpdateFill();
        EXPECT_EQ(hud->GetStarLevel(), stars);
        EXPECT_FLOAT_EQ(Bar().fill->fillAmount(), left / 100);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Bar().starActive[i]->gameObject().activeSelf(), i < stars) << "star " << i;
    }
}

TEST_F(RoundHudTest, TheClockStopsAtZeroAndTheEndFreezesIt) {
    StartRound(2, 0.5f);
    engine.Advance(0.6);
    Press();
    // Runs longer than the two seconds on the clock, so a missing stop would show as a negative
    // time.
    engine.Advance(3);
    EXPECT_FLOAT_EQ(Bar().currentTime, 0) << "never below zero; the round goes on";
    EXPECT_EQ(Bar().textTime->text(), "00:00");
    EXPECT_EQ(hud->GetStarLevel(), 0);

    // Initialising again gives the same display a fresh clock, so the second half does not depend
    // on the first.
    StartRound(60, 0.5f);
    engine.Advance(0.6);
    Press();
    engine.Advance(10);
    hud->EndMiniGame();
    const float frozen = Bar().currentTime;
    engine.Advance(5);
    EXPECT_FLOAT_EQ(Bar().currentTime, frozen);
    // Ten seconds of 60 have passed since the touch. The margin allows for the frames around it.
    EXPECT_NEAR(frozen, 50, 0.05);
}

TEST_F(RoundHudTest, TheBarShowsAfterOneSecondAndTheSkipButtonAfterFive) {
    StartRound();
    EXPECT_EQ(Bar().transform().localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(Bar().transform().localPosition(), Vector3(0, -1000, 0));
    EXPECT_NEAR(hud->imgBackground->color().a, 125.0f / 255.0f, 1e-6);
    EXPECT_FALSE(hud->buttonSkip->gameObject().activeSelf());
    // The checkpoints from the start are 1.9 s for the bar, 2.9 s for the veil, then 4.9 s and 5.1
    // s around the moment the skip button appears.
    engine.Advance(1.9);
    EXPECT_EQ(Bar().transform().localScale(), Vector3(1, 1, 1)) << "the show animation ran";
    engine.Advance(1.0);
    EXPECT_FLOAT_EQ(hud->imgBackground->color().a, 0) << "the veil fades out by 2.5 s";
    engine.Advance(2.0);
    EXPECT_FALSE(hud->buttonSkip->gameObject().activeSelf()) << "hidden until 5 s";
    engine.Advance(0.2);
    EXPECT_TRUE(hud->buttonSkip->gameObject().activeSelf());
}

TEST_F(RoundHudTest, ASkipWithoutAdsEndsTheRoundAtOnceAsSkipped) {
    SetNoAds(true);
    RecordingRound* round = CurrentRound();
    StartRound();
    LogCapture log;
    hud->OnClickSkips();
    // Checked without an engine step, because with ads turned off the round must end inside the
    // click itself.
    EXPECT_EQ(round->ends, std::vector<std::string>{"skip"});
    EXPECT_EQ(log.Count("skip_level"), 1);
}

// Clicks skip three times on one round: the ad fails, then none is loaded, then one is watched.
// The single entry at the end proves that the first two attempts left nothing behind to end the
// round later.
TEST_F(RoundHudTest, ASkipWithAdsWaitsForAWatchedRewardedAd) {
    auto* ads = GameObject::Create("Ads")->AddComponent<FakeAds>();
    IAdsManager::Register(ads);
    RecordingRound* round = CurrentRound();
    StartRound();

    LogCapture log;
    hud->OnClickSkips();
    ASSERT_EQ(ads->rewardeds.size(), 1u);
    EXPECT_EQ(GameGlobalManager::RewardAdsPos(), "scene_minigame_skip_level");
    ads->rewardedFailed();
    engine.Step();
    EXPECT_TRUE(round->ends.empty()) << "a failed ad leaves the round running";
    EXPECT_EQ(log.Count("Ads failed"), 1);

    ads->rewardedLoaded = false;
    hud->OnClickSkips();
    engine.Step();
    EXPECT_TRUE(round->ends.empty());
    EXPECT_EQ(log.Count("Ads no ready"), 1);

    ads->rewardedLoaded = true;
    hud->OnClickSkips();
    ads->rewardedFinished(true);
    engine.Step();
    EXPECT_EQ(round->ends, std::vector<std::string>{"skip"});
}

TEST_F(RoundHudTest, TheTableWearsTheRoundMaterialWhileTheHudIsShown) {
    auto* table = GameObject::Create("Table")->AddComponent<MeshRenderer>();
    Material* round = Material::Create("RoundTable");
    Material* home = Material::Create("HomeTable");
    table->SetSharedMaterial(home);
    hud->tableMesh = table;
    // The first material is worn while the display is open and the second is put back on hiding.
    // The table starts with the home one, so both switches are visible.
    hud->materials = {round, home};
    Brask::DialogManager::Show<GameplayMiniGameDialog>(false);
    EXPECT_EQ(table->sharedMaterial(), round);
    Brask::DialogManager::Hide<GameplayMiniGameDialog>();
    EXPECT_EQ(table->sharedMaterial(), home);
}
