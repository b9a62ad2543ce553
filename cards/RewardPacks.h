#pragma once

#include <optional>
#include <tuple>

#include "data/ECardRarity.h"
#include "platform/storage/Json.h"

// The packs of a claimed purchase reward that are still to be opened: the reward opens one
// pack at the claim and chains the others one after another. The count is kept in the
// preference store from the claim on, shrinking in the same commit that records each pack's
// cards, so a run that stops during the chain opens the packs still owed at the next start.
struct OwedRewardPacks {
    int rarityPack = 0;
    int packs = 0;  // packs whose cards are not recorded yet

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"rarityPack", &OwedRewardPacks::rarityPack},
                   platform::JsonField{"packs", &OwedRewardPacks::packs}};
};

class RewardPacks {
public:
    static constexpr const char* kOwedKey = "card_reward_packs_owed";
    // More than any claim owes: a larger stored count is taken as damaged.
    static constexpr int kMostOwed = 64;

    // Stores what is owed, or clears the record when `packs` is 0 or less. Durable when it
    // returns (or with the caller's transaction).
    static void Remember(ECardRarity rarity, int packs);
    // None when nothing is owed; a stored value that cannot be read or names no pack is
    // reported once and counts as none.
    static std::optional<OwedRewardPacks> Owed();
    static void Forget();
    // Something is stored under the record's key (readable or not).
    static bool HasMark();
};
