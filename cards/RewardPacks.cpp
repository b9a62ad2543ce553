#include "cards/RewardPacks.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

void RewardPacks::Remember(const std::vector<OwedPackRun>& runs) {
    OwedRewardPacks owed;
    for (const OwedPackRun& run : runs)
        if (run.packs > 0) {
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
    if (!PlayerPrefs::HasKey(kOwedKey)) return std::nullopt;
    auto parsed = platform::FromJson<OwedRewardPacks>(PlayerPrefs::GetString(kOwedKey), kOwedKey);
    if (!parsed) {
        platform::Debug::LogWarning("RewardPacks: the packs owed cannot be read (" +
                                    parsed.Error() + "); they are dropped");
        return std::nullopt;
    }
    OwedRewardPacks owed = std::move(parsed).Value();
    // A single run is stored without the list.
    if (owed.runs.empty()) owed.runs.push_back({owed.rarityPack, owed.packs});
    owed.packs = 0;
    for (const OwedPackRun& run : owed.runs) {
        if (run.rarityPack < 0 || run.rarityPack >= kCardRarityCount || run.packs <= 0 ||
            run.packs > kMostOwed) {
            platform::Debug::LogWarning("RewardPacks: the packs owed name no pack (rarity " +
                                        std::to_string(run.rarityPack) + ", " +
                                        std::to_string(run.packs) + " packs); they are dropped");
            return std::nullopt;
        }
        owed.packs += run.packs;
    }
    owed.rarityPack = owed.runs.front().rarityPack;
    return owed;
}

void RewardPacks::Forget() {
    PlayerPrefs::DeleteKey(kOwedKey);
}

bool RewardPacks::HasMark() {
    return PlayerPrefs::HasKey(kOwedKey);
}
