#pragma once

// The program's game scene in the current engine, built by the program's own builder, with
// handles on the parts tests drive. The preference store, the save store and (for the
// analytics) the services must be set up first; the designer data is read from
// AssetFiles::Folder(). The headers of the scene's managers come with it.

#include "app/GameScene.h"
#include "battle/GameBattleManager.h"
#include "battle/VFXManager.h"
#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/FillCardCtrl.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/AssetFiles.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/GameHooks.h"
#include "home/HUDManager.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GoldUI.h"
#include "shell/TutorialManager.h"
#include "ui/ImageMoveAnimationUI.h"
#include "ui/Tweener.h"

namespace testkit {

struct GameScene {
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
    GameBattleManager* battleManager = nullptr;
    VFXManager* vfx = nullptr;
};

// Registers the scene's designer tables and builds it as the program's scene loader does.
inline GameScene BuildGameScene() {
    tallyfold::RegisterGameSceneAssets();
    const tallyfold::GameSceneParts parts = tallyfold::BuildGameScene();
    GameScene s;
    s.data = parts.data;
    s.cards = parts.cards;
    s.dialogs = parts.dialogs;
    s.canvas = parts.canvas;
    s.home = parts.dialogs->GetDialog<HomeUI>();
    s.store = parts.dialogs->GetDialog<CardStoreDialog>();
    s.opening = parts.dialogs->GetDialog<IngameCardBoxDialog>();
    s.hub = parts.dialogs->GetDialog<MiniGameDialog>();
    s.gold = parts.dialogs->GetDialog<GoldUI>();
    s.gem = parts.dialogs->GetDialog<GemUI>();
    s.manager = parts.cardManager;
    s.shelf = parts.shelf;
    s.rig = parts.rig;
    s.homeModel = parts.homeModel;
    s.battleManager = parts.battleManager;
    s.vfx = platform::FindObjectOfType<VFXManager>();
    return s;
}

}  // namespace testkit
