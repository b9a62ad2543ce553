#include "cards/RewardPacks.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

void RewardPacks::Remember(ECardRarity rarity, int packs) {
    if (packs <= 0) {
        Forget();
        return;
    }
    PlayerPrefs::SetString(kOwedKey,
                           platform::ToJson(OwedRewardPacks{static_cast<int>(rarity), packs}));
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
    if (owed.rarityPack < 0 || owed.rarityPack >= kCardRarityCount || owed.packs <= 0 ||
        owed.packs > kMostOwed) {
        platform::Debug::LogWarning("RewardPacks: the packs owed name no pack (rarity " +
                                    std::to_string(owed.rarityPack) + ", " +
                                    std::to_string(owed.packs) + " packs); they are dropped");
        return std::nullopt;
    }
    return owed;
}

void RewardPacks::Forget() {
    PlayerPrefs::DeleteKey(kOwedKey);
}

bool RewardPacks::HasMark() {
    return PlayerPrefs::HasKey(kOwedKey);
}
