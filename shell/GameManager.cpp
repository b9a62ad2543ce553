/*
 * Prepares the country code in Awake, ahead of the music and HUD that Start sets going, and holds
 * the game state.
 */
#include "shell/GameManager.h"

#include "data/MyRankData.h"
#include "framework/kit/Hooks.h"
#include "platform/services/Services.h"
#include "shell/AudioManager.h"
#include "shell/HomeHooks.h"

void GameManager::Awake() {
    if (MyRankData::countryCode().empty()) MyRankData::SetCountryCode(GetCountryCode());
}

void GameManager::Start() {
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic.get(), 0.5f);
    Brask::RunHook(HomeHooks::Current().startHud);
}

std::string GameManager::GetCountryCode() {
    std::optional<std::string> region = platform::Services::Device().region();
    // A region that is not exactly two characters long gets the fallback as well.
    if (!region || region->size() != 2) return kFallbackCountryCode;
    std::string code = *region;
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}

void GameManager::ChangeState(EGameState state) {
    // Both state fields are written together below, so comparing one of them is enough while
    // ChangeState is the only writer.
    if (state == currentGameState) return;
    gameState = state;
    currentGameState = state;
}
