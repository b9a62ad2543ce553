#pragma once

#include "shell/IGameState.h"
#include "platform/core/Component.h"

// Stands at the resource path of a mini-game that is not in the game yet: launched, it says
// so in a toast, takes the player back to the hub and removes itself. No round is counted.
class UnbuiltMode : public platform::Behaviour, public IGameState {
public:
    static constexpr const char* kMessage = "This mini game is coming soon!";

    void Init(Action onInit = nullptr) override;
    void StartGame(Action onStart = nullptr) override;
    void EndGame(Action = nullptr) override {}
    void Destroyed(Action onDestroy = nullptr) override;
    void OnShowTut() override {}

private:
    void BackToHub();
};
