#pragma once

#include <filesystem>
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

    // Fills the table from the sheet "Data Stats" of the workbook (by default the data
    // folder's KQ31.xlsx): a record per row after the first, columns A to L. The table is
    // emptied first, so a missing workbook leaves it empty. False when the workbook could not
    // be read.
    // Built in the importers library (importers/), which the game does not link.
    bool Setup();
    bool Setup(const std::filesystem::path& workbook);
};
