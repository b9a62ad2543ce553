/*
 * Answers queries on the card table: stats scaled for a rarity and star, card art, and lookups or
 * random picks of rows. The lookups go through Table(), so a missing table asset behaves like one
 * without rows: they give an empty record or null, while RandomCardWithRarity throws. Row pointers
 * and references handed out point into the asset's own vector and last only while that vector is
 * unchanged.
 */
#include "data/CardDataManager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/common/NumberParse.h"
#include "platform/core/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/world/PictureLibrary.h"

namespace {

// The counters as the player-data root stores them.
class StoredPlayerCounters final : public CardDataManager::PlayerCounters {
public:
    int ThemeSelected() const override { return platform::PlayerPrefs::GetInt("ThemeSelected", 0); }
    void SetThemeSelected(int value) override {
        platform::PlayerPrefs::SetInt("ThemeSelected", value);
    }
    int CountCardBought() const override {
        return platform::PlayerPrefs::GetInt("CountCardBought", 0);
    }
};

// The product rounded half to even and kept inside the integer range.
int RoundStat(float value) {
    // With the default rounding mode nearbyint sends ties to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4.
    double wide = std::nearbyint(static_cast<double>(value));
    // Written as a negated >= so that NaN, which fails every comparison, also ends here instead of
    // reaching the cast, where it would be undefined behaviour.
    if (!(wide >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(wide);
}

// Multiplies in two float steps, rarity first, and rounds once at the end; rounding in between
// could shift the result. A base of 100 at Rare with 3 stars gives 170, then 391.
int ScaleStat(int base, float rarityMultiplier, float starMultiplier) {
    float byRarity = static_cast<float>(base) * rarityMultiplier;
    float byStar = byRarity * starMultiplier;
    return RoundStat(byStar);
}

const std::vector<CardDataSO>& EmptyTable() {
    static const std::vector<CardDataSO> empty;
    return empty;
}

}  // namespace

// The fallback is one stateless instance shared by all managers, so it can be static. An injected
// object is not owned here and must outlive its use.
CardDataManager::PlayerCounters& CardDataManager::Counters() const {
    static StoredPlayerCounters stored;
    return counters_ ? *counters_ : stored;
}

// The fallback is a static vector, so the returned reference stays valid even when no table asset
// is set.
const std::vector<CardDataSO>& CardDataManager::Table() const {
    return dataCardStatsSO ? dataCardStatsSO->DataStatsBase : EmptyTable();
}

// Multiplies with the star factor, so an Ultimate card at 5 stars has 6.1 * 5.1, about 31.1 times
// its base stats. The default leaves the stats unscaled for Common and for values outside the
// enum.
float CardDataManager::GetRarityMultiplier(ECardRarity rarity) {
    switch (rarity) {
        case ECardRarity::Rare:
            return 1.7f;
        case ECardRarity::Unique:
            return 2.6f;
        case ECardRarity::Epic:
            return 3.7f;
        case ECardRarity::Legendary:
            return 4.9f;
        case ECardRarity::Ultimate:
            return 6.1f;
        default:
            return 1.0f;
    }
}

// Star 1 and values outside 1 to 5 fall to the default and leave the stats unscaled.
float CardDataManager::GetStarMultiplier(int star) {
    switch (star) {
        case 2:
            return 1.5f;
        case 3:
            return 2.3f;
        case 4:
            return 3.4f;
        case 5:
            return 5.1f;
        default:
            return 1.0f;
    }
}

CardDataSO CardDataManager::GetDataStats(int ID, ECardRarity CardRarity, int star) const {
    return GetDataStats(Table(), ID, CardRarity, star);
}

// Takes the first row whose ID text equals the number's decimal form, so 7 finds "7" but not "07".
// The rarity and star come from the caller, not the row, and ATK and HP are scaled from the row's
// values. The record is filled field by field, so a field added to CardDataSO is carried over only
// if it is copied here too.
CardDataSO CardDataManager::GetDataStats(const std::vector<CardDataSO>& table, int ID,
                                         ECardRarity CardRarity, int star) {
    float rarityMultiplier = GetRarityMultiplier(CardRarity);
    float starMultiplier = GetStarMultiplier(star);
    std::string id = std::to_string(ID);
    for (const CardDataSO& row : table) {
        if (row.ID != id) continue;
        CardDataSO stats;
        stats.ID = id;
        stats.NameID = row.NameID;
        stats.Class = row.Class;
        stats.NameCard = row.NameCard;
        stats.Description = row.Description;
        stats.TypeAttack = row.TypeAttack;
        stats.rareItem = row.rareItem;
        stats.shinyBadge = row.shinyBadge;
        stats.Rarity = static_cast<int>(CardRarity);
        stats.Star = star;
        stats.ATK = ScaleStat(row.ATK, rarityMultiplier, starMultiplier);
        stats.HP = ScaleStat(row.HP, rarityMultiplier, starMultiplier);
        return stats;
    }
    return CardDataSO{};
}

std::string CardDataManager::IconPath(const CardDataSO& card) {
    return "SO/CardIcons/" + ToString(static_cast<ECardClass>(card.Class)) + "/" + card.NameID;
}

// The rarity and star do not affect the picture, because the path uses just the class and NameID.
platform::Sprite* CardDataManager::GetIconCard(const std::string& id, ECardRarity rarity,
                                               int star) const {
    std::int32_t number = 0;
    CardDataSO stats;
    if (framework::NumberParse::Int32(id, number) == framework::NumberParse::Result::Ok)
        stats = GetDataStats(number, rarity, star);
    // An empty ID covers both failures: an id that did not parse, which left stats untouched, and
    // a number without a row.
    if (stats.ID.empty()) return nullptr;
    std::string path = IconPath(stats);
    // Registered resources come first, so they win over picture library art at the same path.
    if (platform::Sprite* art = platform::Resources::Load<platform::Sprite>(path)) return art;
    // Art given to the picture library counts; its placeholder is the card views' to show.
    if (platform::PictureLibrary::IsPlaceholder(path)) return nullptr;
    return platform::PictureLibrary::LoadSprite(path);
}

// Enum values and class numbers are used directly as indexes, so the order of each sprite table
// must match them. The sign is tested first because a negative index would turn into a huge
// size_t.
platform::Sprite* CardDataManager::SpriteAt(
    const std::vector<platform::Ref<platform::Sprite>>& table, int index) const {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

platform::Sprite* CardDataManager::GetIconClass(int classID) const {
    return SpriteAt(iconClass, classID);
}

platform::Sprite* CardDataManager::GetRarityIcon(ECardRarity rarity) const {
    return SpriteAt(iconClass, static_cast<int>(rarity));
}

platform::Sprite* CardDataManager::GetBGCard(ECardRarity rarity) const {
    return SpriteAt(bgRarityCard, static_cast<int>(rarity));
}

// The pointers refer to the rows in Table(), so changing that vector while they are held can leave
// them dangling.
std::vector<const CardDataSO*> CardDataManager::GetAllCardWithRariry(int rarity) const {
    std::vector<const CardDataSO*> rows;
    for (const CardDataSO& row : Table())
        if (row.Rarity == rarity) rows.push_back(&row);
    return rows;
}

const CardDataSO& CardDataManager::RandomCardWithRarity(int rarity, bool isBattle,
                                                        int themeSelect) const {
    std::vector<const CardDataSO*> rows = GetAllCardWithRariry(rarity);
    // Battle picks ignore the collection; otherwise themeCard must equal themeSelect, which uses
    // the table's own numbering.
    if (!isBattle)
        std::erase_if(rows, [&](const CardDataSO* row) { return row->themeCard != themeSelect; });
    // Must come before the draw, since an empty list has no valid index to pick.
    if (rows.empty()) throw std::logic_error("No cards available with the specified rarity.");
    int index = platform::Random::Range(0, static_cast<int>(rows.size()));
    // The local list holds only pointers, so this reference to a table row outlives it.
    return *rows[static_cast<size_t>(index)];
}

// Compares the ID as exact text and gives the first match, or null, which CardFromSlot relies on
// to detect a slot without a card.
const CardDataSO* CardDataManager::FindRow(const std::string& id) const {
    for (const CardDataSO& row : Table())
        if (row.ID == id) return &row;
    return nullptr;
}
