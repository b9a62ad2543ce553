#include "minigames/GameCollectionManager.h"

#include "battle/GameBattle.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/runner/CardEvolution.h"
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

bool GameCollectionManager::RoundOver(const IGameState& game) {
    if (auto* round = dynamic_cast<const BaseMiniGame*>(&game)) return round->RoundEnded();
    if (auto* runner = dynamic_cast<const CardEvolution*>(&game)) return runner->ended();
    return false;
}

void GameCollectionManager::EndGame() {
    IGameState* game = currentGame.get();
    // With no mode (a round already over and gone) there is nothing to end or to show again.
    if (!game) return;
    // A battle has result screens of its own: a match still on ends as its own end does (a
    // loss), one already decided stays as it is with its screen and its one claim.
    if (auto* battle = dynamic_cast<GameBattle*>(game)) {
        battle->EndGame(nullptr);
        return;
    }
    // Nor for a round that has ended and waits for its own result screen.
    if (RoundOver(*game)) return;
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
