#pragma once

#include <vector>

#include "data/CardDataSO.h"
#include "platform/core/Object.h"

// The card-table data asset ("DataCardStats").
class DataCardStatsSO : public platform::Object {
public:
    std::vector<CardDataSO> DataStatsBase;

    // Inputs of TestGetData.
    int ID = 0;      // 1 to 126
    int Rarity = 0;  // 0 to 5
    int Star = 0;    // 1 to 5

    // Writes the JSON text of the stats of (ID, Rarity, Star) to the console.
    void TestGetData() const;
};
