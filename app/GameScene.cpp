/*
 * Assembles the whole game scene in code: managers, camera, home model, canvas and dialogs.
 * BuildGameScene drives it in stages, since later objects are wired to earlier ones: managers come
 * first, then the camera rig and home model, then the canvas with its dialogs, and last the links
 * between them. Managers created before the objects they point to have those pointers filled in
 * once the objects exist. The returned GameSceneParts hands the main pieces to the caller. Asset
 * registration is a separate entry point that BuildGameScene does not call.
 */
#include "app/GameScene.h"

#include "SDKTemplate/PanelReward.h"
#include "SDKTemplate/ShopDialog.h"
#include "battle/BattleTemplates.h"
#include "battle/DefeatPVPDialog.h"
#include "battle/FindOpponentsPVPDialog.h"
#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/ModifyCardDialog.h"
#include "battle/ModifyInfoCardDialog.h"
#include "battle/NewTournamentDialog.h"
#include "battle/RankPanel.h"
#include "battle/VFXManager.h"
#include "battle/VictoryPVPDialog.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/FillCardCtrl.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/ShelfsDialog.h"
#include "cards/ShowCardDialog.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/CardDataManager.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "data/ECardClass.h"
#include "data/ECardRarity.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/GameHooks.h"
#include "home/HUDManager.h"
#include "home/HomeUI.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GiftBoxPanel.h"
#include "shell/GoldUI.h"
#include "shell/InfoUserDialog.h"
#include "shell/LeaderBoardDialog.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"
#include "shell/TargetFPS.h"
#include "shell/TutorialManager.h"
#include "ui/ImageMoveAnimationUI.h"
#include "ui/Tweener.h"

