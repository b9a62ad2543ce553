#pragma once

#include "platform/core/Component.h"

// The two currencies, gold (soft) and gems (hard), with the totals spent of each, read from and
// written to the preference store at every access. A balance write mirrors the new values to
// the analytics user properties "soft"/"soft_consumed" and "hard"/"hard_consumed" (these reach
// analytics only once it has started). Writes are not clamped; an amount below zero found in
// the store when the component wakes is kept aside and reads as the default (10 gold, else 0).
class ResData : public platform::Behaviour {
public:
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kGoldConsumed = "GoldConsumed";
    static constexpr const char* kGem = "Gem";
    static constexpr const char* kGemConsumed = "GemConsumed";

    void Awake() override;

    int Gold() const;
    // When v is below the balance, the spent total rises by the difference and "soft_consumed"
    // is set to it; then "soft" is set to v; then v is stored.
    void SetGold(int v);
    int GoldConsumed() const;
    void SetGoldConsumed(int v);

    int Gem() const;
    // As SetGold, with "hard_consumed" and "hard".
    void SetGem(int v);
    int GemConsumed() const;
    void SetGemConsumed(int v);
};
