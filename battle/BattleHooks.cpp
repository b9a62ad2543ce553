/*
 * Keeps one set of hooks per engine as an engine extension, and pairs each hook's name with
 * whether it is set for UnsetHooks.
 */
#include "battle/BattleHooks.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"

BattleHooks& BattleHooks::Current() {
    return platform::Engine::Current().Extension<BattleHooks>();
}

std::vector<std::string_view> BattleHooks::Unset() const {
    return Brask::UnsetHooks({{"createMode", bool(createMode)},
                              {"setMatchCanvas", bool(setMatchCanvas)},
                              {"showHandPVPTutorial", bool(showHandPVPTutorial)}});
}
