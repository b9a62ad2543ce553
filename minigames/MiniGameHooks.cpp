#include "minigames/MiniGameHooks.h"

#include "platform/core/Engine.h"
#include "platform/storage/PlayerPrefs.h"

MiniGameHooks& MiniGameHooks::Current() {
    return platform::Engine::Current().Extension<MiniGameHooks>();
}

int MiniGameHooks::CurrentPackRow() {
    auto& hooks = Current();
    if (hooks.currentPackRow) return hooks.currentPackRow();
    return platform::PlayerPrefs::GetInt("SaveCurrentPackCardUnlock", 0);
}

void MiniGameHooks::ShowRewardScreen() {
    auto& hooks = Current();
    if (hooks.showRewardScreen) hooks.showRewardScreen();
}
