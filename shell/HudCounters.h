#pragma once

#include <functional>

#include "platform/core/Transform.h"

// The gold and gem counters of the HUD as the quest and gift-box rewards use them: bring a
// counter up, add through it (the balance is stored at once, clamped at 0; the label animates
// afterwards) and the icon the reward icons fly to. Per engine; the counters install their
// operations. Until they do, an add writes the balance through ResData of the player-data
// root, shows nothing and has no icon.
struct HudCounters {
    std::function<void()> showGold;
    std::function<void()> showGem;
    std::function<void(int amount, float delay)> addGold;
    std::function<void(int amount, float delay)> addGem;
    std::function<platform::Transform*()> goldIcon;
    std::function<platform::Transform*()> gemIcon;

    static HudCounters& Current();

    static void ShowGold();
    static void ShowGem();
    static void AddGold(int amount, float delay);
    static void AddGem(int amount, float delay);
    // Null when the counter is not there.
    static platform::Transform* GoldIcon();
    static platform::Transform* GemIcon();
};
