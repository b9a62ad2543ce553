/*
 * Pins how the battle table is read, from text to registered asset. Rows builds a valid document,
 * the failure cases damage or replace it, and Parse must return an error that starts with the file
 * name and, where one row is at fault, its number counted from 1. The shipped file goes through
 * Read, and RegisterAsset must leave no asset behind when reading fails.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

using nlohmann::json;

namespace {

// Row i has TimePlay i and a DefineWinLose that alternates from 1, so both allowed values occur.
// Row 2, for example, has DefineWinLose 0 and Score 30.
json Rows(int count) {
    json rows = json::array();
    for (int i = 1; i <= count; ++i)
        rows.push_back({{"TimePlay", i},
                        {"DefineWinLose", i % 2},
                        {"Score", 15 * i},
                        {"Reward", {{"Gold", 5}, {"Gem", 20}}}});
    return {{"dataGameBattles", rows}};
}

}  // namespace

TEST(BattleTableTest, TheShippedTableHasThirtyRowsForBattlesOneToThirty) {
    auto rows =
        ConfigGameBattleSOExcel::Read(AssetFiles::Folder() / ConfigGameBattleSOExcel::kFile);
    ASSERT_TRUE(rows) << rows.Error();
    ASSERT_EQ(rows.Value().size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(rows.Value()[static_cast<size_t>(i)].TimePlay, i + 1);
    EXPECT_EQ(rows.Value()[0].DefineWinLose, 1);
}

TEST(BattleTableTest, ABrokenTableFailsNamingTheFileAndTheRow) {
    struct Case {
        const char* name;
        json document;
        std::string message;
    };
    // Index 6 holds battle 7. Moving it to 40 keeps 20 distinct numbers but leaves a gap, and the
    // gap is what gets reported.
    json missing = Rows(20);
    missing["dataGameBattles"][6]["TimePlay"] = 40;
    // Index 4 is row 5. Its 3 repeats row 3 and also leaves battle 5 without a row; the repeat is
    // the error reported.
    json twice = Rows(20);
    twice["dataGameBattles"][4]["TimePlay"] = 3;
    json noReward = Rows(20);
    noReward["dataGameBattles"][9].erase("Reward");
    json text = Rows(20);
    text["dataGameBattles"][1]["DefineWinLose"] = "1";
    json mode = Rows(20);
    mode["dataGameBattles"][3]["DefineWinLose"] = 2;
    json badGem = Rows(20);
    badGem["dataGameBattles"][2]["Reward"]["Gem"] = 1.5;
    for (const Case& c : {
             Case{"too short", Rows(14), "t.json: 14 rows; the table needs at least 15"},
             Case{"a battle without a row", missing, "t.json: no row for battle 7"},
             Case{"a battle twice", twice,
                  "t.json: dataGameBattles row 5: TimePlay 3 appears twice"},
             Case{"no reward", noReward,
                  "t.json: dataGameBattles row 10: \"Reward\" is not an object"},
             Case{"text for a number", text,
                  "t.json: dataGameBattles row 2: \"DefineWinLose\" is not a whole number"},
             Case{"a fraction", badGem,
                  "t.json: dataGameBattles row 3: Reward: \"Gem\" is not a whole number"},
             Case{"no list", json{{"rows", 1}}, "t.json: \"dataGameBattles\" is not a list"},
             Case{"an opponent's play out of range", mode,
                  "t.json: dataGameBattles row 4: DefineWinLose 2 is neither 0 (strongest on "
                  "weakest) nor 1 (at random)"},
         }) {
        SCOPED_TRACE(c.name);
        auto result = ConfigGameBattleSOExcel::Parse(c.document.dump(), "t.json");
        ASSERT_FALSE(result);
        // A starts-with check: text after the expected part is free, and the full error is printed
        // on a mismatch.
        EXPECT_EQ(result.Error().rfind(c.message, 0), 0u) << result.Error();
    }
    EXPECT_FALSE(ConfigGameBattleSOExcel::Parse("{not json", "t.json"));
    // Fifteen rows is the smallest count accepted; 14 failed above.
    EXPECT_TRUE(ConfigGameBattleSOExcel::Parse(Rows(15).dump(), "t.json"));
}

TEST(BattleTableTest, ABrokenFileRegistersNothing) {
    platform::Engine engine;
    platform::LogCapture log;
    // The inner catch checks the text and rethrows, so EXPECT_THROW still sees the exception;
    // without the rethrow the test would fail.
    EXPECT_THROW(
        {
            try {
                ConfigGameBattleSOExcel::RegisterAsset("/nonexistent-folder");
            } catch (const AssetError& e) {
                EXPECT_STREQ(e.what(), "battle_table.json: cannot be read");
                throw;
            }
        },
        AssetError);
    EXPECT_EQ(log.Count("battle_table.json: cannot be read"), 1);
    EXPECT_EQ(platform::Resources::Load<ConfigGameBattleSOExcel>(ConfigGameBattleSOExcel::kAsset),
              nullptr);
    // The failed attempt does not block a later one in the same engine.
    ConfigGameBattleSOExcel::RegisterAsset(AssetFiles::Folder());
    auto* table =
        platform::Resources::Load<ConfigGameBattleSOExcel>(ConfigGameBattleSOExcel::kAsset);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->dataGameBattles.size(), 30u);
}
