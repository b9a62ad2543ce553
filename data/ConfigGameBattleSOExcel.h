#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableFault.h"
#include "platform/core/Object.h"
#include "platform/storage/JsonResult.h"

// The reward cells of a battle-table row (kept with the row; the game reads neither).
struct DataRewardBattle {
    int Gold = 0;
    int Gem = 0;
    friend bool operator==(const DataRewardBattle&, const DataRewardBattle&) = default;
};

// One row of the battle table.
struct DataGameBattle {
    int TimePlay = 0;       // the battle number the row governs; rows are found by it
    int DefineWinLose = 0;  // 1: the opponent plays at random; 0: strongest on weakest
    int Score = 0;          // kept with the row; the game does not read it
    DataRewardBattle Reward;
    friend bool operator==(const DataGameBattle&, const DataGameBattle&) = default;
};

// The battle table asset ("ConfigGameBattleSOExcel"), read from battle_table.json:
// {"dataGameBattles":[{"TimePlay":1,"DefineWinLose":1,"Score":15,"Reward":{"Gold":5,"Gem":20}},
// ...]}. A table is usable when it has at least `kFirstRepeatedRow` rows, holds exactly one
// row for every battle number from 1 to its row count (past its end the battles cycle through
// the rows from kFirstRepeatedRow on) and DefineWinLose is 0 or 1.
class ConfigGameBattleSOExcel : public platform::Object {
public:
    static constexpr const char* kAsset = "ConfigGameBattleSOExcel";
    static constexpr const char* kFile = "battle_table.json";
    static constexpr int kFirstRepeatedRow = 15;

    std::vector<DataGameBattle> dataGameBattles;

    // Checks the text; a failure names `file` and the row (counted from 1).
    static platform::JsonResult<std::vector<DataGameBattle>> Parse(std::string_view text,
                                                                   std::string_view file);
    static platform::JsonResult<std::vector<DataGameBattle>> Read(
        const std::filesystem::path& file);
    // What makes the rows unusable (the first fault found), read from the file or the workbook.
    static std::optional<TableFault> Check(const std::vector<DataGameBattle>& rows);
    static constexpr const char* kSheet = "Combat";
    // The first and last sheet rows (0-based) of the import.
    static constexpr int kFirstSheetRow = 29;
    static constexpr int kLastSheetRow = 58;
    // The fields of columns B to F (A holds the row's label and is not read).
    static constexpr const char* kColumns[6] = {"",      "TimePlay", "DefineWinLose",
                                                "Score", "Gold",     "Gem"};

    // Fills the table from the sheet "Combat" of the workbook (by default the data folder's
    // KQ31.xlsx): sheet rows 30 to 59, TimePlay to Reward.Gem from columns B to F. The table is
    // emptied first, so a missing workbook leaves it empty; a blank row, or a cell that does
    // not hold a whole number, is logged as an error naming the cells and its row is skipped.
    // False when the workbook or its sheet could not be read.
    // Built in the importers library (importers/), which the game does not link.
    bool Setup();
    bool Setup(const std::filesystem::path& workbook);
    // The text of battle_table.json for `rows`: one row per line.
    static std::string TableText(const std::vector<DataGameBattle>& rows);

    // Loads the folder's table and registers it for the current engine. On a failure nothing
    // is registered, the message goes to the console as an error and AssetError is thrown.
    static void RegisterAsset(const std::filesystem::path& folder);
};
