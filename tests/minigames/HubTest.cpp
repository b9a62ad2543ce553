/*
 * Drives the mini-game selection screen in the full scene supplied by the MiniGameTest fixture.
 * Tests write the play count or levels to the preferences, show the hub, and then look at tiles,
 * dialogs and logged events. Animations and scrolling move only as the engine is advanced, so the
 * waits are part of each check. The cases cover unlocking, labels, launching a round, the battle
 * tile and the carousel with its Play button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FindOpponentsPVPDialog.h"
#include "data/DataMiniGameManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MemorizeCardController.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/ScrollViewController.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"
#include "shell/GiftBoxBtnCtrl.h"

using namespace platform;

namespace {

class HubTest : public MiniGameTest {
protected:
    MiniGameDialog& Hub() { return *scene.hub; }
    // Uses the enum value as the index, so the hub's button list has to be in EMiniGame order.
    SelectMiniGameButton& Tile(EMiniGame game) {
        return *Hub()._selectMiniGameButtons[static_cast<size_t>(game)];
    }
    void ShowHub() { Brask::DialogManager::Show<MiniGameDialog>(false); }
    // The count is cumulative, so tests compare it with a value taken earlier.
    static int Plays(const char* clip) { return AudioRecorder::Current().PlayCount(clip); }
};

}  // namespace

TEST_F(HubTest, TheFirstShowAfterTheThresholdPlaysTheUnlockOnceAndSavesIt) {
    // One round short of the runner's threshold of 3, so this first show must leave it locked.
    prefs.SetInt("CountPlayMiniGame", 2);
    ShowHub();
    SelectMiniGameButton& runner = Tile(EMiniGame::CardEvolution);
    EXPECT_FALSE(runner.isUnlock);
    EXPECT_TRUE(runner._lockGame->activeSelf());
    EXPECT_FALSE(runner._btnSelectGame->IsInteractable());
    Brask::DialogManager::Hide<MiniGameDialog>();

    prefs.SetInt("CountPlayMiniGame", 3);
    ShowHub();
    EXPECT_TRUE(runner.isUnlock);
    EXPECT_TRUE(runner._btnSelectGame->IsInteractable()) << "at once, during the animation";
    // The unlock is saved on show, before the animation has run, so closing the hub early does not
    // lose it.
    EXPECT_EQ(prefs.GetInt("currentMinigameUnlock", 0), 1);
    EXPECT_EQ(prefs.GetInt("IsLockPreviewUnlockCardEvolution", 0), 1);
    EXPECT_TRUE(runner._lockGame->activeSelf());
    const int before = Plays("ui_unlock_new_mode");
    // Brackets the start of the sound: silent at 0.45 s, played by 0.55 s. The lock is still
    // visible then and gone by 1.05 s.
    engine.Advance(0.45);
    EXPECT_EQ(Plays("ui_unlock_new_mode"), before);
    engine.Advance(0.1);
    EXPECT_EQ(Plays("ui_unlock_new_mode"), before + 1);
    EXPECT_TRUE(runner._animLock->enabled());
    EXPECT_TRUE(runner._lockGame->activeSelf());
    engine.Advance(0.5);
    EXPECT_FALSE(runner._lockGame->activeSelf());
    EXPECT_TRUE(runner.Tutorial->gameObject().activeSelf()) << "the hint hand";
    EXPECT_FALSE(Tile(EMiniGame::MatchPair).isUnlock);

    Brask::DialogManager::Hide<MiniGameDialog>();
    ShowHub();
    EXPECT_FALSE(runner._lockGame->activeSelf()) << "no animation the second time";
    EXPECT_FALSE(runner.Tutorial->gameObject().activeSelf());
    // Longer than the whole sequence above, so a replay that merely started late would be caught
    // too.
    engine.Advance(1.5);
    EXPECT_EQ(Plays("ui_unlock_new_mode"), before + 1);
    EXPECT_EQ(prefs.GetInt("currentMinigameUnlock", 0), 1);
}

TEST_F(HubTest, ShowLabelsTheFinishedLevelsHidesTheGiftButtonAndGatesTheBottomPanel) {
    // Shown first, so that finding it hidden later is the hub's doing.
    Brask::DialogManager::Show<GiftBoxBtnCtrl>(false);
    ShowHub();
    for (int i = 0; i < kMiniGameCount; ++i)
        EXPECT_EQ(Tile(static_cast<EMiniGame>(i))._txtSTT1->text(), "0") << "fresh install";
    EXPECT_FALSE(Shown<GiftBoxBtnCtrl>());
    EXPECT_FALSE(Hub()._bottomBg->gameObject().activeSelf());
    // The fallback of 1 differs from the expected 0, so a key that was never written fails the
    // check.
    EXPECT_EQ(prefs.GetInt("TutorialProgress", 1), 0);

    // The labels differ in their source: a tile shows finished levels, one less than the current
    // level (4 gives "3"), while the battle tile shows the win count as stored.
    Seed({{"mem_card_level", 4}, {"win_pvp", 2}, {"CountPlayMiniGame", 4}});
    ShowHub();
    EXPECT_EQ(Tile(EMiniGame::MatchPair)._txtSTT1->text(), "3");
    EXPECT_EQ(Hub()._selectPvpButtons->_txtSTT1->text(), "2");
    EXPECT_TRUE(Hub()._bottomBg->gameObject().activeSelf()) << "from the fourth round on";

    Hub().OnClickBackHome();
    EXPECT_FALSE(Shown<MiniGameDialog>());
    EXPECT_TRUE(Shown<GiftBoxBtnCtrl>());
    EXPECT_TRUE(Shown<HomeUI>());
}

TEST_F(HubTest, TheMemoryTileSetsUpTheHudBeforeTheRoundAndCountsTheRound) {
    // Seven rounds are exactly the memory tile's threshold.
    prefs.SetInt("CountPlayMiniGame", 7);
    ShowHub();
    MarkLog();
    Tile(EMiniGame::MatchPair).OnClickMiniGame();
    // The event carries 7 although the stored count ends up as 8, so it is logged before the new
    // round is counted.
    EXPECT_EQ(Logged("minigame_select"),
              std::vector<LoggedEvent>{
                  Event("minigame_select", {{"game_mode", "matchpair"}, {"total_num_play", "7"}})});
    EXPECT_FALSE(Shown<MiniGameDialog>());
    EXPECT_TRUE(Shown<GameplayMiniGameDialog>());
    EXPECT_FLOAT_EQ(
        hud->progressBar->totalTime,
        static_cast<float>(DataMiniGameManager::Instance()->GetTimeLevel(EMiniGame::MatchPair)));
    auto* round = GameCollectionManager::GetGame<MemorizeCardController>();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGame", 0), 8) << "the round counts as started";
    EXPECT_EQ(Logged("level_start").size(), 1u);
    // Its first frame comes with the HUD already shown and set up.
    EXPECT_EQ(Logged()[0].name, "minigame_select");
}

TEST_F(HubTest, GotoMiniGameLaunchesTheRunnerWhateverItsLock) {
    ShowHub();
    ASSERT_FALSE(Tile(EMiniGame::CardEvolution).isUnlock);
    LogCapture log;
    MarkLog();
    Hub().GotoMiniGame(EMiniGame::CardEvolution);
    // The log line uses the enum name as written, the event its lower-case form.
    EXPECT_EQ(log.Count("Select mini game: CardEvolution"), 1);
    EXPECT_EQ(Logged("minigame_select").size(), 1u);
    EXPECT_EQ(Logged("minigame_select")[0].Param("game_mode"), "cardevolution");
}

TEST_F(HubTest, TheBattleTileWantsFourRoundsThenOpensTheOpponentSearch) {
    prefs.SetInt("CountPlayMiniGame", 3);
    ShowHub();
    MarkLog();
    // Below four rounds a click logs no selection event and opens no search; it only brings up a
    // message, which becomes the current dialog.
    Hub()._selectPvpButtons->OnClickPvp();
    engine.Step();
    EXPECT_TRUE(Logged("minigame_select").empty());
    EXPECT_FALSE(Shown<FindOpponentsPVPDialog>());
    auto* toast = Brask::DialogManager::Instance()->currentDialog.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->text(),
              "You need to play the mini game 4 times to unlock PVP mode! ");

    // The hub is not shown again in between, so the count must be read at the click and not
    // remembered from the show.
    prefs.SetInt("CountPlayMiniGame", 4);
    Hub()._selectPvpButtons->OnClickPvp();
    EXPECT_EQ(Logged("minigame_select"),
              std::vector<LoggedEvent>{
                  Event("minigame_select", {{"game_mode", "pvp"}, {"total_num_play", "4"}})});
    EXPECT_TRUE(Shown<FindOpponentsPVPDialog>());
    EXPECT_FALSE(Shown<MiniGameDialog>()) << "every other dialog hidden";
}

TEST_F(HubTest, TheCarouselRoundsItsIndexAndMovesOneTileAtATime) {
    ShowHub();
    engine.Step();
    auto* carousel = Hub().GetComponentInChildren<ScrollViewController>();
    ASSERT_NE(carousel, nullptr);
    ASSERT_EQ(carousel->m_ListTransform.size(), 4u);
    // Four tiles lie a third apart, so the index is position * 3, rounded and kept within 0 to 3.
    // Exact halves go to the even neighbour: 1/6 gives 0.5 and index 0, 0.5 gives 1.5 and index 2,
    // 5/6 gives 2.5 and again 2.
    const std::vector<std::pair<float, int>> cases = {{-0.5f, 0}, {0.1f, 0}, {1.0f / 6, 0},
                                                      {0.2f, 1},  {0.5f, 2}, {5.0f / 6, 2},
                                                      {0.9f, 3},  {2, 3}};
    for (const auto& [position, index] : cases) {
        carousel->scrollRect->SetHorizontalNormalizedPosition(position);
        EXPECT_EQ(carousel->IndexAtScrollPosition(), index) << position;
    }
    carousel->scrollRect->SetHorizontalNormalizedPosition(0);
    engine.Advance(0.5);
    EXPECT_EQ(carousel->currItemIndex, 0);
    EXPECT_FALSE(carousel->previousButton->gameObject().activeSelf());

    carousel->Next();
    // Each move needs time to finish before the index and position are read; tile 1 then rests at
    // 1/3.
    engine.Advance(0.6);
    EXPECT_EQ(carousel->currItemIndex, 1);
    EXPECT_NEAR(carousel->scrollRect->horizontalNormalizedPosition(), 1.0f / 3, 1e-3);
    EXPECT_TRUE(carousel->previousButton->gameObject().activeSelf());
    // The current tile is drawn at full size and its neighbour at 0.8.
    EXPECT_EQ(carousel->m_ListTransform[1]->GetChild(0)->localScale().x, 1);
    EXPECT_FLOAT_EQ(carousel->m_ListTransform[0]->GetChild(0)->localScale().x, 0.8f);
    carousel->Next();
    engine.Advance(0.6);
    carousel->Next();
    engine.Advance(0.6);
    EXPECT_EQ(carousel->currItemIndex, 3);
    // At either end the arrow that would lead past the list is hidden.
    EXPECT_FALSE(carousel->nextButton->gameObject().activeSelf());
    EXPECT_TRUE(carousel->playBtn->IsInteractable()) << "no tile unlocked: Play stays usable";
    carousel->Previous();
    engine.Advance(0.6);
    EXPECT_EQ(carousel->currItemIndex, 2);
    EXPECT_TRUE(carousel->nextButton->gameObject().activeSelf());
}

// Play follows the current tile's lock once a tile is unlocked; before that it stays usable in
// every position, and the tiles keep showing their locks.
TEST_F(HubTest, PlayStaysUsableEverywhereUntilATileIsUnlocked) {
    // Zero and two rounds unlock nothing; three unlock the first tile only, since the memory tile
    // needs seven.
    for (const int rounds : {0, 2, 3}) {
        prefs.SetInt("CountPlayMiniGame", rounds);
        ShowHub();
        engine.Step();
        auto* carousel = Hub().GetComponentInChildren<ScrollViewController>();
        ASSERT_NE(carousel, nullptr);
        const bool anyUnlocked = rounds >= 3;
        carousel->Next();
        engine.Advance(0.6);
        ASSERT_EQ(carousel->currItemIndex, 1);
        // On the locked memory tile, Play is disabled only in the pass with three rounds, where
        // another tile is already open.
        EXPECT_EQ(carousel->playBtn->IsInteractable(), !anyUnlocked) << rounds << " rounds";
        EXPECT_TRUE(Tile(EMiniGame::MatchPair)._lockGame->activeSelf());
        EXPECT_FALSE(Tile(EMiniGame::MatchPair)._btnSelectGame->IsInteractable());
        carousel->Previous();
        engine.Advance(0.6);
        ASSERT_EQ(carousel->currItemIndex, 0);
        // Usable in every pass, but for different reasons: first because nothing is unlocked, and
        // with three rounds because this tile is.
        EXPECT_TRUE(carousel->playBtn->IsInteractable()) << rounds << " rounds";
        EXPECT_EQ(Tile(EMiniGame::CardEvolution).isUnlock, anyUnlocked);
        // Closes the hub so that the next pass shows it anew with its own play count.
        Brask::DialogManager::Hide<MiniGameDialog>();
    }
}
