#pragma once

#include <functional>
#include <vector>

#include "platform/core/Transform.h"
#include "shell/CameraManager.h"

class CardDataManager;
class CardManager;
class DataManager;
class FillCardCtrl;
class GameBattleManager;
namespace Brask {
class DialogManager;
}
namespace platform {
class Canvas;
class GameObject;
}  // namespace platform

namespace tallyfold {

// A dialog's prefab function: builds the dialog, hidden, as a child of the dialog root.
using DialogBuilder = std::function<void(platform::Transform& dialogRoot)>;

// The game scene's dialogs in authored order: the registry's order and the drawing order
// (later ones in front). Full screens first, then the HUD counters, then the popups. A new
// dialog is a prefab function next to its class and one entry in this list (GameScene.cpp).
const std::vector<DialogBuilder>& GameSceneDialogs();

// What the game scene is made of, for code that drives it from outside (tests, benchmarks).
struct GameSceneParts {
    DataManager* data = nullptr;
    CardDataManager* cards = nullptr;
    CardManager* cardManager = nullptr;
    GameBattleManager* battleManager = nullptr;
    CameraRig rig;
    platform::GameObject* homeModel = nullptr;
    FillCardCtrl* shelf = nullptr;
    platform::Canvas* canvas = nullptr;
    Brask::DialogManager* dialogs = nullptr;
};

// The designer tables and templates the game scene reads (the card tables, the battle table,
// the toast's template), registered for the current engine, from AssetFiles::Folder().
void RegisterGameSceneAssets();

// The game scene (build index 1), in this order: the managers (the player-data root with the
// card service and its picture tables, the game manager, the HUD manager, the tutorial flags, the
// frame-rate target, audio, the mode host with the mini-game progress, the kit's tween runner and
// the reward-icon animator), the camera rig with its spawn points, the 3D home model with the
// shelf, and the canvas "Canvas" whose dialog root "Dialogs" holds every dialog of
// GameSceneDialogs(), registered in the dialog registry on the canvas. The reward-icon animator
// flies its icons over that canvas.
GameSceneParts BuildGameScene();

}  // namespace tallyfold
