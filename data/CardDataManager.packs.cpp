/*
 * Turns a pack rarity into four card slots, and one slot into a card. A random pack picks a rarity
 * per slot by weight from a column of kRarityGrid, then a card of that rarity in the active
 * collection; scripted entries replace this while CountCardBought is below their number.
 * CardFromSlot then finds the slot's card in the table, with an optional random retry. The member
 * random picks the rarities, while the engine's global generator picks cards and stars, so seeding
 * one alone does not fix a pack's contents.
 */
#include "data/CardDataManager.h"

#include <numeric>
#include <stdexcept>

#include "framework/common/NumberParse.h"
#include "framework/kit/CustomDebug.h"
#include "platform/core/Log.h"

namespace {

constexpr int kSlotsPerPack = 4;

// Text that does not parse gives 0, which FindRow later looks up as the ID "0".
int IdNumber(const std::string& id) {
    std::int32_t number = 0;
    if (framework::NumberParse::Int32(id, number) != framework::NumberParse::Result::Ok) return 0;
    return number;
}

}  // namespace

// A column belongs to one pack rarity and its entries are the weights of the drawn rarities, so
// column 0 is 70, 20, 7, 2, 1, 0.
std::array<int, 6> CardDataManager::GetColumn(int columnIndex) {
    if (columnIndex < 0 || columnIndex > 5)
        throw std::out_of_range("Column index is out of range.");
    std::array<int, 6> column{};
    for (size_t row = 0; row < column.size(); ++row)
        column[row] = kRarityGrid[row][static_cast<size_t>(columnIndex)];
    return column;
}

// In column 0 the running sums are 70, 90, 97, 99, 100, 100: a draw of 70 gives rarity 0, 71 gives
// 1 and 100 gives 4. A weight of 0 adds nothing to the sum, so rarity 5 cannot come up there.
int CardDataManager::RarityAtDraw(const std::array<int, 6>& column, int r) {
    int sum = 0;
    for (size_t rarity = 0; rarity < column.size(); ++rarity) {
        sum += column[rarity];
        if (sum >= r) return static_cast<int>(rarity);
    }
    // Reached only when r is larger than the column's sum.
    return static_cast<int>(column.size()) - 1;
}

std::vector<int> CardDataManager::GetElementsByPercentageFromColumn(int columnIndex) {
    std::array<int, 6> column = GetColumn(columnIndex);
    int sum = std::accumulate(column.begin(), column.end(), 0);
    std::vector<int> rarities;
    // The upper bound is exclusive, so sum + 1 lets the draw reach the full sum. Slots are drawn
    // independently and rarities can repeat.
    for (int i = 0; i < kSlotsPerPack; ++i)
        rarities.push_back(RarityAtDraw(column, random.Next(1, sum + 1)));
    return rarities;
}

std::vector<InfoCardUnlock> CardDataManager::GetRateUnpackCardWithRarity(ECardRarity rarity) {
    std::vector<int> drawn = GetElementsByPercentageFromColumn(static_cast<int>(rarity));
    // The stored theme counts from 0 and themeCard from 1, hence the + 1 in the card draw below.
    int theme = dealTheme_.value_or(Counters().ThemeSelected());
    std::vector<InfoCardUnlock> slots;
    for (int i = 0; i < kSlotsPerPack; ++i) {
        int drawnRarity = drawn[static_cast<size_t>(i)];
        // Throws std::logic_error when the collection has no card of the drawn rarity, which
        // abandons the whole pack.
        const CardDataSO& card = RandomCardWithRarity(drawnRarity, false, theme + 1);
        InfoCardUnlock slot;
        slot.IDPack = "Card " + std::to_string(i);
        slot.IDCard = IdNumber(card.ID);
        // The upper bound is exclusive, so stars run from 1 to 5 with no weighting.
        slot.numStar = platform::Random::Range(1, 6);
        // This is the pack's rarity, not the drawn one; the drawn rarity shows in the choice of
        // card.
        slot.rarity = static_cast<int>(rarity);
        slots.push_back(std::move(slot));
        Brask::CustomDebug::Log("RandomByPercentageFromColumn: " + std::to_string(drawnRarity) +
                                " - " + card.NameID);
    }
    return slots;
}

