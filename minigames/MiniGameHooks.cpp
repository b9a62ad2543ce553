/*
 * Looks the hooks up per engine and skips an unset one, since calling an empty std::function
 * throws.
 */
#include "minigames/MiniGameHooks.h"

#include "platform/core/Engine.h"

MiniGameHooks& MiniGameHooks::Current() {
    return platform::Engine::Current().Extension<MiniGameHooks>();
}

void MiniGameHooks::ShowRewardScreen() {
    auto& hooks = Current();
    if (hooks.showRewardScreen) hooks.showRewardScreen();
}
