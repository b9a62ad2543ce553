#pragma once

#include "shell/IGameState.h"
#include "platform/core/Component.h"

// Modes named after three of the mini-games that nothing creates (the hub launches those games
// through their own controllers). Every operation does nothing and runs no callback.
class IdleMode : public platform::Behaviour, public IGameState {
public:
    void Init(Action = nullptr) override {}
    void StartGame(Action = nullptr) override {}
    void EndGame(Action = nullptr) override {}
    void Destroyed(Action = nullptr) override {}
    void OnShowTut() override {}
};

class JigsawPuzzles : public IdleMode {};
class MatchPair : public IdleMode {};
class SortPuzzle : public IdleMode {};
