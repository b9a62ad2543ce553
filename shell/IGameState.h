#pragma once

#include <functional>

// A playable mode (the battle or a mini-game): the controller on the root object of its
// template. Every callback is optional.
class IGameState {
public:
    using Action = std::function<void()>;

    virtual ~IGameState() = default;

    // Prepares the mode and calls onInit when given.
    virtual void Init(Action onInit = nullptr) = 0;
    virtual void StartGame(Action onStart = nullptr) = 0;
    // The mini-games take a given callback as a skipped round and none as a won round.
    virtual void EndGame(Action onEndGame = nullptr) = 0;
    // Removes the mode's scene object.
    virtual void Destroyed(Action onDestroy = nullptr) = 0;
    virtual void OnShowTut() = 0;
};