std::vector<InfoCardUnlock> CardDataManager::GetRandomRateCardUnlockData(ECardRarity rarity) {
    return GetRateUnpackCardWithRarity(rarity);
}

std::vector<InfoCardUnlock> CardDataManager::GetRateCardUnlockData(ECardRarity rarity,
                                                                   int indexCardPack) {
    const std::vector<RateCardUnlockData> none;
    const std::vector<RateCardUnlockData>& scripted =
        rateUnlockCardSoExcel ? rateUnlockCardSoExcel->rateCardUnlockData : none;
    // With 5 scripted entries, counts 0 to 4 take this path. Without the asset the size is 0, so a
    // count of 0 already goes to the random draw.
    if (Counters().CountCardBought() < static_cast<int>(scripted.size())) {
        for (const RateCardUnlockData& entry : scripted) {
            if (entry.level != indexCardPack) continue;
            Brask::CustomDebug::Log("rateCards: " + std::to_string(entry.level));
            return entry.infoCardUnlock;
        }
        // A level without an entry gives default slots instead of a draw; CardFromSlot decides
        // what happens if they match no card.
        return std::vector<InfoCardUnlock>(kSlotsPerPack);
    }
    platform::Debug::Log("RandomByPercentageFromColumn: " + ToString(rarity));
    return GetRateUnpackCardWithRarity(rarity);
}

// Handles an index outside the slots and an ID without a table row alike: both log an error, then
// give an empty record or one random retry.
CardDataSO CardDataManager::CardFromSlot(const std::vector<InfoCardUnlock>& slots, int indexCard,
                                         ECardRarity rarityPack, bool randomWhenMissing) {
    const CardDataSO* row = nullptr;
    const InfoCardUnlock* slot = nullptr;
    if (indexCard >= 0 && indexCard < static_cast<int>(slots.size())) {
        slot = &slots[static_cast<size_t>(indexCard)];
        row = FindRow(std::to_string(slot->IDCard));
    }
    if (!row) {
        platform::Debug::LogError("GetCardUnlockSOByIndex: slot " + std::to_string(indexCard) +
                                  " names no card (" +
                                  (slot ? std::to_string(slot->IDCard) : std::string("no slot")) +
                                  ")" + (randomWhenMissing ? "; drawing it at random" : ""));
        if (!randomWhenMissing) return CardDataSO{};
        // Passing false limits the retry to one, so an index outside the slots ends in an empty
        // record instead of endless recursion.
        return CardFromSlot(GetRandomRateCardUnlockData(rarityPack), indexCard, rarityPack, false);
    }
    // A found row implies a valid slot, since both are set in the same branch. The clone keeps the
    // star change out of the shared table; ATK and HP are not rescaled here.
    CardDataSO card = row->Clone();
    card.Star = slot->numStar;
    Brask::CustomDebug::Log("GetCardUnlockSOByIndex: " + card.NameID + " - " +
                            std::to_string(slot->rarity) + " - " + std::to_string(slot->numStar));
    return card;
}

CardDataSO CardDataManager::GetCardUnlockSOByIndex(int indexCard, ECardRarity rarityPack,
                                                   int indexCardPack) {
    return CardFromSlot(GetRateCardUnlockData(rarityPack, indexCardPack), indexCard, rarityPack,
                        true);
}

// Each call draws a whole pack and keeps one slot, so calls for indexes 0 to 3 come from four
// separate draws.
CardDataSO CardDataManager::GetRandomCardUnlockSOByIndex(int indexCard, ECardRarity rarityPack) {
    return CardFromSlot(GetRandomRateCardUnlockData(rarityPack), indexCard, rarityPack, false);
}
