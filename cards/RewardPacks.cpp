/*
 * Turns the list of owed packs into one JSON string in the preference store and back again. Each
 * Remember call replaces the whole record under the shared key, and Owed rebuilds the run list and
 * cross-checks it before handing it on.
 */
#include "cards/RewardPacks.h"

#include <string>

#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

void RewardPacks::Remember(const std::vector<OwedPackRun>& runs) {
    OwedRewardPacks owed;
    for (const OwedPackRun& run : runs)
        if (run.packs > 0) {
            // Runs (1, 2), (4, 0) and (3, 1) keep the first and last, giving a total of 3 packs
            // and a next rarity of 1.
            owed.runs.push_back(run);
            owed.packs += run.packs;
        }
    if (owed.runs.empty()) {
        Forget();
        return;
    }
    owed.rarityPack = owed.runs.front().rarityPack;
    PlayerPrefs::SetString(kOwedKey, owed.runs.size() == 1 ? platform::ToJson(owed.runs.front())
                                                           : platform::ToJson(owed));
}

void RewardPacks::Remember(ECardRarity rarity, int packs) {
    Remember({OwedPackRun{static_cast<int>(rarity), packs}});
}

std::optional<OwedRewardPacks> RewardPacks::Owed() {
    // The run list is not among the names passed here, because a single run is stored without it.
    std::optional<OwedRewardPacks> owed = Brask::Save::PlayerPrefsUtils::GetRecord<OwedRewardPacks>(
        kOwedKey, "the packs owed", {"rarityPack", "packs"});
    if (!owed) return std::nullopt;
    // A single run is stored without the list.
    if (owed->runs.empty()) owed->runs.push_back({owed->rarityPack, owed->packs});
    int packs = 0;
    for (const OwedPackRun& run : owed->runs) {
        // The limit holds for each run on its own, not for the sum, and one bad run rejects the
        // whole record.
        if (run.rarityPack < 0 || run.rarityPack >= kCardRarityCount || run.packs <= 0 ||
            run.packs > kMostOwed) {
            PlayerPrefs::KeepAside(kOwedKey, "the packs owed name no pack (rarity " +
                                                 std::to_string(run.rarityPack) + ", " +
                                                 std::to_string(run.packs) + " packs)");
            return std::nullopt;
        }
        packs += run.packs;
    }
    // The stored count in all must agree with the runs.
    if (packs != owed->packs) {
        PlayerPrefs::KeepAside(kOwedKey, "the packs owed add up to " + std::to_string(packs) +
                                             ", not the " + std::to_string(owed->packs) +
                                             " stored");
        return std::nullopt;
    }
    // The first run decides the next rarity, whatever the stored outer field said.
    owed->rarityPack = owed->runs.front().rarityPack;
    return owed;
}

void RewardPacks::Forget() {
    PlayerPrefs::DeleteKey(kOwedKey);
}

bool RewardPacks::HasMark() {
    return PlayerPrefs::HasKey(kOwedKey);
}
