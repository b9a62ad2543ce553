#pragma once

#include <cstdint>
#include <string>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "home/GameHooks.h"
#include "home/HomeUI.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GiftBoxPanel.h"
#include "shell/GoldUI.h"
#include "shell/HomeScreenParts.h"
#include "shell/QuestButton.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"
#include "ui/ImageMoveAnimationUI.h"

namespace metatest {

// The local instant of a test clock (time zone UTC+0).
inline platform::DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return platform::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                         platform::DateTimeKind::Utc);
}

// A click as the event system delivers it: nothing on an inactive or switched-off button.
inline void Click(platform::Button* button) {
    platform::PointerEventData data;
    if (button) button->OnPointerClick(data);
}

// One start of the game scene's shell at a fixed clock: the player-data root with the card
// service, the mini-game progress, the audio manager, the reward-icon animator, and the canvas
// with the dialog registry holding the home screen, the gold and gem counters, the gift button,
// the quest screen, the settings panel and the gift popup, the home screen linked to them as
// the game scene links it. The preference store is the caller's, so a second scene on the same
// store is the next start of the app.
class MetaScene {
public:
    explicit MetaScene(platform::DateTime start, uint64_t seed = 1) : engine(Config(start, seed)) {
        using namespace platform;
        GameObject* managers = GameObject::Create("Managers");
        data = BuildDataManager(&managers->transform());
        cards = data->cardData.get();
        minigames = GameObject::Create("DataMiniGameManager", &managers->transform())
                        ->AddComponent<DataMiniGameManager>();
        audio = BuildAudioManager(&managers->transform());

        canvas = CreateUIObject<Canvas>("Canvas", nullptr);
        canvas->UpdateRootRect();
        dialogRoot = CreateUIObject("Dialogs", &canvas->transform());
        dialogRoot->Stretch();
        dialogs = canvas->gameObject().AddComponent<Brask::DialogManager>();
        dialogs->canvas = &canvas->transform();
        dialogs->parrentAllDialog = dialogRoot;
        home = BuildHomeUI(*dialogRoot);
        gold = BuildGoldUI(*dialogRoot);
        gemCounter = BuildGemUI(*dialogRoot);
        giftButton = BuildGiftBoxBtnCtrl(*dialogRoot);
        questDialog = BuildQuestDialog(*dialogRoot);
        settings = BuildSettingPanel(*dialogRoot);
        giftPanel = BuildGiftBoxPanel(*dialogRoot);
        dialogs->GetAllDialogsForChild();
        InstallGameHooks();
        questButton = dynamic_cast<QuestButton*>(home->_btnQuest.get());

        flights = GameObject::Create("ImageMoveAnimationUI", &managers->transform())
                      ->AddComponent<ImageMoveAnimationUI>();
        flights->canvas = canvas;
        for (const char* name : {"CoinIcon", "GemIcon"}) {
            RectTransform* icon = CreateUIObject(name, &canvas->transform());
            icon->gameObject().SetActive(false);
            flights->iconClones.emplace_back(&icon->gameObject());
        }
        engine.Step();
    }

    platform::Engine engine;
    DataManager* data = nullptr;
    CardDataManager* cards = nullptr;
    DataMiniGameManager* minigames = nullptr;
    AudioManager* audio = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::RectTransform* dialogRoot = nullptr;
    Brask::DialogManager* dialogs = nullptr;
    HomeUI* home = nullptr;
    GoldUI* gold = nullptr;
    GemUI* gemCounter = nullptr;
    GiftBoxBtnCtrl* giftButton = nullptr;
    QuestDialog* questDialog = nullptr;
    SettingPanel* settings = nullptr;
    GiftBoxPanel* giftPanel = nullptr;
    QuestButton* questButton = nullptr;
    ImageMoveAnimationUI* flights = nullptr;

    // Reward-icon flights started so far (each makes its own parent under the canvas).
    int Flights() const {
        int n = 0;
        platform::Transform& t = canvas->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject().name() == "iconMoveParent") ++n;
        return n;
    }
    int Gold() const { return data->resData->Gold(); }
    int Gem() const { return data->resData->Gem(); }

private:
    static platform::EngineConfig Config(platform::DateTime start, uint64_t seed) {
        platform::EngineConfig c;
        c.clockStartUtc = start;
        c.seed = seed;
        c.version = "1.2.3";
        return c;
    }
};

}  // namespace metatest
