/*
 * Tests what the victory and loss screens show, pay and open next. A screen is shown first and
 * then given its amount and stars, after which engine time reveals its parts one by one. A claim
 * credits the gold at once, then a coin stream runs, and its end leads to the card store or the
 * home screen. The stored count of started rounds chooses between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/FakeAds.h"
#include "services/GameGlobalManager.h"
#include "services/IAdsManager.h"
#include "cards/CardStoreDialog.h"
#include "data/DataMiniGameManager.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/RewardMiniGameDialog.h"
#include "shell/CameraController.h"
#include "shell/GameManager.h"
#include "home/HomeUI.h"
#include "shell/TutorialManager.h"

using namespace platform;
using P = std::vector<std::pair<std::string, std::string>>;

namespace {

class ResultScreensTest : public MiniGameTest {
protected:
    // The victory screen as a card game opens it.
    void ShowVictory(int amount, int stars) {
        // The dialog has to be shown before InitReward fills it and starts the timed reveal.
        Brask::DialogManager::Show<RewardMiniGameDialog>(true);
        reward->InitReward(amount, stars);
    }
    void ShowLoss(int amount) {
        Brask::DialogManager::Show<FaildMinigameDialog>(true);
        lost->InitReward(amount, 1);
    }
    // A missing component counts as inactive, and so does one whose parent is hidden.
    bool Active(const Component* c) const { return c && c->gameObject().activeInHierarchy(); }
    // Runs until the coin stream has ended and the screen has been left.
    void FinishStream() { engine.Advance(3); }

    static LoggedEvent GoldIn(int value, const std::string& reason) {
        return Event("resource_change", {{"currency_type", "gold"},
                                         {"change_type", "increase"},
                                         {"value", std::to_string(value)},
                                         {"reason", reason}});
    }
};

}  // namespace

// The reveal is checked on both sides of each moment: the panel at 1.95 s and 2.05 s, the claim
// button at 4.95 s and 5.05 s.
TEST_F(ResultScreensTest, TheVictoryScreenRevealsThePanelTheClaimAndTheStarsOnTime) {
    ShowVictory(12, 2);
    EXPECT_EQ(reward->txtRewardAmount->text(), "12");
    EXPECT_EQ(reward->txtRewardAds->text(), "24") << "twice the amount before any doubling";
    EXPECT_FALSE(Active(reward->animReward.get()));
    EXPECT_FALSE(Active(reward->_btnClaim.get()));
    EXPECT_FALSE(Active(reward->skelStar.get()));
    ASSERT_TRUE(reward->skelWin->GetCurrent(0));
    EXPECT_EQ(reward->skelWin->GetCurrent(0)->animation, "final_win");

    engine.Advance(0.8);
    ASSERT_TRUE(Active(reward->skelStar.get()));
    EXPECT_EQ(reward->skelStar->skin(), "Star_2");
    EXPECT_EQ(reward->skelStar->GetCurrent(0)->animation, "Star");
    // Two stars light the first two images and leave the third dark.
    const std::vector<bool> shown = {Active(reward->starActive[0].get()),
                                     Active(reward->starActive[1].get()),
                                     Active(reward->starActive[2].get())};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));

    engine.Advance(1.15);
    EXPECT_FALSE(Active(reward->animReward.get()));
    engine.Advance(0.1);
    EXPECT_TRUE(Active(reward->animReward.get())) << "the reward panel at 2 s";
    engine.Advance(2.9);
    EXPECT_FALSE(Active(reward->_btnClaim.get()));
    engine.Advance(0.1);
    EXPECT_TRUE(Active(reward->_btnClaim.get())) << "the claim button at 5 s";
    EXPECT_TRUE(reward->_btnClaim->IsInteractable());
}

TEST_F(ResultScreensTest, ZeroStarsShowNoStarImage) {
    ShowVictory(DataMiniGameManager::Instance()->GetReward(0), 0);
    EXPECT_EQ(reward->txtRewardAmount->text(), "10") << "the one-star column";
    engine.Advance(0.8);
    EXPECT_EQ(reward->skelStar->skin(), "Star_0");
    for (auto& star : reward->starActive) EXPECT_FALSE(Active(star.get()));
}

TEST_F(ResultScreensTest, AClaimRequestsTheInterstitialThenCreditsTheGold) {
    prefs.SetInt("Gold", 40);
    ShowVictory(12, 3);
    // The claim button appears at 5 s, so a tap has to wait until then.
    engine.Advance(5.1);
    // Resetting the position first proves that the name read after the tap was set by this claim.
    GameGlobalManager::SetInterAdsPos("");
    MarkLog();
    Tap(*reward->_btnClaim);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "scene_victory_minigame");
    EXPECT_EQ(Logged("resource_change"), std::vector<LoggedEvent>{GoldIn(12, "minigame_end")});
    EXPECT_EQ(Gold(), 52) << "stored at the credit, before the coin stream";
    EXPECT_FALSE(reward->_btnClaim->IsInteractable());
    EXPECT_FALSE(reward->_btnReward->IsInteractable());

    Tap(*reward->_btnClaim);
    // The button is disabled by now and may swallow the tap, so the handler is also called
    // directly to prove that it refuses a second payment itself.
    reward->OnClaimButtonClick();
    EXPECT_EQ(Gold(), 52) << "one credit per showing";
}

TEST_F(ResultScreensTest, DoublingWithoutAdsPaysTwiceAndSkipsTheInterstitial) {
    SetNoAds(true);
    prefs.SetInt("Gold", 0);
    ShowVictory(12, 3);
    // The panel with the doubling button is out after 2 s while the claim button is still hidden,
    // so the doubling comes first here.
    engine.Advance(2.5);
    GameGlobalManager::SetInterAdsPos("");
    MarkLog();
    Tap(*reward->_btnReward);
    EXPECT_EQ(Gold(), 24);
    EXPECT_EQ(Logged("resource_change"),
              std::vector<LoggedEvent>{GoldIn(24, "minigame_end_reward_x_noads")});
    engine.Advance(3);
    // By now the claim button's time has come, but the screen may already have given way to the
    // store, so either state is accepted.
    EXPECT_TRUE(Active(reward->_btnClaim.get()) || Shown<CardStoreDialog>());
    // Doubling uses up the one payment of this showing: the gold stays at 24 and does not become
    // 36.
    reward->OnClaimButtonClick();
    EXPECT_EQ(Gold(), 24);
    EXPECT_EQ(GameGlobalManager::InterAdsPos(), "") << "no interstitial";
}

TEST_F(ResultScreensTest, ARewardedCallbackAfterTheClaimPaysNothing) {
    auto* ads = GameObject::Create("Ads")->AddComponent<FakeAds>();
    // With a registered ad service the doubling waits for its callback. The fake keeps that
    // callback, so the test decides when the ad ends.
    IAdsManager::Register(ads);
    prefs.SetInt("Gold", 0);
    ShowVictory(12, 3);
    engine.Advance(5.1);
    Tap(*reward->_btnReward);
    ASSERT_EQ(ads->rewardeds.size(), 1u);
    EXPECT_EQ(GameGlobalManager::RewardAdsPos(), "scene_victory_minigame_reward_asd");
    EXPECT_EQ(Gold(), 0) << "waiting for the ad";
    EXPECT_TRUE(reward->_btnClaim->IsInteractable()) << "the screen stays as it was";
    // Claiming while the ad is still open settles this showing with the single amount.
    reward->OnClaimButtonClick();
    EXPECT_EQ(Gold(), 12);
    ads->rewardedFinished(true);
    engine.Advance(0.1);
    EXPECT_EQ(Gold(), 12) << "a late reward does not pay a second time";

    FinishStream();
    // A new showing can pay again: the 12 from before plus twice 12 makes 36.
    ShowVictory(12, 3);
    engine.Advance(5.1);
    Tap(*reward->_btnReward);
    ads->rewardedFinished(true);
    engine.Advance(0.1);
    EXPECT_EQ(Gold(), 36) << "a watched ad doubles on the next showing";
}

TEST_F(ResultScreensTest, TheEndOfTheStreamLeadsToTheStoreBeforeTheFifthRoundThenHome) {
    struct Case {
        int started;
        bool toStore;
    };
    // Covers both sides of the limit: four started rounds lead to the store, five and six lead
    // home.
    for (const Case& c : {Case{4, true}, Case{5, false}, Case{6, false}}) {
        SCOPED_TRACE(c.started);
        prefs.SetInt("CountPlayMiniGame", c.started);
        prefs.SetInt("isBackHomeShowPVP", 0);
        // Both flags start opposite to what one of the routes leaves behind. The store route
        // clears isBackHome, and the home route sets the PVP flag.
        GameManager::Instance()->isBackHome = true;
        ShowVictory(12, 3);
        engine.Advance(5.1);
        Tap(*reward->_btnClaim);
        EXPECT_TRUE(Shown<RewardMiniGameDialog>()) << "until the coins have landed";
        FinishStream();
        EXPECT_FALSE(Shown<RewardMiniGameDialog>());
        EXPECT_EQ(Shown<CardStoreDialog>(), c.toStore);
        EXPECT_EQ(Shown<HomeUI>(), !c.toStore);
        EXPECT_EQ(GameManager::Instance()->isBackHome, !c.toStore);
        EXPECT_EQ(TutorialManager::isBackHomeShowPVP(), !c.toStore);
        // Closes the screen this pass ended on, so the next pass cannot mistake it for its own.
        Brask::DialogManager::HideAllDialog();
    }
}

TEST_F(ResultScreensTest, TheLossScreenPaysTheConsolationResetsTheCameraAndRoutes) {
    // One count below the limit of five and one on it, so both routes out of the loss screen are
    // taken.
    for (int started : {3, 5}) {
        SCOPED_TRACE(started);
        prefs.SetInt("CountPlayMiniGame", started);
        prefs.SetInt("Gold", 0);
        ShowLoss(10);
        EXPECT_EQ(lost->_txtGold->text(), "10");
        EXPECT_TRUE(lost->_btnClaimReward->IsInteractable());
        // Moves the camera off its start position, otherwise the reset checked below would prove
        // nothing.
        scene.rig.controller->_camera->transform().SetPosition({1, 2, 3});
        GameGlobalManager::SetInterAdsPos("");
        MarkLog();
        Tap(*lost->_btnClaimReward);
        EXPECT_EQ(GameGlobalManager::InterAdsPos(), "scene_claim_defeat_minigame");
        EXPECT_EQ(Logged("resource_change"),
                  std::vector<LoggedEvent>{GoldIn(10, "failed_minigame")});
        EXPECT_EQ(Gold(), 10);
        // A direct call gets past the button, so the handler itself must refuse to pay again.
        lost->OnClickClaimReward();
        EXPECT_EQ(Gold(), 10) << "one claim per showing";
        FinishStream();
        EXPECT_EQ(scene.rig.controller->_camera->transform().position(),
                  scene.rig.controller->positionInit);
        EXPECT_FALSE(Shown<FaildMinigameDialog>());
        EXPECT_EQ(Shown<CardStoreDialog>(), started < 5);
        EXPECT_EQ(Shown<HomeUI>(), started >= 5);
        // Holds on both routes, whereas the victory screen keeps the flag set on its way home.
        EXPECT_FALSE(GameManager::Instance()->isBackHome);
        Brask::DialogManager::HideAllDialog();
    }
}
