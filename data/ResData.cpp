#include "data/ResData.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"

namespace {

// The spent total after a drop from `balance` to `v`, held at the largest int rather than
// wrapping around.
int RaisedTotal(int total, int balance, int v) {
    std::int64_t sum = static_cast<std::int64_t>(total) + (static_cast<std::int64_t>(balance) - v);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

}  // namespace

using platform::PlayerPrefs;

void ResData::Awake() {
    // Stored by an earlier run, an amount below zero cannot be one (a spend past zero is
    // clamped in the same step).
    for (const char* key : {kGold, kGoldConsumed, kGem, kGemConsumed})
        if (PlayerPrefs::GetInt(key, 0) < 0) PlayerPrefs::KeepAside(key, "an amount below zero");
}

int ResData::Gold() const {
    return PlayerPrefs::GetInt(kGold, 10);
}

void ResData::SetGold(int v) {
    platform::StoreTransaction write;  // the balance with the spent total
    const int g = Gold();
    if (v < g) {
        SetGoldConsumed(RaisedTotal(GoldConsumed(), g, v));
        GameGlobalManager::SetFirebaseProperty(GameGlobalManager::SoftGoldConsumedProperty,
                                               std::to_string(GoldConsumed()));
    }
    GameGlobalManager::SetFirebaseProperty(GameGlobalManager::SoftGoldProperty, std::to_string(v));
    PlayerPrefs::SetInt(kGold, v);
}

int ResData::GoldConsumed() const {
    return PlayerPrefs::GetInt(kGoldConsumed, 0);
}

void ResData::SetGoldConsumed(int v) {
    PlayerPrefs::SetInt(kGoldConsumed, v);
}

int ResData::Gem() const {
    return PlayerPrefs::GetInt(kGem, 0);
}

void ResData::SetGem(int v) {
    platform::StoreTransaction write;
    const int g = Gem();
    if (v < g) {
        SetGemConsumed(RaisedTotal(GemConsumed(), g, v));
        GameGlobalManager::SetFirebaseProperty("hard_consumed", std::to_string(GemConsumed()));
    }
    GameGlobalManager::SetFirebaseProperty("hard", std::to_string(v));
    PlayerPrefs::SetInt(kGem, v);
}

int ResData::GemConsumed() const {
    return PlayerPrefs::GetInt(kGemConsumed, 0);
}

void ResData::SetGemConsumed(int v) {
    PlayerPrefs::SetInt(kGemConsumed, v);
}
