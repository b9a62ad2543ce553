#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SDKTemplate/ShopDialog.h"
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/RankPanel.h"
#include "cards/CardStoreDialog.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/ShelfsDialog.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/GameHooks.h"
#include "home/HUDManager.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/GameGlobalManager.h"
#include "services/SdkFixture.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GoldUI.h"
#include "shell/InfoUserDialog.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"
#include "shell/TutorialManager.h"
#include "ui/Tweener.h"

// The shell's part of the game scene (managers, audio, the home model and the canvas with the
// dialogs the shell opens), loaded as scene 1 of an engine whose analytics has started.
class ShellSceneTest : public SdkTest {
protected:
    void SetUp() override {
        SetupServices();
        RegisterNotificationDialogPrefab();
    }

    // Stores the balances and counters a test starts from; call before LoadScene.
    static void Store(int gold, int miniGamesStarted) {
        platform::PlayerPrefs::SetInt("Gold", gold);
        platform::PlayerPrefs::SetInt("CountPlayMiniGame", miniGamesStarted);
    }

    // Builds and loads the scene, runs its first frame (creation and first-frame hooks: the
    // first screen is up), then starts analytics so that later events are logged.
    void LoadScene() {
        engine.RegisterScene(1, "Game", [this] { Build(); });
        engine.LoadScene(1);
        engine.Step();
        shownRealtime = engine.time().realtime;
        StartAnalytics();
    }

    template <class T>
    static T* Get() {
        return Brask::DialogManager::Get<T>();
    }
    template <class T>
    static bool Shown() {
        T* d = Get<T>();
        return d && d->gameObject().activeInHierarchy();
    }

    // The events logged so far, by name, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "event") out.push_back(r.name);
        return out;
    }
    // The parameters of the last event, first-open day left out.
    std::vector<platform::AnalyticsParameter> LastEventParams() const {
        std::vector<platform::AnalyticsParameter> out;
        auto records = local->analytics().Records();
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->kind != "event") continue;
            for (const auto& p : it->params)
                if (p.name != "first_opened_day") out.push_back(p);
            break;
        }
        return out;
    }

    double shownRealtime = 0;  // real time of the scene's first frame
    platform::GameObject* homeModel = nullptr;
    platform::Canvas* canvas = nullptr;

private:
    void Build() {
        using namespace platform;
        InstallGameHooks();
        GameObject* managers = GameObject::Create("Managers");
        Transform& m = managers->transform();
        BuildDataManager(&m);
        GameObject::Create("GameManager", &m)->AddComponent<GameManager>();
        auto* hud = GameObject::Create("HUDManager", &m)->AddComponent<HUDManager>();
        GameObject::Create("TutorialManager", &m)->AddComponent<TutorialManager>();
        BuildAudioManager(&m);
        auto* modes =
            GameObject::Create("GameCollectionManager", &m)->AddComponent<GameCollectionManager>();
        GameObject::Create("Tweener", &m)->AddComponent<Brask::Tweener>();
        homeModel = GameObject::Create("HomeModel");
        homeModel->SetActive(false);
        modes->homeModel = homeModel;

        canvas = CreateUIObject<Canvas>("Canvas");
        RectTransform* root = CreateUIObject("Dialogs", &canvas->transform());
        root->Stretch();
        auto* registry = canvas->gameObject().AddComponent<Brask::DialogManager>();
        registry->canvas = &canvas->transform();
        registry->parrentAllDialog = root;
        BuildHomeUI(*root);
        BuildIngameCardBoxDialog(*root);
        BuildCardStoreDialog(*root);
        BuildShelfsDialog(*root);
        BuildMiniGameDialog(*root);
        BuildLeaderBoardPVPDialog(*root);
        BuildRankPanel(*root);
        BuildShopDialog(*root);
        BuildGoldUI(*root);
        BuildGemUI(*root);
        BuildInfoUserDialog(*root);
        BuildGiftBoxBtnCtrl(*root);
        BuildQuestDialog(*root);
        BuildSettingPanel(*root);
        registry->GetAllDialogsForChild();
        hud->Dialog = registry;
    }
};
