/*
 * Keeps the record of bought card packs, one saved list per theme, and moves the player on as
 * packs are bought. AddCardBoughtItemShop drives this: it extends the list in memory and saves it,
 * then the Check methods read the saved list back to see whether a rarity row or the collection is
 * complete. A complete collection selects the next theme and runs Init again to load its list. The
 * catalogue of packs on offer is built apart from this.
 */
#include "data/CardDataManager.h"

#include <algorithm>

#include "framework/kit/CustomDebug.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

using Brask::Save::PlayerPrefsUtils;

namespace {

constexpr int kPacksPerRow = 10;
constexpr int kPacksPerCollection = 60;
constexpr int kLastRow = 5;
constexpr int kLastTheme = 1;

}  // namespace

std::string CardDataManager::BoughtListKey(int theme) {
    return C_SaveListDataItemPacks + std::to_string(theme);
}

// The theme that picks the list comes from the player counters, so these must be set before the
// call, as DataManager::Awake does.
void CardDataManager::Init() {
    saveListDataItemPacks = GetListCardBoughtItemShop();
    SetcurrTheme(Counters().ThemeSelected());
}

std::vector<ItemPackShopData> CardDataManager::GetListCardBoughtItemShop() const {
    return PlayerPrefsUtils::GetList<ItemPackShopData>(BoughtListKey(Counters().ThemeSelected()));
}

void CardDataManager::SaveListCardBoughtItemShop(const std::vector<ItemPackShopData>& list) {
    PlayerPrefsUtils::SetList(BoughtListKey(Counters().ThemeSelected()), list);
}

void CardDataManager::AddCardBoughtItemShop(const ItemPackShopData& item) {
    bool recorded =
        std::any_of(saveListDataItemPacks.begin(), saveListDataItemPacks.end(),
                    [&](const ItemPackShopData& bought) { return bought.IsSameObject(item); });
    if (recorded) return;
    // Taken before the theme can advance below, so it keeps the theme the pack was bought in.
    lastBoughtTheme_ = Counters().ThemeSelected();
    saveListDataItemPacks.push_back(item);
    // The save must come before the checks, since they count packs in the stored list and not in
    // saveListDataItemPacks.
    SaveListCardBoughtItemShop(saveListDataItemPacks);

    if (!CheckBuyAllCardECardRarity(item.rarityCard)) return;
    // Finishing a row raises the unlock value by one up to 5: from 4 it goes to 5, and from 5 it
    // stays.
    if (SaveCurrentPackCardUnlock() <= kLastRow - 1)
        SetSaveCurrentPackCardUnlock(SaveCurrentPackCardUnlock() + 1);
    Brask::CustomDebug::Log("BuyAllCardECardRarity");

    if (!CheckBuyAllPackCard()) return;
    SetSaveCurrentPackCardUnlock(0);
    // Theme 0 moves on to 1, while 1 stays at 1, so Init then reloads the same list.
    Counters().SetThemeSelected(std::clamp(Counters().ThemeSelected() + 1, 0, kLastTheme));
    Init();
    Brask::CustomDebug::Log("BuyAllCards");
}

bool CardDataManager::CheckBuyAllCardECardRarity(ECardRarity rarity) const {
    std::vector<ItemPackShopData> bought = GetListCardBoughtItemShop();
    auto count = std::count_if(bought.begin(), bought.end(), [&](const ItemPackShopData& pack) {
        return pack.rarityCard == rarity;
    });
    return count > kPacksPerRow - 1;
}

bool CardDataManager::CheckBuyAllPackCard() const {
    return static_cast<int>(GetListCardBoughtItemShop().size()) >= kPacksPerCollection;
}

std::optional<ItemPackShopData> CardDataManager::GetCardBoughtItemShop(ECardRarity rarity,
                                                                       int id) const {
    for (ItemPackShopData& pack : GetListCardBoughtItemShop())
        if (pack.rarityCard == rarity && pack.ID == id) return pack;
    return std::nullopt;
}

int CardDataManager::SaveCurrentPackCardUnlock() const {
    return platform::PlayerPrefs::GetInt(kSaveCurrentPackCardUnlockKey, 0);
}

void CardDataManager::SetSaveCurrentPackCardUnlock(int value) {
    platform::PlayerPrefs::SetInt(kSaveCurrentPackCardUnlockKey, value);
}

int CardDataManager::GetPrice(ECardRarity rarity) {
    switch (rarity) {
        case ECardRarity::Common:
            return 10;
        case ECardRarity::Rare:
            return 15;
        case ECardRarity::Unique:
            return 22;
        case ECardRarity::Epic:
            return 27;
        case ECardRarity::Legendary:
            return 35;
        case ECardRarity::Ultimate:
            return 40;
    }
    return 0;
}

std::vector<ItemPackShopData> CardDataManager::GetItemPackShopList(ECardRarity rarity) {
    std::vector<ItemPackShopData> row(kPacksPerRow);
    for (int id = 0; id < kPacksPerRow; ++id)
        row[static_cast<size_t>(id)].SetData(id == 0, id, rarity, 1, GetPrice(rarity));
    return row;
}

void CardDataManager::LoadDataItemPackShop() {
    // Emptied first so that loading again still leaves one catalogue.
    dataItemPack.clear();
    DataItemPack& catalogue = dataItemPack.emplace_back();
    for (int r = 0; r < kCardRarityCount; ++r) {
        auto rarity = static_cast<ECardRarity>(r);
        std::vector<ItemPackShopData> packs = GetItemPackShopList(rarity);
        // Row gives null outside Common to Ultimate and holds ten packs, so the loop must stay
        // within those rarities and kPacksPerRow must not exceed ten.
        std::copy(packs.begin(), packs.end(), catalogue.Row(rarity)->begin());
    }
    platform::Debug::Log("dataItemPack " + std::to_string(dataItemPack.size()));
}
