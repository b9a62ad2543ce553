#pragma once

#include <filesystem>
#include <vector>

#include "data/RateCardUnlockData.h"
#include "platform/core/Object.h"

// The data asset of the scripted first packs ("RateLevelCardUnlock").
class RateUnlockCardSOExcel : public platform::Object {
public:
    std::vector<RateCardUnlockData> rateCardUnlockData;

    // 1 below 20, 2 from 20 to 39, 3 from 40.
    static int GetThemeByIndex(int index);
    void ClearRateUnlockCard() { rateCardUnlockData.clear(); }

    static constexpr const char* kSheet = "Rate Unlock Card";
    static constexpr int kFirstSheetRow = 2;  // 0-based: the third row fills entry 0
    static constexpr int kLevelColumn = 0;    // A; B (the collection) is not read
    static constexpr int kNoteColumn = 2;     // C
    // Slot k's fields from column D + 3k on, in this order.
    static constexpr int kFirstSlotColumn = 3;
    static constexpr const char* kSlotFields[3] = {"IDCard", "numStar", "rarity"};
    static constexpr int kLastColumn = kFirstSlotColumn + 4 * 3 - 1;  // O

    // Fills the existing entries from the sheet "Rate Unlock Card" of the workbook (by default
    // the data folder's KQ31.xlsx): the sheet's third row fills entry 0, and so on up to the
    // last row that holds a value; `theme` keeps its value, a blank note gives "Pack Normal".
    // A cell that does not hold what its field needs, or a blank row, is logged as an error
    // naming the cell and its entry is left as it was. False, with the error logged, when the
    // workbook cannot be read or the sheet has more data rows than there are entries (entries
    // before the failing one are filled already).
    // Built in the importers library (importers/), which the game does not link.
    bool AddRateUnlockCard();
    bool AddRateUnlockCard(const std::filesystem::path& workbook);
};
