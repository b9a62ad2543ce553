#include "shell/HomeScreenParts.h"

#include "framework/kit/dialog/DialogManager.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/HomeScreenLinks.h"
#include "shell/HomeUI.h"
#include "shell/QuestButton.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"

using Brask::DialogManager;

void SetHomePreviewModelShown(bool shown) {
    HomeUI* home = DialogManager::Get<HomeUI>();
    if (home && home->modelAnimalPreview) home->modelAnimalPreview->SetActive(shown);
}

void SetHomeNativeAdsShown(bool shown) {
    if (HomeUI* home = DialogManager::Get<HomeUI>()) home->SetNativeAds(shown);
}

void UpdateHomeQuestButton() {
    if (HomeUI* home = DialogManager::Get<HomeUI>()) home->UpdateQuestButton();
}

void LinkHomeScreenToMetaDialogs() {
    HomeScreenLinks& links = HomeScreenLinks::Current();
    links.updateQuestButton = [] {
        HomeUI* home = DialogManager::Get<HomeUI>();
        if (auto* quests = home ? dynamic_cast<QuestButton*>(home->_btnQuest.get()) : nullptr)
            quests->UpdateButton();
    };
    links.showQuestDialog = [] { DialogManager::Show<QuestDialog>(false); };
    links.showSettingPanel = [] { DialogManager::Show<SettingPanel>(false); };
    links.showGiftButton = [] { DialogManager::Show<GiftBoxBtnCtrl>(false); };
    links.hideGiftButton = [] { DialogManager::Hide<GiftBoxBtnCtrl>(); };
}
