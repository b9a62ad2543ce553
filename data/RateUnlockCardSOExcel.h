#pragma once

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
};
