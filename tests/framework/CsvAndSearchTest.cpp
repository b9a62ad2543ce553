/*
 * Pins down the CSV reader and the predicate-driven binary search with small literal inputs.
 * ParseCSV is tested alone first, turning text into rows of cells. Hero and Settings, whose
 * jsonFields tuples tie a column name to a member, then show how cells become typed values, both
 * in a table with one record per row and in an id/value table with one field per row. Member
 * defaults reveal which fields were left untouched. The search tests check positions, missing
 * matches and the run of equal elements.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "framework/common/BinarySearchHelper.h"
#include "framework/common/CSVParser.h"
#include "platform/core/Log.h"

using platform::JsonField;
using Rows = CSVParser::Rows;

namespace {

enum class Role { Tank, Healer };

// The three integers differ in letter case alone, so a header that fills the wrong one shows up,
// and the -1 default tells an unfilled field from a parsed 0.
struct Hero {
    std::string name;
    int maxhp = -1;
    int maxHP = -1;
    int MaxHp = -1;
    float speed = 0;
    bool flying = false;
    Role role = Role::Tank;
    std::vector<int> levels;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"name", &Hero::name},   JsonField{"maxhp", &Hero::maxhp},
                   JsonField{"maxHP", &Hero::maxHP}, JsonField{"MaxHp", &Hero::MaxHp},
                   JsonField{"speed", &Hero::speed}, JsonField{"flying", &Hero::flying},
                   JsonField{"role", &Hero::role},   JsonField{"levels", &Hero::levels}};
};

// The test table sets lives to 9, which differs from the 3 here, so the assignment is visible;
// unused gets no row and must keep its 5.
struct Settings {
    int lives = 3;
    std::string title = "none";
    int unused = 5;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"lives", &Settings::lives}, JsonField{"title", &Settings::title},
                   JsonField{"unused", &Settings::unused}};
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template, and ahead of the tests because it must be seen before the first use
// that would instantiate it. Names match with case: "Healer" converts, "healer" throws.
template <>
struct Brask::Utils::EnumMembers<Role> {
    static constexpr std::array<std::pair<std::string_view, Role>, 2> members{
        {{"Tank", Role::Tank}, {"Healer", Role::Healer}}};
};

TEST(CsvParse, CellsRowsQuotesAndLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // An unquoted empty cell at the end of a row vanishes while a quoted one is kept: a,b, gives
    // two cells, but a,"" gives "a" and an empty cell. Empty lines produce no row. Inside quotes a
    // comma or a line break is plain text.
    const Case cases[] = {
        {"two lines", "a,b,c\nd,e,f", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"crlf", "a,b,c\r\nd,e,f\r\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"empty middle cell", "a,,b", {{"a", "", "b"}}},
        {"trailing separator", "a,b,\n", {{"a", "b"}}},
        {"empty lines", "\n\na\n\n\nb", {{"a"}, {"b"}}},
        {"quoted comma", "\"x, y\",z", {{"x, y", "z"}}},
        {"doubled quote", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        {"backslash quote", "\"a\\\"b\"", {{"a\"b"}}},
        {"backslash n", "\"a\\nb\",c", {{"a\nb", "c"}}},
        {"line break in quotes", "\"one\ntwo\",3\n4", {{"one\ntwo", "3"}, {"4"}}},
        {"quoted empty cell", "a,\"\",b", {{"a", "", "b"}}},
        {"quoted empty last cell", "a,\"\"\nb", {{"a", ""}, {"b"}}},
        {"text before quote stays", "ab\"c,d\",e", {{"abc,d", "e"}}},
        {"unclosed quote", "\"abc", {{"abc"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CSVParser::ParseCSV(c.text, ','), c.rows) << c.name;
    EXPECT_EQ(CSVParser::ParseCSV("a;b\n", ';'), (Rows{{"a", "b"}}));
}

TEST(CsvRecords, HeadersMatchExactNamesAndKeyForms) {
    // The quoted list keeps its commas when the row is split and is split again to fill the
    // vector. Bo's row leaves speed and levels empty; Cy's row stops after the name.
    auto heroes = CSVParser::Deserialize<Hero>(
        "name,Max HP,maxHP,speed,flying,role,levels\n"
        "Ann,100,7,1.5,true,Healer,\"1,2,3\"\n"
        "Bo,7.6,2.5,,False,1,\n"
        "Cy\n");
    // Ends the test on a wrong count, since the checks below index up to heroes[2].
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[0].name, "Ann");
    EXPECT_EQ(heroes[0].maxhp, 100);  // "Max HP" in key form
    EXPECT_EQ(heroes[0].maxHP, 7);    // exact header
    EXPECT_EQ(heroes[0].MaxHp, -1);   // filled by neither
    EXPECT_FLOAT_EQ(heroes[0].speed, 1.5f);
    EXPECT_TRUE(heroes[0].flying);
    EXPECT_EQ(heroes[0].role, Role::Healer);
    EXPECT_EQ(heroes[0].levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(heroes[1].maxhp, 8);        // a float cell rounds to nearest
    EXPECT_EQ(heroes[1].maxHP, 2);        // halves to even
    EXPECT_FLOAT_EQ(heroes[1].speed, 0);  // empty cell keeps the default
    EXPECT_FALSE(heroes[1].flying);
    EXPECT_EQ(heroes[1].role, Role::Healer);  // by number
    EXPECT_EQ(heroes[2].maxhp, -1);           // a short row leaves the rest
}

TEST(CsvRecords, ConversionAndHeaderErrorsThrow) {
    // Bad text throws, unlike an empty cell, which keeps the default. The inputs are, in turn, a
    // non-number, an enum name in the wrong case, a word that is no boolean, a repeated header and
    // text without a header.
    EXPECT_THROW(CSVParser::Deserialize<Hero>("maxhp\nabc\n"), std::invalid_argument);
    EXPECT_THROW(CSVParser::Deserialize<Hero>("role\nhealer\n"), std::invalid_argument);
    EXPECT_THROW(CSVParser::Deserialize<Hero>("flying\nyes\n"), std::invalid_argument);
    EXPECT_THROW(CSVParser::Deserialize<Hero>("name,name\na,b\n"), std::invalid_argument);
    EXPECT_THROW(CSVParser::Deserialize<Hero>(""), std::invalid_argument);
}

TEST(CsvRecords, IdValueTableFillsFieldsByIdAndLogsMissing) {
    platform::LogCapture log;
    // The 0 and 1 select the id and value columns. The last row has an empty id, so its value must
    // reach no field.
    Settings s = CSVParser::DeserializeIdValue<Settings>(
        "id,value\nlives  ,9\ntitle,Hello\n,ignored\n", 0, 1);
    EXPECT_EQ(s.lives, 9);  // trailing blanks of the id are dropped
    EXPECT_EQ(s.title, "Hello");
    EXPECT_EQ(s.unused, 5);
    // A field without a row is reported but does not make the call fail.
    EXPECT_EQ(log.Count("Miss unused"), 1);
}

TEST(BinarySearch, FindsAMatchWhereverItStandsAndMinusOneWithout) {
    std::vector<int> v{1, 3, 5, 7, 9, 11, 13};
    auto less = [](int a, int b) { return a < b; };
    for (int target : v) {
        int i = BinarySearchHelper::BinarySearch(
            v, [&](int x) { return x == target; }, less);
        // Asserted before the cast, since -1 as std::size_t would index far outside v.
        ASSERT_GE(i, 0) << target;
        EXPECT_EQ(v[static_cast<std::size_t>(i)], target);
        EXPECT_EQ(BinarySearchHelper::Find(v, [&](int x) { return x == target; }), target);
    }
    EXPECT_EQ(BinarySearchHelper::BinarySearch(
                  v, [](int x) { return x == 4; }, less),
              -1);
    EXPECT_FALSE(BinarySearchHelper::Find(v, [](int x) { return x == 4; }).has_value());
    // Even a predicate that accepts everything finds nothing in an empty vector.
    EXPECT_EQ(BinarySearchHelper::BinarySearch(
                  std::vector<int>{}, [](int) { return true; }, less),
              -1);
    // The middle is probed first.
    EXPECT_EQ(BinarySearchHelper::BinarySearch(
                  v, [](int) { return true; }, less),
              3);
}

TEST(BinarySearch, FindAllSortsAndReturnsTheRunAroundTheMatch) {
    std::vector<int> v{9, 4, 4, 1, 4, 7, 2};
    // Sorts v in place, so a caller loses the original order. The 4s then stand at indexes 2 to 4,
    // and a match at the middle index 3 has to be widened both ways to collect three.
    auto run = BinarySearchHelper::BinarySearchFindAll(
        v, [](int x) { return x == 4; }, [](int a, int b) { return a < b; });
    EXPECT_EQ(v, (std::vector<int>{1, 2, 4, 4, 4, 7, 9}));
    EXPECT_EQ(run, (std::vector<int>{4, 4, 4}));
    // 5 would belong between 4 and 7, so it has neighbours but no match, and the run is empty.
    auto none = BinarySearchHelper::BinarySearchFindAll(
        v, [](int x) { return x == 5; }, [](int a, int b) { return a < b; });
    EXPECT_TRUE(none.empty());
}
