/*
 * Checks the victory and defeat screens after a match: the timed reveal, the moment a reward is
 * stored, the claim and its doubling through an ad, and the way back home. Finish seeds the purse,
 * sets up a match and ends it, and UntilButtons then waits until the claim can be tapped. A
 * victory stores and logs its reward as it shows, while a defeat stores its gold at the claim.
 * Much of the code guards one rule: a showing pays its reward once and doubles it at most once,
 * whatever taps, late callbacks or keys follow.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "home/HomeUI.h"
#include "minigames/RewardMiniGameDialog.h"
#include "services/FakeAds.h"
#include "services/GameGlobalManager.h"
#include "services/GlobalVariables.h"
#include "services/IAdsManager.h"

using namespace platform;

namespace {

class ResultScreensTest : public BattleTest {
protected:
    // A match won (or lost) at this score before the match: the result screen is up.
    void Finish(bool win, int scoreBefore = 85) {
        // Each call starts again from 100 gold and no gems, so the totals in the tests are 100
        // plus what was paid.
        Seed({{"ScorePVP", scoreBefore}, {"Gold", 100}, {"Gem", 0}});
        FindOpponentsPVPDialog::SetCurrentOponentName("Rival");
        FindOpponentsPVPDialog::SetCurrentOponentPower("77");
        FindOpponentsPVPDialog::SetCurrentOponentAvatar(4);
        Begin({Row("1")}, {Row("1")});
        engine.Step();
        // Marked before the match ends, so that the events a victory logs as it shows are part of
        // what Logged returns.
        MarkLog();
        // Cleared so that an ad position read later was set by this result screen.
        GameGlobalManager::SetInterAdsPos("");
        if (win)
            manager->WinBattle();
        else
            manager->LoseBattle();
        shownAt = Now();
    }
    // Waits for what is left of 3.05 s since Finish, just past the 3 s step, so time a test has
    // already spent is not counted twice.
    void UntilButtons() { engine.Advance(3.05 - (Now() - shownAt), 0.01); }
    int Gold() const { return prefs.GetInt("Gold", 10); }
    int Gem() const { return prefs.GetInt("Gem", 0); }
    std::vector<LoggedEvent> ResourceEvents() const { return Logged("resource_change"); }
    static LoggedEvent Resource(const char* currency, int value, const char* reason) {
        return Event("resource_change", {{"currency_type", currency},
                                         {"change_type", "increase"},
                                         {"value", std::to_string(value)},
                                         {"reason", reason}});
    }
    double shownAt = 0;
};

}  // namespace

TEST_F(ResultScreensTest, TheVictoryScreenShowsTheFightersAndTheRewardOfTheRaisedScore) {
    Finish(true, 85);  // 100 after the win: the 10-gold band
    EXPECT_EQ(victory->_txtGold->text(), "10");
    EXPECT_EQ(victory->_txtGem->text(), "20");
    EXPECT_EQ(victory->_txtX2Gold->text(), "20");
    EXPECT_EQ(victory->txtPlayerName->text(), "Player");
    // The power shown is the score already raised: 85 plus the 15 points of the win.
    EXPECT_EQ(victory->txtPlayerPower->text(), "100");
    EXPECT_EQ(victory->txtEnemyName->text(), "Rival");
    EXPECT_EQ(victory->txtEnemyPower->text(), "77");
    EXPECT_EQ(ResourceEvents(), (std::vector{Resource("gem", 20, "pvp_victory"),
                                             Resource("gold", 10, "pvp_victory")}));
    EXPECT_TRUE(scene.gold->gameObject().activeSelf());
    EXPECT_TRUE(scene.gem->gameObject().activeSelf());
}

TEST_F(ResultScreensTest, TheRevealStepsAtZeroOneTwoAndThreeSecondsAndButtonsOnlyFromThree) {
    Finish(true);
    EXPECT_TRUE(victory->obj_Logo->activeSelf());
    EXPECT_FALSE(victory->tw_Name->enabled());
    EXPECT_FALSE(victory->tw_Button->gameObject().activeSelf());
    // Before 3 s the claim button is not on screen: a tap there does nothing.
    engine.Advance(0.95, 0.01);
    // The checks fall 0.05 s before and after each step: 0.95 and 1.05 s, then 1.95 and 2.05 s.
    EXPECT_FALSE(victory->tw_Name->enabled());
    engine.Advance(0.1, 0.01);
    EXPECT_TRUE(victory->tw_Name->enabled());
    EXPECT_TRUE(victory->obj_Logo->activeSelf());
    engine.Advance(0.9, 0.01);
    EXPECT_TRUE(victory->obj_Logo->activeSelf());
    engine.Advance(0.1, 0.01);
    EXPECT_FALSE(victory->obj_Logo->activeSelf());
    EXPECT_TRUE(victory->tw_Reward->enabled());
    EXPECT_FALSE(victory->tw_Button->gameObject().activeSelf());
    // The reward is stored as the screen shows (and logs) it; the claim shows it arriving.
    EXPECT_EQ(Gold(), 110);
    Tap(*victory->_btnClaimReward);
    UntilButtons();
    EXPECT_TRUE(victory->tw_Button->gameObject().activeSelf());
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(Gold(), 110);

    Finish(false);
    EXPECT_TRUE(defeat->tw_Logo->isPlaying());
    EXPECT_FALSE(defeat->tw_Button->gameObject().activeSelf());
    engine.Advance(2.05, 0.01);
    // From two seconds the logo's tween runs backwards while the reward's is switched on.
    EXPECT_FALSE(defeat->tw_Logo->forward());
    EXPECT_TRUE(defeat->tw_Reward->enabled());
    EXPECT_FALSE(defeat->tw_Button->gameObject().activeSelf());
    engine.Advance(1, 0.01);
    EXPECT_TRUE(defeat->tw_Button->gameObject().activeSelf());
}

TEST_F(ResultScreensTest, AClaimAsksForTheInterstitialAndPaysOnce) {
    Finish(true);
    UntilButtons();
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "scene_victory_pvp");
    EXPECT_EQ(Gold(), 110);
    EXPECT_EQ(Gem(), 20);
    EXPECT_FALSE(victory->_btnClaimReward->interactable());
    EXPECT_FALSE(victory->_btnX2Reward->interactable());
    Tap(*victory->_btnClaimReward);
    Tap(*victory->_btnX2Reward);
    // Calling the handlers directly goes past the disabled buttons, so the handlers themselves
    // must refuse a second payment.
    victory->OnClickClaimReward();
    victory->OnClickX2Reward();
    EXPECT_EQ(Gold(), 110);
    EXPECT_EQ(Gem(), 20);
    EXPECT_EQ(ResourceEvents().size(), 2u);  // the two of the showing
}

TEST_F(ResultScreensTest, WithAdRemovalDoublingPaysTwiceTheGoldWithoutAnInterstitial) {
    // Set before Finish, so the screen is already shown to a player who owns ad removal.
    GlobalVariables::Instance()->boughtNoAds->SetValue(true);
    Finish(true);
    UntilButtons();
    Tap(*victory->_btnX2Reward);
    // 100 seeded, 10 stored at the showing and 10 more for doubling; the gems are not doubled.
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(Gem(), 20);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "");
    EXPECT_EQ(ResourceEvents().back(), Resource("gold", 10, "pvp_victory_x_noads"));
    EXPECT_EQ(victory->_txtGold->text(), "10");  // the labels keep the single amount
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "");
}

TEST_F(ResultScreensTest, ARewardedCallbackAfterTheClaimPaysNothing) {
    FakeAds* ads = GameObject::Create("ads")->AddComponent<FakeAds>();
    IAdsManager::Register(ads);
    Finish(true);
    UntilButtons();
    victory->OnClickX2Reward();  // the ad is showing: nothing more is paid yet
    ASSERT_EQ(ads->rewardeds.size(), 1u);
    EXPECT_EQ(GameGlobalManager::RewardAdsPos(), "scene_victory_pvp_reward_asd");
    EXPECT_EQ(Gold(), 110);
    // An ad in progress does not lock the claim, which is what lets the two overlap.
    EXPECT_TRUE(victory->_btnClaimReward->interactable());
    // Kept as a copy so that the ad's answer can be delivered after the claim has settled the
    // payment.
    auto late = ads->rewardedFinished;
    ASSERT_TRUE(late);
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(Gold(), 110);
    late(true);
    engine.Step();
    EXPECT_EQ(Gold(), 110);
    EXPECT_EQ(ResourceEvents().size(), 2u);
    // Nor does one that comes back during a later showing (which stores its own reward).
    victory->OnClickX2Reward();
    late = ads->rewardedFinished;
    // The new showing adds its own 10, from 110 to 120; the callback taken before it must not turn
    // that into 130.
    victory->Show(nullptr);
    EXPECT_EQ(Gold(), 120);
    late(true);
    engine.Step();
    EXPECT_EQ(Gold(), 120);
    IAdsManager::Register(nullptr);
}

TEST_F(ResultScreensTest, AWatchedAdDoublesOnce) {
    Finish(true);  // no ads manager: the facade grants the reward at once
    UntilButtons();
    victory->OnClickX2Reward();
    victory->OnClickX2Reward();
    EXPECT_EQ(Gold(), 120);
    EXPECT_EQ(Gem(), 20);
    EXPECT_EQ(ResourceEvents().back(), Resource("gold", 10, "pvp_victory_x"));
    EXPECT_EQ(ResourceEvents().size(), 3u);
}

TEST_F(ResultScreensTest, TheDefeatClaimPaysTheBandsGoldAfterItsInterstitial) {
    // A score of 250 before the defeat pays 15 gold, and nothing is logged until the claim.
    Finish(false, 250);
    EXPECT_EQ(defeat->_txtGold->text(), "15");
    EXPECT_TRUE(ResourceEvents().empty());
    UntilButtons();
    Tap(*defeat->_btnClaimReward);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "scene_claim_defeat_pvp");
    EXPECT_EQ(ResourceEvents(), (std::vector{Resource("gold", 15, "pvp_defeat")}));
    EXPECT_EQ(Gold(), 115);
    EXPECT_EQ(Gem(), 0);
    Tap(*defeat->_btnClaimReward);
    defeat->OnClickClaimReward();
    EXPECT_EQ(Gold(), 115);
}

TEST_F(ResultScreensTest, TheFinishGoesHomeDestroysTheBattleAndRunsOnce) {
    Finish(true);
    // Does not keep the battle alive: the Ref turns false once the object is destroyed, which the
    // checks below use.
    Ref<GameBattle> battle = manager->gameBattle;
    UntilButtons();
    // Forgets the sounds of the match, so the counts start at the claim.
    AudioRecorder::Current().Clear();
    Tap(*victory->_btnClaimReward);
    // The coins fly, then the screen hands back.
    StepUntil([&] { return scene.home->gameObject().activeSelf(); }, 0.01, 5);
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
    EXPECT_FALSE(victory->gameObject().activeSelf());
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 1);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("main_music"), 1);
    EXPECT_EQ(scene.rig.controller->_camera->transform().position(),
              scene.rig.controller->positionInit);
    EXPECT_TRUE(battle);
    // The battle outlives the return home and must be gone at most 1.1 s later.
    engine.Advance(1.1, 0.01);
    EXPECT_FALSE(battle);
    // The victory has finished already, so this call plays no second click; the one added to the
    // count comes from the defeat.
    victory->FinishReward();
    defeat->FinishReward();  // never shown: its own first finish
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_click"), 2);
}

TEST_F(ResultScreensTest, SpaceShowsTheVictoryAgainWithAFreshClaim) {
    Finish(true);
    UntilButtons();
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(Gold(), 110);
    Input::PressKey(KeyCode::Space);
    engine.Step();
    EXPECT_TRUE(victory->obj_Logo->activeSelf());
    EXPECT_TRUE(victory->_btnClaimReward->interactable());
    // Two events for each of the two showings.
    EXPECT_EQ(ResourceEvents().size(), 4u);
    UntilButtons();
    // shownAt still holds the time of the first showing, so UntilButtons does not cover the second
    // reveal; these 3.1 s do.
    engine.Advance(3.1, 0.01);
    Tap(*victory->_btnClaimReward);
    EXPECT_EQ(Gold(), 120);
}

// The debug key over a result screen leaves it as it is: no mini-game reward over it, one
// claim, and the match destroyed after it so the next one is alone on the board.
class DebugKeyOverResultTest : public ResultScreensTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(DebugKeyOverResultTest, KeepsTheScreenAndItsOneClaim) {
    const bool win = GetParam();
    Finish(win);
    Ref<GameBattle> battle = manager->gameBattle;
    // The match's own end, as the last card falling leaves it (the screen is already up).
    battle->battleState = win ? EBattleState::Win : EBattleState::Lose;
    battle->EndGame(nullptr);
    // The two screens share this base; both sides are cast to it so the conditional has one type.
    BattleResultDialog* screen =
        win ? static_cast<BattleResultDialog*>(victory) : static_cast<BattleResultDialog*>(defeat);
    UntilButtons();
    // A victory's reward is stored as it shows; a defeat's at its claim.
    const int gold = Gold() + (win ? 0 : std::stoi(screen->_txtGold->text()));
    // Marked after the showing, so a victory's own two events fall out of the count and only those
    // from here on remain.
    MarkLog();
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    EXPECT_EQ(battle->battleState, win ? EBattleState::Win : EBattleState::Lose);
    Tap(*screen->_btnClaimReward);
    StepUntil([&] { return scene.home->gameObject().activeSelf(); }, 0.01, 5);
    engine.Advance(1.1, 0.01);
    EXPECT_FALSE(battle) << "the match destroyed after its claim";
    EXPECT_EQ(Gold(), gold);
    for (const LoggedEvent& e : ResourceEvents()) EXPECT_NE(e.Param("reason"), "minigame_end");
    EXPECT_EQ(ResourceEvents().size(), win ? 0u : 1u);  // the victory logs at its showing
}

// Bool gives false and true, so the case runs once for a defeat and once for a victory.
INSTANTIATE_TEST_SUITE_P(VictoryAndDefeat, DebugKeyOverResultTest, ::testing::Bool());
