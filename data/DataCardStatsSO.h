#pragma once

#include <array>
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

    static constexpr const char* kSheet = "Data Stats";
    // The fields of columns A to K of the sheet; column L is not read.
    static constexpr std::array<const char*, 11> kColumns{
        "ID",   "NameID", "Class", "NameCard",   "Description", "Rarity",
        "Star", "ATK",    "HP",    "TypeAttack", "themeCard"};

    // Fills the table from the sheet "Data Stats" of the workbook (by default the data
    // folder's KQ31.xlsx): a record per row after the first up to the last that holds a value.
    // A cell that does not hold what its field needs, or a blank row, is logged as an error
    // naming the cell and its row is skipped. The table is emptied first, so a missing
    // workbook leaves it empty. False when the workbook or its sheet could not be read.
    // Built in the importers library (importers/), which the game does not link.
    bool Setup();
    bool Setup(const std::filesystem::path& workbook);
};
