/*
 * Pins how GetDataStats turns a table row, a rarity and a star count into a scaled card. The row
 * is found by matching its ID text to the number, ATK and HP are multiplied by the rarity factor
 * and then the star factor, and the result is a separate record that carries the rarity and star
 * asked for. With no matching row or no table the answer is a default record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "CardDataTestSupport.h"
#include "data/CardDataManager.h"

namespace {

// base serves as both ATK and HP of the row, so one expected value covers the two.
struct StatsCase {
    int base;
    ECardRarity rarity;
    int star;
    int expected;
};

class StatsTest : public CardServiceTest, public ::testing::WithParamInterface<StatsCase> {};

}  // namespace

// Single precision in the order base * rarity, then * star, rounded half to even.
TEST_P(StatsTest, ScalesAttackAndHealthOfTheRow) {
    const StatsCase& c = GetParam();
    Rows() = {CardRow("12", 0, 1, c.base, c.base)};
    CardDataSO stats = cards->GetDataStats(12, c.rarity, c.star);
    EXPECT_EQ(stats.ATK, c.expected);
    EXPECT_EQ(stats.HP, c.expected);
}

// Halves go to the even neighbour: 5 * 1.7 = 8.5 gives 8 and 45 * 1.7 = 76.5 gives 76, while 10 *
// 1.7 * 1.5 = 25.5 gives 26. Each product must be rounded to float: in double, 5 * 1.7f stays
// slightly above 8.5 and would give 9.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, StatsTest,
    ::testing::Values(StatsCase{10, ECardRarity::Rare, 2, 26},     // 25.5
                      StatsCase{5, ECardRarity::Rare, 1, 8},       // 8.5
                      StatsCase{45, ECardRarity::Rare, 1, 76},     // 76.5
                      StatsCase{25, ECardRarity::Unique, 3, 150},  // 149.5
                      StatsCase{30, ECardRarity::Epic, 4, 377},    // 377.40002
                      StatsCase{100, ECardRarity::Ultimate, 5, 3111},
                      StatsCase{10, ECardRarity::Common, 3, 23},
                      // Factor 1 for Common, any other rarity value, and stars outside 2 to 5.
                      StatsCase{17, ECardRarity::Common, 1, 17},
                      StatsCase{17, static_cast<ECardRarity>(6), 1, 17},
                      StatsCase{17, static_cast<ECardRarity>(-1), 1, 17},
                      StatsCase{17, ECardRarity::Common, 0, 17},
                      StatsCase{17, ECardRarity::Common, 6, 17},
                      StatsCase{17, ECardRarity::Legendary, 0, 83},        // 83.3
                      StatsCase{17, static_cast<ECardRarity>(9), 5, 87}),  // 86.7
    [](const ::testing::TestParamInfo<StatsCase>& info) {
        const StatsCase& c = info.param;
        std::string rarity = ToString(c.rarity);
        // Test names may hold only letters, digits and underscores, so -1 becomes minus1. The
        // first case is named 10_Rare_2_gives_26.
        if (rarity.front() == '-') rarity = "minus" + rarity.substr(1);
        return std::to_string(c.base) + "_" + rarity + "_" + std::to_string(c.star) + "_gives_" +
               std::to_string(c.expected);
    });

TEST(CardMultipliers, AreTheNearestSinglePrecisionValues) {
    using M = CardDataManager;
    // Compared exactly, since a factor one bit off the float literal can tip a product that lands
    // on .5 to the other side.
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Rare), 1.7f);
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Unique), 2.6f);
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Epic), 3.7f);
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Legendary), 4.9f);
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Ultimate), 6.1f);
    EXPECT_EQ(M::GetRarityMultiplier(ECardRarity::Common), 1.0f);
    EXPECT_EQ(M::GetRarityMultiplier(static_cast<ECardRarity>(6)), 1.0f);
    EXPECT_EQ(M::GetStarMultiplier(1), 1.0f);
    EXPECT_EQ(M::GetStarMultiplier(2), 1.5f);
    EXPECT_EQ(M::GetStarMultiplier(3), 2.3f);
    EXPECT_EQ(M::GetStarMultiplier(4), 3.4f);
    EXPECT_EQ(M::GetStarMultiplier(5), 5.1f);
    EXPECT_EQ(M::GetStarMultiplier(-2), 1.0f);
}

TEST_F(CardServiceTest, StatsCarryTheArgumentsAndCopyTheRowsTexts) {
    CardDataSO row = CardRow("7", 2, 2, 30, 50, 3);
    row.TypeAttack = 1;
    row.rareItem = true;
    row.shinyBadge = true;
    row.Star = 4;
    Rows() = {row};

    // Rarity 9 and star 0 both have factor 1, so ATK and HP come through as 30 and 50.
    CardDataSO stats = cards->GetDataStats(7, static_cast<ECardRarity>(9), 0);
    EXPECT_EQ(stats.ID, "7");
    EXPECT_EQ(stats.NameID, row.NameID);
    EXPECT_EQ(stats.Class, 3);
    EXPECT_EQ(stats.NameCard, row.NameCard);
    EXPECT_EQ(stats.Description, row.Description);
    EXPECT_EQ(stats.TypeAttack, 1);
    EXPECT_TRUE(stats.rareItem);
    EXPECT_TRUE(stats.shinyBadge);
    EXPECT_EQ(stats.Rarity, 9);  // the argument, not the row's
    EXPECT_EQ(stats.Star, 0);
    EXPECT_EQ(stats.themeCard, 0);  // never copied
    EXPECT_EQ(stats.ATK, 30);
    EXPECT_EQ(stats.HP, 50);

    stats.ATK = 999;
    EXPECT_EQ(Rows()[0].ATK, 30);  // a new record, not the row
}

TEST_F(CardServiceTest, StatsMatchTheIdTextExactlyAndUseTheFirstOfEqualIds) {
    // The repeated 8 carries other values, so the assertions below show which row was taken.
    Rows() = {CardRow("07", 0, 1, 40, 40), CardRow("8", 0, 1, 11, 12), CardRow("8", 0, 1, 90, 90)};

    CardDataSO missing = cards->GetDataStats(7, ECardRarity::Rare, 2);
    EXPECT_EQ(missing, CardDataSO{});  // "07" is not 7: the empty record

    CardDataSO first = cards->GetDataStats(8, ECardRarity::Common, 1);
    EXPECT_EQ(first.ATK, 11);
    EXPECT_EQ(first.HP, 12);
}

TEST_F(CardServiceTest, StatsOfAServiceWithoutATableAreEmpty) {
    cards->dataCardStatsSO = nullptr;
    EXPECT_EQ(cards->GetDataStats(1, ECardRarity::Rare, 2), CardDataSO{});
}

TEST_F(CardServiceTest, TestCommandLogsTheStatsAsJson) {
    Rows() = {CardRow("3", 0, 1, 10, 10)};
    // These three fields are the command's arguments: card 3 at rarity 1 and star 2, so 10 * 1.7 *
    // 1.5 = 25.5 is logged as 26.
    table->ID = 3;
    table->Rarity = 1;
    table->Star = 2;
    platform::LogCapture log;
    table->TestGetData();
    EXPECT_EQ(log.Count(R"("ID":"3","NameID":"card_3")"), 1);
    EXPECT_EQ(log.Count(R"("Rarity":1,"Star":2,"ATK":26,"HP":26)"), 1);
}
