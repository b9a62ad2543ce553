#pragma once

#include "platform/core/Transform.h"

// The gold and gem counters (GoldUI, GemUI) as the quest and gift-box rewards use them. An add
// goes through the registered counter, which stores the balance at once and animates its
// label; without a registered counter the balance is stored through ResData alone (clamped at
// 0, as the counter does).
struct HudCounters {
    // The counter shown over the other dialogs.
    static void ShowGold();
    static void ShowGem();
    // Adds through the counter after `delay` seconds.
    static void AddGold(int amount, float delay);
    static void AddGem(int amount, float delay);
    // Amounts stored at once, with no counter (clamped at 0).
    static void StoreGold(int amount);
    static void StoreGem(int amount);
    // Amounts already stored, counted up on the counter (nothing without it).
    static void ShowGoldAdded(int amount, float delay);
    static void ShowGemAdded(int amount, float delay);
    // The counter's icon, where flying rewards land; null without the counter.
    static platform::Transform* GoldIcon();
    static platform::Transform* GemIcon();
};
