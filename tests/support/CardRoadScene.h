#pragma once

// The card road as a scene of its own, for tests: the player data and the card service over
// the designer data, the sound and camera managers, the home model, the canvas with the card
// store and the pack-opening screen, the pack manager, and small stand-ins for the screens of
// other parts that the road passes (home, gold and gem counters, mini-game hub). The stand-ins
// are linked to the card screens through CardLinks.
//
// The preference store, the save store and the services must be set up first; the designer
// data is read from AssetFiles::Folder().

#include <functional>
#include <string>
#include <vector>

#include "SDKTemplate/GameGlobalManager.h"
#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "minigames/GameCollectionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleEmitter.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"
#include "ui/ImageMoveAnimationUI.h"

namespace cardroad {

using Action = std::function<void()>;

inline ResData* Currencies() {
    DataManager* data = DataManager::Instance();
    return data ? data->resData.get() : nullptr;
}

inline void AddClamped(int amount, bool gold) {
    ResData* res = Currencies();
    if (!res) return;
    if (gold) {
        res->SetGold(res->Gold() + amount);
        if (res->Gold() <= 0) res->SetGold(0);
    } else {
        res->SetGem(res->Gem() + amount);
        if (res->Gem() <= 0) res->SetGem(0);
    }
}

// The gold counter: its label and the coin stream of a store purchase.
class GoldCounter : public Brask::Dialog {
public:
    platform::Ref<platform::Text> label;
    platform::Ref<platform::UiParticleEmitter> coins;
    platform::Ref<platform::Transform> target;
    Action cbFill, cbComplete;
    int streams = 0;

    void Awake() override {
        if (!coins) return;
        coins->onParticleArrived.AddListener([this] {
            if (cbFill) cbFill();
        });
        coins->onStreamEnded.AddListener([this] {
            if (cbComplete) cbComplete();
        });
    }
    void Show(Action onShow) override {
        Dialog::Show(std::move(onShow));
        Refresh();
    }
    void Refresh() {
        if (label && Currencies()) label->SetText("Gold " + std::to_string(Currencies()->Gold()));
    }
    void Stream(platform::Vector3 to, Action onCoin, Action onEnd) {
        cbFill = std::move(onCoin);
        cbComplete = std::move(onEnd);
        ++streams;
        if (target) target->SetPosition(to);
        if (coins) coins->Play();
    }
    void Add(int amount) {
        AddClamped(amount, true);
        Refresh();
    }
};

class GemCounter : public Brask::Dialog {
public:
    platform::Ref<platform::Text> label;
    platform::Ref<platform::Transform> icon;
    std::vector<std::pair<int, float>> adds;

