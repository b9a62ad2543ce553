/*
 * Fills the slots of the hook structs with lambdas that capture nothing and look up their
 * singleton or dialog when called, so the slots can be filled before any screen exists.
 * InstallGameHooks covers all four structs and repeats the ads part through InstallServiceHooks.
 * UnsetGameHooks reads the same structs back and lists the slots still empty.
 */
#include "home/GameHooks.h"

#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/QORAdsManager.h"
#include "battle/BattleHooks.h"
#include "battle/ModifyCardDialog.h"
#include "battle/RankPanel.h"
#include "cards/CardTileLinks.h"
#include "data/DataHooks.h"
#include "data/EMiniGame.h"
#include "framework/kit/dialog/DialogManager.h"
#include "home/HUDManager.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/GameObject.h"
#include "shell/HomeHooks.h"
#include "shell/QuestButton.h"

using Brask::DialogManager;

namespace {

void InstallHomeHooks(HomeHooks& hooks) {
    hooks.startHud = [] { HUDManager::Instance()->Init(); };
    hooks.showHome = [](bool hideAll) { DialogManager::Show<HomeUI>(hideAll); };
    hooks.showPreviewModel = [](bool shown) {
        // Both the screen and its preview model may be absent, in which case the call does
        // nothing.
        HomeUI* home = DialogManager::Get<HomeUI>();
        if (home && home->modelAnimalPreview) home->modelAnimalPreview->SetActive(shown);
    };
    hooks.showNativeAds = [](bool shown) {
        if (HomeUI* home = DialogManager::Get<HomeUI>()) home->SetNativeAds(shown);
    };
    hooks.updateQuestButton = [] {
        if (HomeUI* home = DialogManager::Get<HomeUI>()) home->UpdateQuestButton();
    };
    hooks.showHomeModel = [](bool shown) {
        // Only the model is tested for null; the GameCollectionManager instance must exist by the
        // time the hook is called.
        if (platform::GameObject* model = GameCollectionManager::Instance()->homeModel.get())
            model->SetActive(shown);
    };
    hooks.showMiniGames = [] { DialogManager::Show<MiniGameDialog>(false); };
    // Works on a hub that Get can find and otherwise does nothing; showMiniGames above is the hook
    // that shows one.
    hooks.gotoFirstMiniGame = [] {
        if (MiniGameDialog* hub = DialogManager::Get<MiniGameDialog>())
            hub->GotoMiniGame(EMiniGame::CardEvolution);
    };
}

// Appends to the caller's list, so successive calls build one report. Owner "HomeHooks" and name
// "hideBanner" become "HomeHooks.hideBanner", copied into a string of its own.
void Collect(std::vector<std::string>& unset, const char* owner,
             const std::vector<std::string_view>& names) {
    for (std::string_view name : names)
        unset.push_back(std::string(owner) + "." + std::string(name));
}

}  // namespace

void InstallServiceHooks() {
    // A reference to the current engine's struct: the assignments change only these three slots
    // and leave the others as they were.
    HomeHooks& shell = HomeHooks::Current();
    shell.hideBanner = [] { QORAdsManager::Instance()->HideBanner(); };
    shell.showBannerBottom = [] { QORAdsManager::Instance()->ShowBanner(BannerPosition::Bottom); };
    shell.offerAppOpenAd = [] { AppOpenAdManager::Instance().ShowAdIfAvailable(); };
}

void InstallGameHooks() {
    // Running it again after an earlier InstallServiceHooks merely assigns the same three lambdas
    // once more.
    InstallServiceHooks();
    InstallHomeHooks(HomeHooks::Current());
    DataHooks::Current().makeTopRanks = [] { RankPanel::InitListTopRank(); };
    BattleHooks& battle = BattleHooks::Current();
    // The one hook here that hands a result back to its caller: what CreateMinigame returns for
    // the path.
    battle.createMode = [](const std::string& path) {
        return GameCollectionManager::Instance()->CreateMinigame(path);
    };
    battle.setMatchCanvas = [](int value) { HUDManager::Instance()->SetMatchCanvas(value); };
    battle.showHandPVPTutorial = [] {
        if (HomeUI* home = DialogManager::Get<HomeUI>()) home->ShowHandPVPTutorial();
    };
    ModifyCardDialog::InstallTileLinks(CardTileLinks::Current());
}

std::vector<std::string> UnsetGameHooks() {
    // Stays empty when everything is installed; otherwise the names come grouped by struct in the
    // order below.
    std::vector<std::string> unset;
    Collect(unset, "HomeHooks", HomeHooks::Current().Unset());
    Collect(unset, "DataHooks", DataHooks::Current().Unset());
    Collect(unset, "BattleHooks", BattleHooks::Current().Unset());
    Collect(unset, "CardTileLinks", CardTileLinks::Current().Unset());
    return unset;
}
