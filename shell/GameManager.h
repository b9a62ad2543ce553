#pragma once

#include <string>

#include "framework/kit/SingletonMono.h"
#include "shell/EGameState.h"

// The game scene's start-up: stores the device's country code once per installation, then on
// its first frame starts the main music and the HUD (which picks the first screen).
class GameManager : public Brask::SingletonMono<GameManager> {
public:
    // Stored when the device names no region.
    static constexpr const char* kFallbackCountryCode = "us";

    EGameState gameState = EGameState::MainMenu;
    EGameState currentGameState = EGameState::MainMenu;
    // True while the card flow (store, pack opening) was entered from the home screen.
    bool isBackHome = true;
    int level = 1;  // nothing reads it

    // Stores GetCountryCode() while the stored country code is empty.
    void Awake() override;
    // The main music (its volume argument has no effect), then HUDManager::Init().
    void Start() override;

    // The device region's two-letter code in lower case; "us" when the device names none.
    static std::string GetCountryCode();

    void ChangeState(EGameState state);
    EGameState GetGameState() const { return gameState; }
};