    void Show(Action onShow) override {
        Dialog::Show(std::move(onShow));
        Refresh();
    }
    void Refresh() {
        if (label && Currencies()) label->SetText("Gems " + std::to_string(Currencies()->Gem()));
    }
    void Add(int amount, float delay) {
        adds.emplace_back(amount, delay);
        AddClamped(amount, false);
        Refresh();
    }
};

// The home screen's way into the store.
class HomeStandIn : public Brask::Dialog {
public:
    platform::Ref<platform::Button> buyPack;
    void Awake() override {
        if (buyPack) buyPack->onClick.AddListener(this, &HomeStandIn::OnClickCollect);
    }
    void OnClickCollect() {
        GameGlobalManager::LogEventProxy(TrackingData::HomeScreenClickEventName,
                                         {TrackingData::UiNameParamName, "buy_pack"});
        Hide(nullptr);
        CardLinks::SetBackHome(true);
        CardLinks::ShowGold();
        Brask::DialogManager::Show<CardStoreDialog>(false);
    }
};

class MiniGameHubStandIn : public Brask::Dialog {
public:
    platform::Ref<platform::Text> status;
    int firstGameStarts = 0;
    void StartFirstGame() {
        ++firstGameStarts;
        if (status) status->SetText("Runner started");
    }
};

struct Scene {
    DataManager* data = nullptr;
    CardDataManager* cards = nullptr;
    Brask::DialogManager* dialogs = nullptr;
    platform::Canvas* canvas = nullptr;
    CardStoreDialog* store = nullptr;
    IngameCardBoxDialog* opening = nullptr;
    GoldCounter* gold = nullptr;
    GemCounter* gem = nullptr;
    HomeStandIn* home = nullptr;
    MiniGameHubStandIn* hub = nullptr;
    CardManager* manager = nullptr;
    CameraRig rig;
    platform::GameObject* homeModel = nullptr;
};

// The names of the cards filed to the shelf, in order, for the current engine.
struct ShelfRecord {
    std::vector<std::string> names;
    static std::vector<std::string>& Names() {
        return platform::Engine::Current().Extension<ShelfRecord>().names;
    }
};

template <class T>
T* StandInScreen(platform::Transform& root, const std::string& name, bool fullScreen) {
    platform::RectTransform* rt = platform::CreateUIObject(name, &root);
    rt->Stretch();
    if (fullScreen) {
        auto* background = rt->gameObject().AddComponent<platform::Image>();
        background->SetColor({0.1f, 0.12f, 0.18f, 1});
    }
    rt->gameObject().SetActive(false);
    return rt->gameObject().AddComponent<T>();
}

inline platform::Text* StandInLabel(platform::Transform& parent, const std::string& name,
                                    const std::string& text, platform::Vector2 at) {
    auto* label = platform::CreateUIObject<platform::Text>(name, &parent);
    label->rectTransform()->SetSizeDelta({500, 90});
    label->rectTransform()->SetAnchoredPosition(at);
    label->SetText(text);
    label->SetRaycastTarget(false);
    return label;
}

inline std::vector<platform::Ref<platform::Sprite>> Pictures(const std::string& folder, int count) {
    std::vector<platform::Ref<platform::Sprite>> out;
    for (int i = 0; i < count; ++i) {
        std::string name = i < kCardRarityCount && folder != "Cards/Class/"
                               ? ToString(static_cast<ECardRarity>(i))
                               : std::to_string(i);
        out.emplace_back(platform::PictureLibrary::LoadSprite(folder + name));
    }
    return out;
}

inline void LinkStandIns() {
    CardLinks& links = CardLinks::Current();
    links.showGold = [] { Brask::DialogManager::Show<GoldCounter>(false); };
    links.showGem = [] { Brask::DialogManager::Show<GemCounter>(false); };
    links.hideGem = [] { Brask::DialogManager::Hide<GemCounter>(); };
    links.fillCoin = [](platform::Vector3 to, Action onCoin, Action onEnd) {
        if (auto* gold = Brask::DialogManager::Get<GoldCounter>())
            gold->Stream(to, std::move(onCoin), std::move(onEnd));
    };
    links.addGold = [](int amount) {
        if (auto* gold = Brask::DialogManager::Get<GoldCounter>()) gold->Add(amount);
    };
    links.addGem = [](int amount, float delay) {
        if (auto* gem = Brask::DialogManager::Get<GemCounter>()) gem->Add(amount, delay);
    };
    links.gemIcon = [] {
        auto* gem = Brask::DialogManager::Get<GemCounter>();
        return gem ? gem->icon.get() : nullptr;
    };
    links.showHome = [](bool hideAll) { Brask::DialogManager::Show<HomeStandIn>(hideAll); };
    links.showMiniGames = [] { Brask::DialogManager::Show<MiniGameHubStandIn>(false); };
    links.gotoFirstMiniGame = [] {
        if (auto* hub = Brask::DialogManager::Get<MiniGameHubStandIn>()) hub->StartFirstGame();
    };
    links.fillToShelf = [](platform::Transform& card, const CardDataSO& data, Action onLanded) {
        ShelfRecord::Names().push_back(data.NameCard);
        CardLinks::FlyToShelfPosition(card, std::move(onLanded));
    };
}

inline Scene BuildCardRoad() {
    using namespace platform;
    Scene s;
    CardDataFiles::RegisterAssets(AssetFiles::Folder());
    RegisterNotificationDialogPrefab();

    GameObject* managers = GameObject::Create("Managers");
    Transform& m = managers->transform();
    GameObject* dataObject = GameObject::Create("DataManager", &m);
    dataObject->SetActive(false);
    s.data = dataObject->AddComponent<DataManager>();
    s.data->resData = dataObject->AddComponent<ResData>();
    GameObject* cardsObject = GameObject::Create("CardDataManager", &dataObject->transform());
    s.cards = cardsObject->AddComponent<CardDataManager>();
    s.cards->dataCardStatsSO = Resources::Load<DataCardStatsSO>(CardDataFiles::kCardTableAsset);
    s.cards->rateUnlockCardSoExcel =
        Resources::Load<RateUnlockCardSOExcel>(CardDataFiles::kScriptedPacksAsset);
    s.cards->iconItemPack = Pictures("Cards/PackIcon/", kCardRarityCount);
    s.cards->iconItemPackSpecial = Pictures("Cards/PackIconSpecial/", kCardRarityCount);
    s.cards->bgItemPackSpecial = Pictures("Cards/PackBackgroundSpecial/", kCardRarityCount);
    s.cards->bgRarityCardUnlock = Pictures("Cards/CardBackground/", kCardRarityCount);
    s.cards->bgRarityPackCard = Pictures("Cards/PackCardBack/", kCardRarityCount);
    s.cards->iconClass = Pictures("Cards/Class/", 12);
    s.cards->LoadDataItemPackShop();
    dataObject->SetActive(true);
    s.cards->Init();

    BuildAudioManager(&m);
    s.rig = BuildCameraRig();
    auto* modes =
        GameObject::Create("GameCollectionManager", &m)->AddComponent<GameCollectionManager>();
    s.homeModel = GameObject::Create("HomeModel");
    s.homeModel->AddComponent<MeshRenderer>()->mesh = "HomeTable";
    s.homeModel->SetActive(false);
    modes->homeModel = s.homeModel;
    modes->cameraMain = &s.rig.controller->_camera->gameObject();
    s.manager = BuildCardManager(&m);

    s.canvas = CreateUIObject<Canvas>("Canvas");
    auto* flights =
        GameObject::Create("ImageMoveAnimationUI", &m)->AddComponent<ImageMoveAnimationUI>();
    flights->canvas = s.canvas;
    for (int i = 0; i < 2; ++i) {
        auto* iconImage =
            CreateUIObject<Image>(i == 0 ? "CoinIcon" : "GemIcon", &s.canvas->transform());
        iconImage->rectTransform()->SetSizeDelta({70, 70});
        iconImage->SetRaycastTarget(false);
        iconImage->gameObject().SetActive(false);
        flights->iconClones.emplace_back(&iconImage->gameObject());
    }
    Transform& root = s.canvas->transform();
    s.dialogs = s.canvas->gameObject().AddComponent<Brask::DialogManager>();
    s.dialogs->canvas = &root;
    s.dialogs->parrentAllDialog = &root;

    s.home = StandInScreen<HomeStandIn>(root, "HomeUI", true);
    StandInLabel(s.home->transform(), "Title", "Home", {0, 700});
    {
        auto* button = CreateUIObject<Image>("Buy packs", &s.home->transform());
        button->rectTransform()->SetSizeDelta({600, 160});
        s.home->buyPack = button->gameObject().AddComponent<Button>();
    }
    s.store = BuildCardStoreDialog(root);
    s.opening = BuildIngameCardBoxDialog(root);
    s.hub = StandInScreen<MiniGameHubStandIn>(root, "MiniGameDialog", true);
    StandInLabel(s.hub->transform(), "Title", "Mini-games", {0, 700});
    s.hub->status = StandInLabel(s.hub->transform(), "Status", "", {0, 0});

    s.gold = StandInScreen<GoldCounter>(root, "GoldUI", false);
    {
        auto* rt = AsRect(s.gold->gameObject());
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({400, 120});
        rt->SetAnchoredPosition({20, -20});
        s.gold->label = StandInLabel(*rt, "Gold", "", {200, -60});
        auto* emitter = CreateUIObject<UiParticleEmitter>("Coins", rt);
        emitter->count = 10;
        s.gold->coins = emitter;
        s.gold->target = CreateUIObject("Coin target", &root);
        emitter->target = s.gold->target;
    }
    s.gem = StandInScreen<GemCounter>(root, "GemUI", false);
    {
        auto* rt = AsRect(s.gem->gameObject());
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetPivot({1, 1});
        rt->SetSizeDelta({400, 120});
        rt->SetAnchoredPosition({-20, -20});
        s.gem->icon = CreateUIObject("Gem icon", rt);
        s.gem->label = StandInLabel(*rt, "Gems", "", {-200, -60});
    }
    s.dialogs->GetAllDialogsForChild();
    // Named as the game's screens.
    s.home->gameObject().SetName("HomeUI");
    s.hub->gameObject().SetName("MiniGameDialog");
    s.gold->gameObject().SetName("GoldUI");
    s.gem->gameObject().SetName("GemUI");
    LinkStandIns();
    return s;
}

}  // namespace cardroad
