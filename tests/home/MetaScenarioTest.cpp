#include <gtest/gtest.h>

#include "MetaScene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "shell/ItemQuest.h"

using Brask::DialogManager;
using metatest::At;
using metatest::Click;
using metatest::MetaScene;
using platform::PlayerPrefs;

namespace {

// A returning player on a fixed clock, with the authored quest table and gift waits, on the
// home screen: the runner has just reached level 2, so the gift box activates and its first
// gift becomes ready, is opened and pays; then another runner level finishes a quest and the
// home quest button shows its badge until the quest is claimed on the quest screen.
TEST(MetaScenario, AGiftBecomesReadyAndPaysThenAQuestBadgeAppears) {
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    HomeUI::SetOnShowBottom(1);
    DataMiniGameManager::SetCardEvolutionLevel(2);
    MetaScene scene(At(2026, 3, 10, 9, 58, 0), 5);
    auto run = [&](double seconds) { scene.engine.Advance(seconds, 1.0 / 60); };
    GiftBoxBtnCtrl& button = *scene.giftButton;
    GiftBoxPanel& panel = *scene.giftPanel;
    ItemQuestButton& preview = *scene.questButton->ItemQuestButton;

    DialogManager::Show<HomeUI>(true);
    ASSERT_TRUE(button.gameObject().activeSelf());
    EXPECT_TRUE(scene.gold->gameObject().activeSelf());
    EXPECT_FALSE(preview._objClaim->activeSelf());
    EXPECT_EQ(preview._textQuest->text(), "Clear 2 CardEvolution levels");
    EXPECT_FALSE(button.m_BtnAdsReward->interactable());
    run(61.5);
    EXPECT_EQ(button.m_TimeFreeSpinTxt->text(), "00:03:59");
    run(239);
    ASSERT_TRUE(button.m_BtnAdsReward->interactable());
    EXPECT_EQ(button.m_TimeFreeSpinTxt->text(), "Receive");

    const int wealth = scene.Gold() + scene.Gem();
    Click(button.m_BtnAdsReward);
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_FALSE(scene.home->modelAnimalPreview->activeSelf());
    Click(panel.boxItems[1]->clickBtn);
    run(4);
    Click(panel.m_CloseBtn);
    run(1.5);
    const BoxItem& picked = *panel.boxItems[1];
    EXPECT_EQ(scene.Gold() + scene.Gem(), wealth + picked.numReward);
    const GoldUI& gold = *scene.gold;
    EXPECT_EQ(gold.goldText->text(), std::to_string(scene.Gold()));
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_TRUE(scene.home->modelAnimalPreview->activeSelf());
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 1);
    EXPECT_FALSE(button.m_BtnAdsReward->interactable());  // the next wait: 600 s

    // Another runner level finishes the level quest; the home screen shows it on its return.
    DataMiniGameManager::SetCardEvolutionLevel(3);
    DialogManager::Show<HomeUI>(true);
    EXPECT_TRUE(preview._objClaim->activeSelf());

    Click(scene.questButton);
    ASSERT_TRUE(scene.questDialog->gameObject().activeSelf());
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
    run(0.1);
    auto& list = *scene.questDialog->_scrollQuest->recyclingList;
    ItemQuest* row = list.CellForRow(0)->gameObject().GetComponent<ItemQuest>();
    ASSERT_EQ(row->questData().Id, 10);
    const int before = scene.Gold();
    Click(row->_btnCollect);
    EXPECT_EQ(scene.Gold(), before + 25);
    run(2);
    Click(scene.questDialog->_buttonClose);
    EXPECT_FALSE(preview._objClaim->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "10");
    EXPECT_TRUE(button.gameObject().activeSelf());
}

}  // namespace
