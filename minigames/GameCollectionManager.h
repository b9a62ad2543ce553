#pragma once

#include <string>
#include <typeinfo>

#include "framework/kit/SingletonMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "shell/IGameState.h"

// Hosts the playable modes of the game scene: copies a mode's template from its resource path,
// keeps the copy's controller as the current mode and forwards start, end and destroy to it.
// The current mode reads as none once its object is destroyed. The key "0" ends the running
// mode (a debug control).
class GameCollectionManager : public Brask::SingletonMono<GameCollectionManager> {
public:
    platform::Ref<IGameState> currentGame;          // not an owner
    platform::Ref<platform::GameObject> homeModel;  // the 3D home table with the shelf
    platform::Ref<platform::GameObject> cameraMain;

    // The created mode as a T, or none when nothing was created. A created mode that is not a
    // T is a data error: std::bad_cast.
    template <class T>
    static T* Create(const std::string& pathLoad) {
        IGameState* game = Instance()->CreateMinigame(pathLoad);
        return game ? As<T>(game) : nullptr;
    }
    // Logs "Path not found" and returns none when no template is there; neither initialises
    // nor starts the mode.
    IGameState* CreateMinigame(const std::string& pathLoad);

    // The current mode as a T (none when there is none); std::bad_cast when it is not a T.
    template <class T>
    static T* GetGame() {
        IGameState* game = Instance()->currentGame.get();
        return game ? As<T>(game) : nullptr;
    }
    // The current mode's run-time type is exactly T.
    template <class T>
    bool IsGame() const {
        IGameState* game = currentGame.get();
        return game && typeid(*game) == typeid(T);
    }
    template <class T>
    void Destroy() {
        if (IsGame<T>())
            Destroyed();
        else
            platform::Debug::Log("Game not found");
    }

    void StartGame();
    // Ends the current mode, then shows the reward screen with every other dialog hidden;
    // without a current mode, or once its round is over, nothing happens. A battle is only
    // ended (as a loss while it is still on): it shows its own result screens.
    void EndGame();
    // A mini-game round (card game or runner) that has ended; false for every other mode.
    static bool RoundOver(const IGameState& game);
    void Destroyed();
    void LoseGame() {}
    void Init() {}

    // Registers the mini-games' templates.
    void Awake() override;
    void Update() override;

private:
    template <class T>
    static T* As(IGameState* game) {
        if (T* t = dynamic_cast<T*>(game)) return t;
        throw std::bad_cast();
    }
};
