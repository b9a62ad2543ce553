/*
 * Builds a linked set of managers, camera, home model and dialogs in one call and hands back
 * pointers to the parts that tests use. Hooks, card data and the notification prefab are
 * registered first, then the managers, the camera rig with the home model, and the canvas with its
 * dialogs. Links between managers and objects built later are filled in as soon as both ends
 * exist, so the order of the steps in BuildCardRoad matters.
 */
#pragma once

// The card road as a scene of its own, for tests that do not run the whole program: the
// game scene's managers and the screens the road passes (home, card store, pack-opening
// screen, gold and gem counters, mini-game hub), built as the game scene builds them, with
// pictures for the card service's sprite tables, the collection shelf on the home model and the
// gift button. The game's hooks are installed as the program installs them.
//
// The preference store, the save store and the services must be set up first; the designer
// data is read from AssetFiles::Folder().

#include <string>
#include <vector>

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/FillCardCtrl.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/CardDataManager.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/GameHooks.h"
#include "home/HUDManager.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GoldUI.h"
#include "shell/TutorialManager.h"
#include "ui/ImageMoveAnimationUI.h"
#include "ui/Tweener.h"

namespace cardroad {

// Plain handles, null until BuildCardRoad fills them. The raw pointers own nothing, so they are
// usable only while the scene's objects exist.
struct Scene {
    DataManager* data = nullptr;
    CardDataManager* cards = nullptr;
    Brask::DialogManager* dialogs = nullptr;
    platform::Canvas* canvas = nullptr;
    HomeUI* home = nullptr;
    CardStoreDialog* store = nullptr;
    IngameCardBoxDialog* opening = nullptr;
    MiniGameDialog* hub = nullptr;
    GoldUI* gold = nullptr;
    GemUI* gem = nullptr;
    CardManager* manager = nullptr;
    FillCardCtrl* shelf = nullptr;
    CameraRig rig;
    platform::GameObject* homeModel = nullptr;
};

// Loads count sprites whose names are the folder plus a rarity's name or, with byRarity false, a
// number: 12 pictures from Cards/Class/ are Cards/Class/0 to Cards/Class/11. Position i belongs to
// value i, so the tables can be indexed by rarity. With byRarity true, count must not exceed the
// number of rarities.
inline std::vector<platform::Ref<platform::Sprite>> Pictures(const std::string& folder, int count,
                                                             bool byRarity = true) {
    std::vector<platform::Ref<platform::Sprite>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(platform::PictureLibrary::LoadSprite(
            folder + (byRarity ? ToString(static_cast<ECardRarity>(i)) : std::to_string(i))));
    return out;
}

// Call it with an engine running. The managers hang under one Managers object and the dialogs
// under one root on the canvas; what is not returned in Scene, such as the gift button, can still
// be found as a game object.
inline Scene BuildCardRoad() {
    using namespace platform;
    Scene s;
    InstallGameHooks();
    // Registered ahead of the managers, so that the assets are already in place when those are
    // built.
    CardDataFiles::RegisterAssets(AssetFiles::Folder());
    ConfigGameBattleSOExcel::RegisterAsset(AssetFiles::Folder());
    RegisterNotificationDialogPrefab();

    GameObject* managers = GameObject::Create("Managers");
    Transform& m = managers->transform();
    s.data = BuildDataManager(&m);
    // A raw view of the card manager that the data manager refers to; the next lines fill its
    // picture tables directly.
    s.cards = s.data->cardData.get();
    s.cards->iconItemPack = Pictures("Cards/PackIcon/", kCardRarityCount);
    s.cards->iconItemPackSpecial = Pictures("Cards/PackIconSpecial/", kCardRarityCount);
    s.cards->bgItemPackSpecial = Pictures("Cards/PackBackgroundSpecial/", kCardRarityCount);
    s.cards->bgRarityCardUnlock = Pictures("Cards/CardBackground/", kCardRarityCount);
    s.cards->bgRarityPackCard = Pictures("Cards/PackCardBack/", kCardRarityCount);
    s.cards->iconClass = Pictures("Cards/Class/", 12, false);
    GameObject::Create("GameManager", &m)->AddComponent<GameManager>();
    // hud is kept in a local, like modes and flights below, because the dialogs, camera and canvas
    // it must be linked to don't exist yet.
    auto* hud = GameObject::Create("HUDManager", &m)->AddComponent<HUDManager>();
    GameObject::Create("TutorialManager", &m)->AddComponent<TutorialManager>();
    BuildAudioManager(&m);
    BuildDataMiniGameManager(&m);
    auto* modes =
        GameObject::Create("GameCollectionManager", &m)->AddComponent<GameCollectionManager>();
    GameObject::Create("Tweener", &m)->AddComponent<Brask::Tweener>();
    auto* flights =
        GameObject::Create("ImageMoveAnimationUI", &m)->AddComponent<ImageMoveAnimationUI>();

    s.rig = BuildCameraRig();
    // Needs the rig from the line above; modes gets the camera's game object, not the camera
    // component.
    modes->cameraMain = &s.rig.controller->_camera->gameObject();
    s.homeModel = GameObject::Create("HomeModel");
    s.homeModel->AddComponent<MeshRenderer>()->mesh = "HomeTable";
    // Switched off before the shelf is built beneath it, so the shelf is not active in the
    // hierarchy until the model is shown.
    s.homeModel->SetActive(false);
    modes->homeModel = s.homeModel;
    s.shelf = BuildCollectionShelf(&s.homeModel->transform(), nullptr, nullptr);
    s.manager = BuildCardManager(&m);

    s.canvas = CreateUIObject<Canvas>("Canvas");
    RectTransform* root = CreateUIObject("Dialogs", &s.canvas->transform());
    root->Stretch();
    s.dialogs = s.canvas->gameObject().AddComponent<Brask::DialogManager>();
    s.dialogs->canvas = &s.canvas->transform();
    // The same root is passed to the dialog builders below, so the manager's parent for dialogs
    // and their real parent agree.
    s.dialogs->parrentAllDialog = root;
    s.home = BuildHomeUI(*root);
    s.opening = BuildIngameCardBoxDialog(*root);
    s.store = BuildCardStoreDialog(*root);
    s.hub = BuildMiniGameDialog(*root);
    s.gold = BuildGoldUI(*root);
    s.gem = BuildGemUI(*root);
    BuildGiftBoxBtnCtrl(*root);
    // Must follow the builders: a dialog added under the root later would not be there to be
    // collected.
    s.dialogs->GetAllDialogsForChild();
    hud->Dialog = s.dialogs;
    flights->canvas = s.canvas;
    // The order fixes the positions in iconClones: the coin is entry 0 and the gem entry 1.
    for (const char* name : {"CoinIcon", "GemIcon"}) {
        auto* icon = CreateUIObject<Image>(name, &s.canvas->transform());
        icon->rectTransform()->SetSizeDelta({70, 70});
        // The icons lie on the canvas with the dialogs, so they must not catch taps meant for what
        // is beneath them.
        icon->SetRaycastTarget(false);
        // Hidden at the start, so neither icon is visible merely because the scene was built.
        icon->gameObject().SetActive(false);
        flights->iconClones.emplace_back(&icon->gameObject());
    }
    return s;
}

}  // namespace cardroad
