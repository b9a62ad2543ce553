/*
 * Presses the buttons of the home screen in a loaded scene and checks three results of each press:
 * the analytics event, the screen that opens and whether the home screen stays. It also covers the
 * number of mini-games needed for PVP, the first-visit hint with its timing, and what is refreshed
 * when the home screen is shown again. StartHome skips that hint for ordinary tests, while the
 * hint's own test loads the scene itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/MyRankData.h"
#include "home/ShellSceneFixture.h"
#include "platform/ui/Text.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/PowerGroup.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"

using platform::AnalyticsParameter;
using platform::PlayerPrefs;
using Params = std::vector<AnalyticsParameter>;

namespace {

class HomeUITest : public ShellSceneTest {
protected:
    // A returning player (the first-visit hint already seen) on the home screen.
    void StartHome(int miniGamesStarted = 0) {
        // Set before the scene loads, because the first showing reads it; otherwise the
        // first-visit hint would start and move the store button. The mini-game count must be
        // stored by then too.
        HomeUI::SetOnShowBottom(1);
        Store(10, miniGamesStarted);
        LoadScene();
        home = Get<HomeUI>();
        ASSERT_TRUE(home && Shown<HomeUI>());
    }

    static Params UiName(const char* value) { return {{"ui_name", std::string(value)}}; }

    HomeUI* home = nullptr;
};

// Each button: its event, then its screen, with the home screen hidden or kept.
TEST_F(HomeUITest, EachButtonLogsItsClickAndOpensItsScreen) {
    struct Case {
        const char* name;
        // A pointer to member, so the table can be built before StartHome has found the home
        // screen.
        platform::Ref<platform::Button> HomeUI::*button;
        std::function<bool()> opened;
        bool homeStays;
        Params params;
        const char* screenEvent = nullptr;  // logged by the opened screen after the click
    };
    const std::vector<Case> cases = {
        {"shop", &HomeUI::_btnShop, [] { return Shown<ShopDialog>(); }, false, UiName("shop")},
        {"buy_pack", &HomeUI::_btnCollect,
         [] { return Shown<CardStoreDialog>() && Shown<GoldUI>(); }, false, UiName("buy_pack"),
         "card_store_screen_show"},
        {"ranking", &HomeUI::_btnRank, [] { return Shown<RankPanel>(); }, false, UiName("ranking")},
        {"collection", &HomeUI::_btnListCardCollection, [] { return Shown<ShelfsDialog>(); }, false,
         UiName("collection")},
        {"select mode",
         &HomeUI::_btnSelectMode,
         [] { return Shown<MiniGameDialog>(); },
         false,
         {{"total_num_play", std::string("3")}}},
        {"quest", &HomeUI::_btnQuest, [] { return Shown<QuestDialog>(); }, true, UiName("quest")},
        {"setting", &HomeUI::_btnSetting, [] { return Shown<SettingPanel>(); }, true,
         UiName("setting")},
    };
    // Three mini-games started, which select mode reports as total_num_play "3".
    StartHome(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the home screen alone, whatever the case before it opened.
        Brask::DialogManager::HideAllDialog();
        Brask::DialogManager::Show<HomeUI>(false);
        GameManager::Instance()->isBackHome = false;
        // Counted after the home screen is shown, so events logged up to here do not disturb the
        // check.
        const size_t before = EventNames().size();
        (home->*c.button)->onClick.Invoke();
        ASSERT_EQ(EventNames().size(), before + (c.screenEvent ? 2 : 1));
        // Select mode has its own event name and is recognised by its first parameter, the only
        // one in the table that is not ui_name.
        EXPECT_EQ(EventNames()[before],
                  c.params[0].name == "ui_name" ? "home_screen_click" : "select_mode_click");
        // When the opened screen logs an event of its own, the last parameters belong to that one,
        // so the click's parameters are compared only in the other cases.
        if (c.screenEvent)
            EXPECT_EQ(EventNames().back(), c.screenEvent);
        else
            EXPECT_EQ(LastEventParams(), c.params);
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(Shown<HomeUI>(), c.homeStays);
    }
}

TEST_F(HomeUITest, BuyPackMarksHomeAsTheReturnTarget) {
    StartHome();
    // Cleared first, so the true below can come only from the click.
    GameManager::Instance()->isBackHome = false;
    home->_btnCollect->onClick.Invoke();
    EXPECT_TRUE(GameManager::Instance()->isBackHome);
}

TEST_F(HomeUITest, QuestIsLoggedAfterItsScreenIsShown) {
    StartHome();
    home->OnClickQuest();
    EXPECT_TRUE(Shown<QuestDialog>());
    // The click's event is the last one, so nothing is logged after it while the quest screen
    // opens.
    EXPECT_EQ(EventNames().back(), "home_screen_click");
    EXPECT_EQ(LastEventParams(), UiName("quest"));
}

TEST_F(HomeUITest, ArenaAndSpinDoNothing) {
    StartHome();
    // Neither button may log an event or leave the home screen.
    const size_t before = EventNames().size();
    home->_btnArena->onClick.Invoke();
    home->_btnSpin->onClick.Invoke();
    EXPECT_EQ(EventNames().size(), before);
    EXPECT_TRUE(Shown<HomeUI>());
}

TEST_F(HomeUITest, PvpBeforeFiveMiniGamesShowsTheToastAndKeepsHome) {
    // Four is the highest count that is still refused; the next test uses five, the lowest that
    // passes.
    StartHome(4);
    const bool handBefore = home->_handTutorial->activeSelf();
    home->_btnPvp->onClick.Invoke();
    EXPECT_EQ(EventNames().back(), "home_screen_click");
    EXPECT_EQ(LastEventParams(), UiName("pvp"));
    // The cast gives null if another kind of dialog is the current one, and the assertion then
    // ends the test before the text is read.
    auto* toast =
        dynamic_cast<NotificationDialog*>(Brask::DialogManager::Instance()->currentDialog.get());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageText->text(),
              "You need to play the mini game 5 times to unlock PVP mode! ");
    EXPECT_TRUE(Shown<HomeUI>());
    EXPECT_FALSE(Shown<LeaderBoardPVPDialog>());
    EXPECT_EQ(home->_handTutorial->activeSelf(), handBefore);
    // A refused press does not use up the hand hint, which is retired only when the lobby opens.
    EXPECT_EQ(HomeUI::OnShowHand(), 0);
}

TEST_F(HomeUITest, PvpAfterFiveMiniGamesOpensTheLobbyAloneAndRetiresTheHand) {
    StartHome(5);
    home->_btnPvp->onClick.Invoke();
    EXPECT_EQ(LastEventParams(), UiName("pvp"));
    EXPECT_TRUE(Shown<LeaderBoardPVPDialog>());
    EXPECT_FALSE(Shown<HomeUI>());
    EXPECT_FALSE(Shown<GoldUI>());
    EXPECT_EQ(HomeUI::OnShowHand(), 1);
    Brask::DialogManager::Show<HomeUI>(false);
    // Asking for the hand directly shows that the stored flag, now 1, keeps it off even on a new
    // visit.
    home->ShowHandPVPTutorial();
    EXPECT_FALSE(home->_handTutorial->activeSelf());
}

TEST_F(HomeUITest, ShowBringsUpTheCountersTheQuestPreviewAndTheGiftButton) {
    StartHome(5);
    Brask::DialogManager::HideAllDialog();
    Brask::DialogManager::Show<HomeUI>(false);
    EXPECT_TRUE(Shown<GoldUI>());
    EXPECT_TRUE(Shown<GemUI>());
    EXPECT_TRUE(Shown<GiftBoxBtnCtrl>());
    // Five mini-games were stored, just over the four that set this value.
    EXPECT_EQ(DataManager::Instance()->IsShowDialogPVP(), 1) << "more than four mini-games";
    // Hiding the home screen must take the gift button and the hand with it.
    Brask::DialogManager::Hide<HomeUI>();
    EXPECT_FALSE(Shown<GiftBoxBtnCtrl>());
    EXPECT_FALSE(home->_handTutorial->activeSelf());
}

TEST_F(HomeUITest, FirstVisitLiftsTheStoreButtonOverTheBlockThenTheHandGrows) {
    // StartHome is not used, since it marks the hint as seen.
    Store(10, 0);
    LoadScene();
    home = Get<HomeUI>();
    // The flag is stored as soon as the hint is shown, not when it ends, so the next visit is an
    // ordinary one.
    EXPECT_EQ(HomeUI::OnShowBottom(), 1);
    EXPECT_TRUE(home->_objBlock->activeSelf());
    EXPECT_EQ(home->_btnCollect->transform().parent(), home->_tfCardStoreParent.get());
    EXPECT_FALSE(home->_btnListCardCollection->gameObject().activeSelf());
    EXPECT_FALSE(home->_handTutorialBuyPack->activeSelf());
    EXPECT_EQ(home->_handTutorialBuyPack->transform().localScale(), platform::Vector3(0, 0, 0));

    // Shown in the scene's first frame; the analytics start took some frames since.
    const double shownAt = shownRealtime;
    // Advances only what is left up to 1.95 s after the showing: if 0.3 s have passed, that is
    // 1.65 s. The next 0.1 s leads to 2.05 s, so the hand must appear between those two points.
    engine.Advance(1.95 - (engine.time().realtime - shownAt));
    EXPECT_FALSE(home->_handTutorialBuyPack->activeSelf());
    engine.Advance(0.1);
    EXPECT_TRUE(home->_handTutorialBuyPack->activeSelf());
    EXPECT_TRUE(home->_btnListCardCollection->gameObject().activeSelf());
    engine.Advance(0.6);
    // By 0.6 s later the hand has grown from scale 0 to its full 1.5.
    EXPECT_FLOAT_EQ(home->_handTutorialBuyPack->transform().localScale().x, 1.5f);

    // The next visit restores the layout at once.
    Brask::DialogManager::Hide<HomeUI>();
    Brask::DialogManager::Show<HomeUI>(false);
    EXPECT_FALSE(home->_objBlock->activeSelf());
    EXPECT_FALSE(home->_handTutorialBuyPack->activeSelf());
    EXPECT_TRUE(home->_btnListCardCollection->gameObject().activeSelf());
    EXPECT_EQ(home->_btnCollect->transform().parent(), &home->_bottom->transform());
    // The store button must return to its old parent and also to the first place there, since the
    // order of the children matters to the layout.
    EXPECT_EQ(home->_btnCollect->transform().GetSiblingIndex(), 0);
}

TEST_F(HomeUITest, InfoPopupHidesThePreviewWhileOpen) {
    StartHome();
    home->_btnClickShowInfo->onClick.Invoke();
    ASSERT_TRUE(Shown<InfoUserDialog>());
    // The preview model goes off when the popup opens, and closing the popup has to bring it back.
    EXPECT_FALSE(home->modelAnimalPreview->activeSelf());
    Get<InfoUserDialog>()->_closeButton->onClick.Invoke();
    EXPECT_FALSE(Shown<InfoUserDialog>());
    EXPECT_TRUE(home->modelAnimalPreview->activeSelf());
}

TEST_F(HomeUITest, PlayerPanelShowsYouThePowerAndAnAvatarDrawnOnce) {
    // Stored before the scene loads, so the panel finds the score on its first showing.
    DataManager::Instance()->SetScorePVP(340);
    StartHome();
    auto* panel = home->GetComponentInChildren<PowerGroup>();
    ASSERT_NE(panel, nullptr);
    // One frame runs before the panel is read.
    engine.Step();
    EXPECT_EQ(panel->nameTxt->text(), "You");
    EXPECT_EQ(panel->powerTxt->text(), "340");
    const std::string avatar = MyRankData::avrtar();
    ASSERT_FALSE(avatar.empty());
    // The avatar is stored as a number in text form, 1 to 31, and the same text ends the sprite's
    // name.
    EXPECT_GE(std::stoi(avatar), 1);
    EXPECT_LE(std::stoi(avatar), 31);
    ASSERT_NE(panel->avartar->sprite(), nullptr);
    EXPECT_EQ(panel->avartar->sprite()->name(), "Avartar/" + avatar);

    MyRankData::SetPlayerName("Mira");
    Brask::DialogManager::Hide<HomeUI>();
    Brask::DialogManager::Show<HomeUI>(false);
    EXPECT_EQ(panel->nameTxt->text(), "Mira");
    // The second showing picks up the new name but keeps the avatar, so the draw happens only
    // while none is stored.
    EXPECT_EQ(MyRankData::avrtar(), avatar);
}

}  // namespace
