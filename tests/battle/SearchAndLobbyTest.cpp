/*
 * Checks the two screens before a match: the lobby with the player and the top three, and the
 * search screen that draws an opponent and slides both panels in. The main path is lobby, match
 * button, search screen, fight button, running battle, with side paths to the deck editor and back
 * home. Own stores the cards that the search screen makes its deck from, so a test that wants a
 * fight calls it before the screen is shown. The opponent is drawn anew at each show, and its
 * name, avatar and power are read back through static members of the dialog.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/CustomDataRank.h"
#include "data/MyRankData.h"
#include "home/HomeUI.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

class SearchAndLobbyTest : public BattleTest {
protected:
    void Own(int count) {
        std::vector<CardDataSO> cards;
        for (int i = 1; i <= count; ++i) cards.push_back(Row(std::to_string(i)));
        scene.cards->SaveToPlayerPrefs(cards);
    }
};

}  // namespace

TEST_F(SearchAndLobbyTest, EveryShowDrawsTheDecksNameAvatarAndPowerInThatOrder) {
    Own(8);
    prefs.SetInt("ScorePVP", 40);
    // With 1 here the opponent's power is the score plus d; the next test covers 0 and 2.
    Table()[0].DefineWinLose = 1;
    for (int seed : {3, 9}) {
        SCOPED_TRACE(seed);
        // The same draws by hand: six opponent cards, then the name, the avatar and d.
        Random::InitState(seed);
        for (int i = 0; i < 6; ++i) scene.cards->RandomCardWithRarity(0, true, 0);
        std::string name = _Game::Rank::CustomDataRank().GetRandomName();
        int avatar = Random::Range(1, 32);
        // The upper bound is left out, so d is 5 to 9 and the power 45 to 49 at a score of 40.
        int d = Random::Range(5, 10);
        // Back to the same seed, so the dialog repeats the draws just made by hand. An extra draw
        // in the dialog, or another order, would put the name, avatar or power out of step.
        Random::InitState(seed);
        Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
        // Eight cards are owned, but a deck holds six.
        EXPECT_EQ(manager->listCardUserEquipped.size(), 6u);
        EXPECT_EQ(manager->listCardEnemiesEquip.size(), 6u);
        EXPECT_EQ(FindOpponentsPVPDialog::CurrentOponentName(), name);
        EXPECT_EQ(FindOpponentsPVPDialog::CurrentOponentAvatar(), avatar);
        EXPECT_EQ(FindOpponentsPVPDialog::CurrentOponentPower(), std::to_string(40 + d));
        EXPECT_EQ(prefs.GetString("current_oponent_name", ""), name);
        EXPECT_EQ(search->_nameOpponent->text(), name);
        EXPECT_EQ(search->_powerOpponent->text(), std::to_string(40 + d));
        EXPECT_EQ(search->_nameUser->text(), "Player");
        EXPECT_EQ(search->_powerUser->text(), "40");
    }
}

TEST_F(SearchAndLobbyTest, ThePowersSignFollowsTheFirstTableRow) {
    Own(6);
    for (int define : {0, 2}) {
        Table()[0].DefineWinLose = define;
        // The score is unset and counts as 0, so the power is -d, from -9 to -5. Five shows sample
        // several values of d.
        for (int i = 0; i < 5; ++i) {
            Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
            int power = std::stoi(FindOpponentsPVPDialog::CurrentOponentPower());
            EXPECT_GE(power, -9);
            EXPECT_LE(power, -5);
        }
    }
}

TEST_F(SearchAndLobbyTest, ThePanelsSlideInAndTheFightEffectPlaysOnArrival) {
    Own(6);
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    AudioRecorder::Current().Clear();
    engine.Step(0.01);
    EXPECT_FLOAT_EQ(search->_user->anchoredPosition().x, 0);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("ui_match_appear"), 1);
    // After 0.56 s in total both panels must stand at their final places.
    engine.Advance(0.55, 0.01);
    EXPECT_FLOAT_EQ(search->_user->anchoredPosition().x, -1334);
    EXPECT_FLOAT_EQ(search->_opponent->anchoredPosition().x, 1220);
    EXPECT_TRUE(search->_vfxFight->isPlaying());
}

TEST_F(SearchAndLobbyTest, FightShowsTheBattleOverlayAloneAndStartsTheMatch) {
    Own(6);
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    // Lets the slide end before the tap.
    engine.Advance(0.6, 0.01);
    MarkLog();
    Tap(*search->_fightButton);
    EXPECT_EQ(Logged("pvp_fight_screen_click"),
              (std::vector{Event("pvp_fight_screen_click", {{"ui_name", "fight"}})}));
    EXPECT_TRUE(banners->gameObject().activeSelf());
    EXPECT_FALSE(search->gameObject().activeSelf());
    EXPECT_FALSE(scene.gold->gameObject().activeSelf());
    ASSERT_NE(manager->gameBattle.get(), nullptr);
    EXPECT_EQ(Logged("pvp_start").size(), 1u);
    EXPECT_EQ(manager->gameBattle->listCardUserOnHolder.size(), 6u);
}

TEST_F(SearchAndLobbyTest, WithoutAnyCardFightStartsNothing) {
    // Own is not called here, so there are no cards to make a deck from and the search screen
    // stays.
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    engine.Advance(0.6, 0.01);
    Tap(*search->_fightButton);
    EXPECT_EQ(manager->gameBattle.get(), nullptr);
    EXPECT_TRUE(search->gameObject().activeSelf());
}

TEST_F(SearchAndLobbyTest, ModifyOpensTheEditorAndCloseReturnsToTheLobby) {
    Own(7);
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    engine.Advance(0.6, 0.01);
    MarkLog();
    Tap(*search->_modifyButton);
    EXPECT_TRUE(editor->gameObject().activeSelf());
    EXPECT_FALSE(search->gameObject().activeSelf());
    EXPECT_EQ(Logged("pvp_fight_screen_click")[0].Param("ui_name"), "modify");
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    engine.Step();
    Tap(*search->_closeButton);
    // The modify event is still in the log, so the newest entry is the one to read.
    EXPECT_EQ(Logged("pvp_fight_screen_click").back().Param("ui_name"), "back");
    EXPECT_TRUE(lobby->gameObject().activeSelf());
    EXPECT_FALSE(search->gameObject().activeSelf());
}

TEST_F(SearchAndLobbyTest, TheLobbyShowsThePlayerAndTheTopThree) {
    prefs.SetInt("ScorePVP", 30);
    MyRankData::SetSttRank(4321);
    Brask::DialogManager::Show<LeaderBoardPVPDialog>(true);
    EXPECT_EQ(lobby->_bgRankItemUIPlayer->_nameText->text(), "You");
    EXPECT_EQ(lobby->_bgRankItemUIPlayer->_powerText->text(), "30");
    EXPECT_EQ(lobby->_sttPlayer->text(), "4321");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lobby->_topRank[i]->_nameText->text(), RankPanel::listTopRank()[i].name);
        EXPECT_EQ(lobby->_topRank[i]->_powerText->text(),
                  std::to_string(RankPanel::listTopRank()[i].rankPoint));
    }
    // Until a name is stored the lobby says You; the second Show fills the label again with the
    // new name.
    MyRankData::SetPlayerName("Kestrel");
    Brask::DialogManager::Show<LeaderBoardPVPDialog>(true);
    EXPECT_EQ(lobby->_bgRankItemUIPlayer->_nameText->text(), "Kestrel");
}

TEST_F(SearchAndLobbyTest, MatchOpensTheSearchAndBackGoesHome) {
    Own(6);
    Brask::DialogManager::Show<LeaderBoardPVPDialog>(true);
    engine.Step();
    MarkLog();
    Tap(*lobby->_btnMatch);
    EXPECT_EQ(Logged(), (std::vector{Event("pvp_match_screen_click", {{"ui_name", "match"}})}));
    EXPECT_TRUE(search->gameObject().activeSelf());
    EXPECT_FALSE(lobby->gameObject().activeSelf());
    // The match button hid the lobby, so it is shown again to try the way back.
    Brask::DialogManager::Show<LeaderBoardPVPDialog>(true);
    engine.Step();
    MarkLog();
    Tap(*lobby->_btnBack);
    EXPECT_EQ(Logged("pvp_match_screen_click")[0].Param("ui_name"), "back");
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
    EXPECT_FALSE(lobby->gameObject().activeSelf());
}