namespace tallyfold {

using namespace platform;

// The list is made on the first call and shared by later ones. Its order matters: BuildCanvas runs
// the builders from first to last under one root, and later siblings draw in front, so screens
// come first, the HUD next and popups last. A new popup placed among the screens would end up
// behind those after it.
const std::vector<DialogBuilder>& GameSceneDialogs() {
    static const std::vector<DialogBuilder> dialogs = {
        // screens
        BuildHomeUI,
        BuildIngameCardBoxDialog,
        BuildCardStoreDialog,
        BuildShelfsDialog,
        BuildShowCardDialog,
        BuildMiniGameDialog,
        BuildGameplayMiniGameDialog,
        BuildRewardMiniGameDialog,
        BuildFaildMinigameDialog,
        BuildLeaderBoardPVPDialog,
        BuildFindOpponentsPVPDialog,
        BuildModifyCardDialog,
        BuildIngamePVPDialog,
        BuildVictoryPVPDialog,
        BuildDefeatPVPDialog,
        BuildRankPanel,
        BuildLeaderBoardDialog,
        BuildShopDialog,
        // HUD
        BuildGoldUI,
        BuildGemUI,
        BuildGiftBoxBtnCtrl,
        // popups
        BuildInfoUserDialog,
        BuildQuestDialog,
        BuildSettingPanel,
        BuildGiftBoxPanel,
        BuildModifyInfoCardDialog,
        BuildNewTournamentDialog,
    };
    return dialogs;
}

// The card data and the battle configuration are both registered from the folder AssetFiles gives;
// the notification dialog is registered as a prefab, which is why it is absent from
// GameSceneDialogs.
void RegisterGameSceneAssets() {
    CardDataFiles::RegisterAssets(AssetFiles::Folder());
    ConfigGameBattleSOExcel::RegisterAsset(AssetFiles::Folder());
    RegisterNotificationDialogPrefab();
}

namespace {

// Puts one component of type T on a new object under the parent and returns the component, so the
// caller can wire it later or ignore it.
template <class T>
T* Manager(const char* name, Transform& parent) {
    return GameObject::Create(name, &parent)->AddComponent<T>();
}

GameObject* BuildHomeModel() {
    // Hidden until a screen shows it; the camera's initial pose looks down at it.
    GameObject* model = GameObject::Create("HomeModel");
    model->SetActive(false);
    model->transform().SetPosition({120, 0, -35});
    // LinkMiniGameScreens finds this child by the name "Table", so renaming it here alone would
    // leave the round HUD without its mesh and materials.
    GameObject* table = GameObject::Create("Table", &model->transform());
    auto* mesh = table->AddComponent<MeshRenderer>();
    mesh->mesh = "HomeTable";
    mesh->SetSharedMaterial(Material::Create("HomeTable"));
    return model;
}

// The round HUD dresses the home table for a round and back; the result screens' coin
// streams fly to the gold counter.
void LinkMiniGameScreens(Brask::DialogManager& dialogs, GameObject& homeModel) {
    // Each dialog is looked up and skipped when absent, so a scene built without one of them still
    // links the others.
    if (auto* hud = dialogs.GetDialog<GameplayMiniGameDialog>()) {
        if (Transform* table = homeModel.transform().Find("Table")) {
            hud->tableMesh = table->GetComponent<MeshRenderer>();
            // Slot 0 is the round's look and slot 1 the table's own material, read now while the
            // table still wears it. Without a mesh renderer slot 1 is null.
            hud->materials = {Material::Create("HomeTableMiniGame"),
                              hud->tableMesh ? hud->tableMesh->sharedMaterial() : nullptr};
        }
    }
    // With no gold counter the target is null, and that null is still assigned to both coin
    // streams.
    GoldUI* gold = dialogs.GetDialog<GoldUI>();
    Transform* coinTarget = gold ? gold->GetPosIcon() : nullptr;
    if (auto* reward = dialogs.GetDialog<RewardMiniGameDialog>(); reward && reward->VFXCoin)
        reward->VFXCoin->target = coinTarget;
    if (auto* lost = dialogs.GetDialog<FaildMinigameDialog>(); lost && lost->VfxCoin)
        lost->VfxCoin->target = coinTarget;
}

// One picture per rarity (or per index) under `folder`.
std::vector<Ref<Sprite>> Pictures(const std::string& folder, int count, bool byRarity = true) {
    // Entry i belongs to enum value or index i, so a table can be indexed directly. With byRarity
    // false, "Cards/Class/" and a count of 2 load "Cards/Class/0" and "Cards/Class/1"; otherwise
    // the rarity's text replaces the number, which needs rarities numbered from 0 without gaps.
    std::vector<Ref<Sprite>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(PictureLibrary::LoadSprite(
            folder + (byRarity ? ToString(static_cast<ECardRarity>(i)) : std::to_string(i))));
    return out;
}

// The card service's picture tables: pack icons and backgrounds, card backs, class icons.
void LoadCardPictures(CardDataManager& cards) {
    cards.iconItemPack = Pictures("Cards/PackIcon/", kCardRarityCount);
    cards.iconItemPackSpecial = Pictures("Cards/PackIconSpecial/", kCardRarityCount);
    cards.bgItemPackSpecial = Pictures("Cards/PackBackgroundSpecial/", kCardRarityCount);
    cards.bgRarityCardUnlock = Pictures("Cards/CardBackground/", kCardRarityCount);
    cards.bgRarityPackCard = Pictures("Cards/PackCardBack/", kCardRarityCount);
    // Classes are the one table whose pictures are named by number, hence the false.
    cards.iconClass = Pictures("Cards/Class/", kCardClassCount, false);
}

// The dialog manager gets its canvas and root before any builder runs, and the builders add their
// dialogs under that root.
Canvas* BuildCanvas() {
    auto* canvas = CreateUIObject<Canvas>("Canvas");
    RectTransform* root = CreateUIObject("Dialogs", &canvas->transform());
    root->Stretch();
    auto* dialogs = canvas->gameObject().AddComponent<Brask::DialogManager>();
    dialogs->canvas = &canvas->transform();
    dialogs->parrentAllDialog = root;
    for (const DialogBuilder& build : GameSceneDialogs()) build(*root);
    // The purchase reward pop-up over every dialog.
    BuildPanelReward(*root);
    // Comes after the last builder so that every dialog is already a child of the root; one built
    // below this line would not be there when the call runs.
    dialogs->GetAllDialogsForChild();
    return canvas;
}

}  // namespace

GameSceneParts BuildGameScene() {
    GameSceneParts parts;
    InstallGameHooks();
    GameObject* managers = GameObject::Create("Managers");
    Transform& m = managers->transform();
    parts.data = BuildDataManager(&m);
    // The pointer may be null, in which case the picture tables are not loaded.
    parts.cards = parts.data->cardData.get();
    if (parts.cards) LoadCardPictures(*parts.cards);
    Manager<GameManager>("GameManager", m);
    auto* hud = Manager<HUDManager>("HUDManager", m);
    Manager<TutorialManager>("TutorialManager", m);
    Manager<TargetFPS>("TargetFPS", m);
    BuildAudioManager(&m);
    auto* modes = Manager<GameCollectionManager>("GameCollectionManager", m);
    BuildDataMiniGameManager(&m);
    parts.battleManager = Manager<GameBattleManager>("GameBattleManager", m);
    BuildVFXManager(&m);
    BattleTemplates::Register();
    Manager<Brask::Tweener>("Tweener", m);
    auto* flights = Manager<ImageMoveAnimationUI>("ImageMoveAnimationUI", m);

    parts.rig = BuildCameraRig();
    // The mode manager was created before the rig and the model, so it receives both here. The
    // shelf and the screen links below read the model back through it.
    modes->cameraMain = &parts.rig.controller->_camera->gameObject();
    modes->homeModel = parts.homeModel = BuildHomeModel();
    parts.cardManager = BuildCardManager(&m);

    parts.canvas = BuildCanvas();
    parts.dialogs = parts.canvas->GetComponent<Brask::DialogManager>();
    // The collection shelf on the home model; the shelf screen holds its collection buttons.
    ShelfsDialog* shelfScreen = parts.dialogs->GetDialog<ShelfsDialog>();
    // The shelf needs both the home model and the shelf screen, so it waits for the canvas.
    // Without that screen both buttons are passed as null.
    parts.shelf =
        BuildCollectionShelf(&modes->homeModel->transform(),
                             shelfScreen ? ShelfCollectionButton(*shelfScreen, true) : nullptr,
                             shelfScreen ? ShelfCollectionButton(*shelfScreen, false) : nullptr);
    LinkMiniGameScreens(*parts.dialogs, *modes->homeModel);
    hud->Dialog = parts.dialogs;
    flights->canvas = parts.canvas;
    // The flying icons' templates: 0 the gold coin, 1 the gem.
    for (Color colour : {Color(1, 0.8f, 0.1f, 1), Color(0.3f, 0.8f, 1, 1)}) {
        // The name follows from the list's length: it is empty on the first pass, giving
        // "CoinIcon", and holds one entry on the second, giving "GemIcon". The parent is the
        // canvas itself, after "Dialogs", so the icons draw over the dialogs.
        auto* icon = CreateUIObject<Image>(flights->iconClones.empty() ? "CoinIcon" : "GemIcon",
                                           &parts.canvas->transform());
        icon->rectTransform()->SetSizeDelta({70, 70});
        icon->SetColor(colour);
        // Keeps an icon in flight from taking taps meant for the buttons beneath it.
        icon->SetRaycastTarget(false);
        icon->gameObject().SetActive(false);
        flights->iconClones.emplace_back(&icon->gameObject());
    }
    return parts;
}

}  // namespace tallyfold
