#pragma once

#include <functional>

// What the mini-game host and progress ask of other subsystems whose classes are not built
// yet. One set per engine.
struct MiniGameHooks {
    // The highest open card-store row (0 to 5); by default the stored value the card
    // catalogue keeps under "SaveCurrentPackCardUnlock".
    std::function<int()> currentPackRow;
    // Opens the mini-game reward screen with every other dialog hidden, leaving its amount
    // and stars as they are.
    std::function<void()> showRewardScreen;

    static MiniGameHooks& Current();

    static int CurrentPackRow();
    static void ShowRewardScreen();
};
