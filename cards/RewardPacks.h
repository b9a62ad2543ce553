#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "data/ECardRarity.h"
#include "platform/storage/Json.h"

// Packs of one rarity owed one after another.
struct OwedPackRun {
    int rarityPack = 0;
    int packs = 0;

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"rarityPack", &OwedPackRun::rarityPack},
                   platform::JsonField{"packs", &OwedPackRun::packs}};

    bool operator==(const OwedPackRun&) const = default;
};

// The packs of claimed purchase rewards that are still to be opened: a claim opens one pack
// and chains the others one after another, in the order of its rewards, each reward's packs
// of its own rarity. What is owed is kept in the preference store from the claim on,
// shrinking in the same commit that records each pack's cards, so a run that stops during the
// chain opens the packs still owed at the next start.
//
// Stored as {rarityPack, packs} while a single run is owed; with more runs, `runs` lists them
// in order and `rarityPack` and `packs` still give the next pack's rarity and the count in all.
struct OwedRewardPacks {
    int rarityPack = 0;             // of the next pack
    int packs = 0;                  // packs whose cards are not recorded yet, in all
    std::vector<OwedPackRun> runs;  // in opening order; never empty once read

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"rarityPack", &OwedRewardPacks::rarityPack},
                   platform::JsonField{"packs", &OwedRewardPacks::packs},
                   platform::JsonField{"runs", &OwedRewardPacks::runs}};
};

class RewardPacks {
public:
    static constexpr const char* kOwedKey = "card_reward_packs_owed";
    // More than any reward owes: a run with a larger stored count is taken as damaged.
    static constexpr int kMostOwed = 64;

    // Stores what is owed, or clears the record when nothing is (runs of 0 packs or less are
    // left out). Durable when it returns (or with the caller's transaction).
    static void Remember(const std::vector<OwedPackRun>& runs);
    static void Remember(ECardRarity rarity, int packs);
    // None when nothing is owed; a stored value that does not read exactly, names no pack or
    // does not add up is kept aside in the store (named at every start) and counts as none.
    static std::optional<OwedRewardPacks> Owed();
    static void Forget();
    // Something is stored under the record's key (readable or not).
    static bool HasMark();
};
