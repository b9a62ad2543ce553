/*
 * Checks how the level tables pick a row and a difficulty, and how their JSON is validated. Row
 * choice is tried first on the bare index function and then through a memory table whose three
 * difficulties carry different timePlay values. The validation tests parse broken documents and
 * compare the whole exception text, so the wording and the path to the bad entry must stay in step
 * with the parsers. The shipped tables are compared with the built-in rows, so a level's type has
 * to change in both places.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "data/AssetJson.h"
#include "data/LevelData.h"
#include "data/SO_LvData_CombineCard.h"
#include "data/SO_LvData_MemCard.h"
#include "data/SO_LvData_SortCard.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using nlohmann::json;

// Up to the row count the index is level - 1; beyond it the index is level mod count. 51 mod 50 is
// 1, so level 51 reuses the second row, and the first row comes back only at level 100.
TEST(LevelRows, PastTheEndTheRowsRepeatShiftedByOne) {
    struct Case {
        int level;
        size_t index;
    };
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{50, 49}, Case{51, 1}, Case{99, 49}, Case{100, 0},
                   Case{101, 1}})
        EXPECT_EQ(LevelRowIndex(c.level, 50), c.index) << c.level;
    // With a single row both rules give 0: 1 - 1 for level 1 and 7 mod 1 for level 7.
    EXPECT_EQ(LevelRowIndex(1, 1), 0u);
    EXPECT_EQ(LevelRowIndex(7, 1), 0u);
    // Level 1 is valid in itself, so this throw comes from the empty table; the next two come from
    // levels below 1.
    EXPECT_THROW(LevelRowIndex(1, 0), std::out_of_range);
    EXPECT_THROW(LevelRowIndex(0, 50), std::out_of_range);
    EXPECT_THROW(LevelRowIndex(-3, 50), std::out_of_range);
}

TEST(LevelRows, BuiltInTableHasFiftyLevelsOfTheDesignedTypes) {
    // A level in neither set is expected to be Normal: 4 easy and 21 hard levels leave 25 normal
    // ones.
    const std::set<int> easy{1, 2, 4, 6};
    const std::set<int> hard{5,  9,  11, 13, 15, 17, 20, 21, 23, 26, 28,
                             32, 34, 37, 38, 40, 42, 45, 48, 49, 50};
    auto rows = DefaultLevelDatas();
    // Fatal on purpose of the loop below, which indexes 50 rows without checking the size again.
    ASSERT_EQ(rows.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(rows[i].levelID, i + 1);
        ELevelType expected = easy.count(i + 1)   ? ELevelType::Level_Easy
                              : hard.count(i + 1) ? ELevelType::Level_Hard
                                                  : ELevelType::Level_Normal;
        EXPECT_EQ(rows[i].eLevelType, expected) << "level " << i + 1;
    }
}

TEST(LevelRows, RowTypePicksTheDifficultyAndUnknownTypesAreEasy) {
    SO_LvData_MemCard table;
    // The three different times act as labels: the timePlay that comes back tells which difficulty
    // was chosen.
    table.so_Easy.timePlay = 1;
    table.so_Normal.timePlay = 2;
    table.so_Hard.timePlay = 3;
    EXPECT_EQ(table.GetDataLevel(1).timePlay, 1);
    EXPECT_EQ(table.GetDataLevel(3).timePlay, 2);
    EXPECT_EQ(table.GetDataLevel(50).timePlay, 3);
    EXPECT_EQ(table.GetDataLevel(51).timePlay, 1) << "level 2's row";
    // The first row holds a type value outside the three difficulties, and the lookup has to fall
    // back to easy for it.
    table.levelDatasMem = {LevelData(1, static_cast<ELevelType>(7)),
                           LevelData(2, ELevelType::Level_Hard)};
    EXPECT_EQ(table.GetDataLevel(1).timePlay, 1);
    EXPECT_EQ(table.GetDataLevel(2).timePlay, 3);
    EXPECT_EQ(table.GetDataLevel(3).timePlay, 3) << "3 mod 2 = row 1; levelID is not read";
    // GetData takes the type itself, so Normal is still found although neither remaining row names
    // it.
    EXPECT_EQ(table.GetData(ELevelType::Level_Normal).timePlay, 2);
    table.levelDatasMem.clear();
    EXPECT_THROW(table.GetDataLevel(1), std::out_of_range);
}

TEST(LevelRows, SortRangesDrawBothEndsAndNothingElse) {
    platform::Engine engine;
    SO_LvDiff_SortCard d;
    std::set<int> seen;
    // The set keeps one copy of each value drawn, so equality fails both when an end of the range
    // is never drawn and when a value outside it turns up.
    for (int i = 0; i < 200; ++i) seen.insert(d.ClassNumber());
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(d.CardWithClass());
    EXPECT_EQ(seen, std::set<int>{10});
}

TEST(LevelAssets, ShippedTablesLoadWithFiftyRowsAndTheBuiltInTypes) {
    auto mem = SO_LvData_MemCard::Load();
    auto combine = SO_LvData_CombineCard::Load();
    auto sort = SO_LvData_SortCard::Load();
    auto rows = DefaultLevelDatas();
    // The sizes are asserted before the loop because it uses one index for all three tables.
    ASSERT_EQ(mem->levelDatasMem.size(), 50u);
    ASSERT_EQ(combine->levelDatasCombine.size(), 50u);
    ASSERT_EQ(sort->levelDatasSort.size(), 50u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(mem->levelDatasMem[i].eLevelType, rows[i].eLevelType);
        EXPECT_EQ(combine->levelDatasCombine[i].eLevelType, rows[i].eLevelType);
        EXPECT_EQ(sort->levelDatasSort[i].eLevelType, rows[i].eLevelType);
    }
    EXPECT_EQ(mem->so_Easy.minPair, 2);
    EXPECT_EQ(sort->so_Easy.minCardWithClass, 10);
    EXPECT_GT(sort->so_Hard.timePlay, 0);
}

namespace {

// Turns the outcome of a parse into text, so success and failure can be compared in the same way.
// Only AssetError is caught; an exception of another type escapes and fails the test.
std::string LoadError(const json& document) {
    try {
        SO_LvData_SortCard::Parse(document, "level_sort_card.json");
    } catch (const AssetError& e) {
        return e.what();
    }
    return "loaded";
}

// A sort table that parses, used as the base for the broken ones. Its ranges depend on each other:
// maxClass 3 may not exceed minStack 4, and minCardWithClass 10 may not fall below maxStack 6.
// Changing a number here can trip a different rule from the one a case is aimed at.
json SortDocument() {
    json d = {{"eLevelType", 0},        {"minClass", 2},          {"maxClass", 3},
              {"minCardWithClass", 10}, {"maxCardWithClass", 10}, {"minHolder", 6},
              {"maxHolder", 6},         {"minStack", 4},          {"maxStack", 6},
              {"minCardInStack", 4},    {"maxCardInStack", 10},   {"minClassInStack", 1},
              {"maxClassInStack", 2},   {"timePlay", 60}};
    json rows = json::array();
    // Three rows are needed so that the path /levelDatasSort/2/eLevelType replaces a value in an
    // existing row.
    for (int i = 1; i <= 3; ++i) rows.push_back({{"levelID", i}, {"eLevelType", 0}});
    return {{"so_Easy", d}, {"so_Normal", d}, {"so_Hard", d}, {"levelDatasSort", rows}};
}

}  // namespace

TEST(LevelAssets, BrokenEntriesFailTheLoadNamingTheFileAndTheEntry) {
    // The unbroken document has to load, or the failures below would not prove that the changed
    // entry caused them.
    EXPECT_EQ(LoadError(SortDocument()), "loaded");
    struct Case {
        const char* pointer;
        json value;
        const char* message;
    };
    const Case cases[] = {
        {"/so_Hard/maxClass", 5,
         "level_sort_card.json: so_Hard: maxClass is above minStack (a class would have no stack)"},
        {"/so_Normal/minCardWithClass", 12,
         "level_sort_card.json: so_Normal: minCardWithClass is above maxCardWithClass"},
        {"/so_Easy/maxCardWithClass", 5,
         "level_sort_card.json: so_Easy: minCardWithClass is above maxCardWithClass"},
        {"/so_Easy/minClassInStack", 0,
         "level_sort_card.json: so_Easy.minClassInStack: must be at least 1"},
        {"/so_Easy/timePlay", "sixty",
         "level_sort_card.json: so_Easy.timePlay: not a whole number"},
        {"/levelDatasSort/2/eLevelType", 1.5,
         "level_sort_card.json: levelDatasSort[2].eLevelType: not a whole number"},
        {"/levelDatasSort", json::array(),
         "level_sort_card.json: levelDatasSort: the level table has no rows"},
    };
    for (const Case& c : cases) {
        // Rebuilt for every case so that one broken value never carries over into the next.
        json d = SortDocument();
        d[json::json_pointer(c.pointer)] = c.value;
        EXPECT_EQ(LoadError(d), c.message) << c.pointer;
    }
    json d = SortDocument();
    // Both ends move together so that 5 to 5 is still an ordered range and only the comparison
    // with maxStack, 5 against 6, can fail.
    d["so_Easy"]["minCardWithClass"] = 5;
    d["so_Easy"]["maxCardWithClass"] = 5;
    EXPECT_EQ(LoadError(d),
              "level_sort_card.json: so_Easy: minCardWithClass is below maxStack (a stack could "
              "be dealt empty)");
    d = SortDocument();
    d.erase("so_Normal");
    EXPECT_EQ(LoadError(d), "level_sort_card.json: so_Normal: missing");
}

TEST(LevelAssets, MemoryAndPuzzleTablesCheckTheirRanges) {
    // The normal and hard blocks are absent here, yet the expected error is about so_Easy, so its
    // range has to be checked before the absent blocks are reported.
    json mem = {{"so_Easy",
                 {{"eLevelType", 0},
                  {"minPair", 3},
                  {"maxPair", 2},
                  {"minClass", 2},
                  {"maxClass", 3},
                  {"timePlay", 60}}},
                {"levelDatasMem", json::array({{{"levelID", 1}, {"eLevelType", 0}}})}};
    try {
        SO_LvData_MemCard::Parse(mem, "level_mem_card.json");
        // Reached only when the parse succeeds; without it the test would pass with no exception
        // at all.
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "level_mem_card.json: so_Easy: minPair is above maxPair");
    }
    // The range 2 to 13 is in order, so it is the upper limit on the number of classes that
    // rejects it.
    json combine = {{"so_Easy",
                     {{"eLevelType", 0},
                      {"minCard", 2},
                      {"maxCard", 3},
                      {"minClass", 2},
                      {"maxClass", 13},
                      {"timePlay", 60}}}};
    try {
        SO_LvData_CombineCard::Parse(combine, "level_combine_card.json");
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(),
                     "level_combine_card.json: so_Easy.maxClass: more classes than card classes");
    }
}
