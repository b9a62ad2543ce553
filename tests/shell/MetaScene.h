#pragma once

#include <cstdint>
#include <string>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/DataMiniGameManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GiftBoxPanel.h"
#include "shell/HudCounters.h"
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

// One start of the game scene's shell objects at a fixed clock: the canvas with the dialog
// registry (gift button, gift popup, quest screen, settings), the home screen's quest button,
// the player-data root with the card service, the mini-game progress, the audio manager, the
// reward-icon animator and two counter icons the HUD hooks point at. The preference store is
// the caller's, so a second scene on the same store is the next start of the app.
class MetaScene {
public:
    explicit MetaScene(platform::DateTime start, uint64_t seed = 1) : engine(Config(start, seed)) {
        using namespace platform;
        canvas = CreateUIObject<Canvas>("Canvas", nullptr);
        canvas->UpdateRootRect();
        dialogRoot = CreateUIObject("Dialogs", &canvas->transform());
        dialogRoot->Stretch();
        dialogs = canvas->gameObject().AddComponent<Brask::DialogManager>();
        dialogs->canvas = &canvas->transform();
        dialogs->parrentAllDialog = dialogRoot;

        GameObject* root = GameObject::Create("DataManager");
        cards = GameObject::Create("CardDataManager", &root->transform())
                    ->AddComponent<CardDataManager>();
        data = root->AddComponent<DataManager>();
        minigames = GameObject::Create("DataMiniGameManager")->AddComponent<DataMiniGameManager>();
        audio = BuildAudioManager();

        coin = CreateUIObject("CoinTemplate", &canvas->transform());
        gem = CreateUIObject("GemTemplate", &canvas->transform());
        coin->gameObject().SetActive(false);
        gem->gameObject().SetActive(false);
        flights = CreateUIObject("Flights", &canvas->transform())
                      ->gameObject()
                      .AddComponent<ImageMoveAnimationUI>();
        flights->canvas = canvas;
        flights->iconClones = {Ref<GameObject>(&coin->gameObject()),
                               Ref<GameObject>(&gem->gameObject())};
        goldIcon = CreateUIObject("GoldIcon", &canvas->transform());
        goldIcon->SetAnchoredPosition({-400, 900});
        gemIcon = CreateUIObject("GemIcon", &canvas->transform());
        gemIcon->SetAnchoredPosition({400, 900});
        HudCounters& hud = HudCounters::Current();
        hud.goldIcon = [t = Ref<Transform>(goldIcon)] { return t.get(); };
        hud.gemIcon = [t = Ref<Transform>(gemIcon)] { return t.get(); };

        giftButton = BuildGiftBoxBtnCtrl(dialogRoot);
        giftPanel = BuildGiftBoxPanel(dialogRoot);
        questDialog = BuildQuestDialog(dialogRoot);
        settings = BuildSettingPanel(dialogRoot);
        dialogs->Dialogs = {Ref<Brask::Dialog>(giftButton), Ref<Brask::Dialog>(giftPanel),
                            Ref<Brask::Dialog>(questDialog), Ref<Brask::Dialog>(settings)};
        questButton = BuildQuestButton(&canvas->transform());
        engine.Step();
    }

    platform::Engine engine;
    platform::Canvas* canvas = nullptr;
    platform::RectTransform* dialogRoot = nullptr;
    Brask::DialogManager* dialogs = nullptr;
    CardDataManager* cards = nullptr;
    DataManager* data = nullptr;
    DataMiniGameManager* minigames = nullptr;
    AudioManager* audio = nullptr;
    platform::RectTransform* coin = nullptr;
    platform::RectTransform* gem = nullptr;
    ImageMoveAnimationUI* flights = nullptr;
    platform::RectTransform* goldIcon = nullptr;
    platform::RectTransform* gemIcon = nullptr;
    GiftBoxBtnCtrl* giftButton = nullptr;
    GiftBoxPanel* giftPanel = nullptr;
    QuestDialog* questDialog = nullptr;
    SettingPanel* settings = nullptr;
    QuestButton* questButton = nullptr;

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
