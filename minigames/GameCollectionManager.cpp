#include "minigames/GameCollectionManager.h"

#include "framework/kit/dialog/DialogManager.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"

IGameState* GameCollectionManager::CreateMinigame(const std::string& pathLoad) {
    platform::GameObject* prefab = platform::Resources::Load<platform::GameObject>(pathLoad);
    if (!prefab) {
        platform::Debug::Log("Path not found");
        return nullptr;
    }
    platform::GameObject* copy = platform::Instantiate(*prefab);
    currentGame = copy ? copy->GetComponent<IGameState>() : nullptr;
    return currentGame.get();
}

void GameCollectionManager::StartGame() {
    if (IGameState* game = currentGame.get()) game->StartGame(nullptr);
}

void GameCollectionManager::EndGame() {
    IGameState* game = currentGame.get();
    // With no mode (a round already over and gone) there is nothing to end or to show again.
    if (!game) return;
    // Nor for a round that has ended and waits for its own result screen.
    if (auto* round = dynamic_cast<BaseMiniGame*>(game); round && round->RoundEnded()) return;
    game->EndGame(nullptr);
    Brask::DialogManager::Show<RewardMiniGameDialog>(true);
}

void GameCollectionManager::Destroyed() {
    if (IGameState* game = currentGame.get()) game->Destroyed(nullptr);
}

void GameCollectionManager::Awake() {
    MiniGameTemplates::Register();
}

void GameCollectionManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha0)) EndGame();
}
