/*
 * Picks a link from the current engine's set by pointer to member, as in
 * Run(&HomeScreenLinks::showGiftButton).
 */
#include "shell/HomeScreenLinks.h"

#include "platform/core/Engine.h"

HomeScreenLinks& HomeScreenLinks::Current() {
    return platform::Engine::Current().Extension<HomeScreenLinks>();
}

void HomeScreenLinks::Run(const std::function<void()> HomeScreenLinks::*link) {
    const std::function<void()>& fn = Current().*link;
    if (fn) fn();
}
