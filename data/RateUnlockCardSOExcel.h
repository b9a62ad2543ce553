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

    // Fills the existing entries from the sheet "Rate Unlock Card" of the workbook (by default
    // the data folder's KQ31.xlsx): the sheet's third row fills entry 0, and so on; `theme`
    // keeps its value. False, with the error logged, when the workbook cannot be read or the
    // sheet has more data rows than there are entries (entries before the failing one are
    // filled already).
    // Built in the importers library (importers/), which the game does not link.
    bool AddRateUnlockCard();
    bool AddRateUnlockCard(const std::filesystem::path& workbook);
};
