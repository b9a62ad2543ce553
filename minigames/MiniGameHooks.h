#pragma once

#include <functional>

// What the mini-game host asks of screens that are not built yet. One set per engine.
struct MiniGameHooks {
    // Opens the mini-game reward screen with every other dialog hidden, leaving its amount
    // and stars as they are.
    std::function<void()> showRewardScreen;

    static MiniGameHooks& Current();

    static void ShowRewardScreen();
};
