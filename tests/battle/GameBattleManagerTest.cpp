/*
 * Checks the bookkeeping around a match: the events and saved counters a result leaves, the table
 * row each battle uses, the gold a score earns and how both decks are chosen. State passes through
 * the saved preferences: a test seeds a key or plays out a result, then reads back what was
 * stored. Where a counter should have moved, the read passes a fallback unlike the expected value,
 * so a key that was not written fails the check.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/RewardCalculator.h"
#include "platform/core/Clock.h"

using namespace platform;

namespace {

// Adds two helpers to the shared battle fixture: one to give the player a collection, one to read
// back an analytics user property.
class GameBattleManagerTest : public BattleTest {
protected:
    // Returns its argument so a test can save a collection and keep the same list, in the same
    // order, as its expected value.
    std::vector<CardDataSO> Own(const std::vector<CardDataSO>& cards) {
        scene.cards->SaveToPlayerPrefs(cards);
        return cards;
    }
    // The loop runs through all records without stopping, so the last value set for the property
    // wins. The "<absent>" start value tells a property that was never set from one set to an
    // empty text.
    std::string Property(const std::string& name) const {
        std::string value = "<absent>";
        for (const auto& r : local->analytics().Records())
            if (r.kind == "user_property" && r.name == name)
                value = std::visit(
                    [](const auto& v) {
                        // The branch must be chosen at compile time: std::to_string has no
                        // overload for a string, and std::visit needs the same return type from
                        // each alternative.
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            return v;
                        else
                            return std::to_string(v);
                    },
                    r.params.empty() ? decltype(r.params[0].value){} : r.params[0].value);
        return value;
    }
};

}  // namespace

TEST_F(GameBattleManagerTest, AFirstWinLogsItsLevelAndDurationAndAdvancesTheProgress) {
    // Marked before Begin, because pvp_start is logged while the match is being set up.
    MarkLog();
    GameBattle* battle = Begin({Row("1")}, {Row("1")});
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(Logged("pvp_start"), (std::vector{Event("pvp_start", {{"level_id", "0001"}})}));
    // 3.5 s is logged as "3": the duration is cut to whole seconds, not rounded.
    engine.Advance(3.5, 0.05);
    manager->WinBattle();
    EXPECT_EQ(Logged("pvp_win"),
              (std::vector{Event("pvp_win", {{"level_id", "0001"}, {"time_duration", "3"}})}));
    EXPECT_EQ(prefs.GetInt("CountTimePlayBattle", 1), 2);
    EXPECT_EQ(prefs.GetInt("CurrLevelBattlePVP", 15), 16);
    EXPECT_EQ(prefs.GetInt("play_pvp", 0), 1);
    EXPECT_EQ(prefs.GetInt("win_pvp", 0), 1);
    EXPECT_EQ(prefs.GetInt("ScorePVP", 0), 15);
    EXPECT_EQ(Property("pvp_score"), "15");
    EXPECT_TRUE(victory->gameObject().activeSelf());
    EXPECT_FALSE(banners->gameObject().activeSelf());
    // Once per match.
    manager->WinBattle();
    // A loss reported after the win must be ignored as well, so the first result stands.
    manager->LoseBattle();
    EXPECT_EQ(prefs.GetInt("play_pvp", 0), 1);
    EXPECT_EQ(Logged("pvp_win").size(), 1u);
    EXPECT_TRUE(Logged("pvp_lose").empty());
}

TEST_F(GameBattleManagerTest, ALossAdvancesTheCountersButNotTheScore) {
    // Starts above zero so that both a reset and a deduction would show; a win would have made it
    // 100.
    prefs.SetInt("ScorePVP", 85);
    MarkLog();
    Begin({Row("1")}, {Row("1")});
    manager->LoseBattle();
    EXPECT_EQ(Logged("pvp_lose"),
              (std::vector{Event("pvp_lose", {{"level_id", "0001"}, {"time_duration", "0"}})}));
    EXPECT_EQ(prefs.GetInt("CountTimePlayBattle", 1), 2);
    EXPECT_EQ(prefs.GetInt("CurrLevelBattlePVP", 15), 16);
    EXPECT_EQ(prefs.GetInt("play_pvp", 0), 1);
    EXPECT_EQ(prefs.GetInt("win_pvp", 0), 0);
    EXPECT_EQ(prefs.GetInt("ScorePVP", 0), 85);
    EXPECT_TRUE(defeat->gameObject().activeSelf());
}

TEST_F(GameBattleManagerTest, AClockTurnedBackGivesADurationOfZero) {
    MarkLog();
    Begin({Row("1")}, {Row("1")});
    // The match now ends two hours before it began. The negative span is logged as 0, not as a
    // negative number.
    Clock::SetUtcNow(Clock::UtcNow().AddHours(-2));
    manager->WinBattle();
    EXPECT_EQ(Logged("pvp_win")[0].Param("time_duration"), "0");
}

// Battles 1 to 30 use their own rows. Later ones follow CurrLevelBattlePVP, which starts at 15,
// moves on by one with each battle and returns to 15 after 30, a cycle of 16. Before battle 31 it
// has moved 30 times: 15 + 30 - 16 = 29. Battles 32 to 34 then give 30, 15 and 16, which leaves 17
// stored.
TEST_F(GameBattleManagerTest, BattlesPastTheTableCycleThroughItsLaterRows) {
    std::vector<int> keys;
    for (int battle = 1; battle <= 34; ++battle) {
        const DataGameBattle* row = manager->GetCurrentDataGameBattle();
        ASSERT_NE(row, nullptr) << battle;
        // TimePlay serves as the row's key here, so the list records which row each battle got.
        keys.push_back(row->TimePlay);
        manager->CaculatorScore(battle % 2 == 0);
    }
    std::vector<int> expected;
    for (int i = 1; i <= 30; ++i) expected.push_back(i);
    for (int i : {29, 30, 15, 16}) expected.push_back(i);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(prefs.GetInt("CurrLevelBattlePVP", 15), 17);
    EXPECT_EQ(prefs.GetInt("play_pvp", 0), 34);
    // The even battles are wins: 17 of 34, at 15 points each. The losses take nothing away.
    EXPECT_EQ(prefs.GetInt("ScorePVP", 0), 17 * 15);
}

TEST_F(GameBattleManagerTest, RewardBandsOnBothSidesOfEachThreshold) {
    struct Case {
        int score, gold;
    };
    // Each band includes its lower bound and stops short of the next one, so 99 pays 5 and 100
    // pays 10. A negative score falls into the lowest band.
    std::vector<Case> cases = {{-50, 5},  {0, 5},      {99, 5},          {100, 10}, {199, 10},
                               {200, 15}, {299, 15},   {300, 20},        {399, 20}, {400, 30},
                               {499, 30}, {500, 40},   {599, 40},        {600, 50}, {699, 50},
                               {700, 65}, {799, 65},   {800, 80},        {899, 80}, {900, 95},
                               {999, 95}, {1000, 100}, {2147483646, 100}};
    for (Case c : cases) {
        prefs.SetInt("ScorePVP", c.score);
        // The win flag follows the score's parity, so 0 is passed as a win and 99 as a loss. Both
        // pay 5: gold depends on the score alone.
        RewardsBattle reward = RewardCalculator().CalculateRewards(c.score % 2 == 0);
        EXPECT_EQ(reward.Gold(), c.gold) << c.score;
        EXPECT_EQ(reward.GemPerWin(), 20);
    }
    // The last band excludes its upper bound too, so the largest int matches no band and pays 0.
    EXPECT_EQ(RewardCalculator().GoldFor(2147483647), 0);
}

// The five-star Legendary would lead a newly built deck, so its absence shows that the saved deck
// was not ranked again.
TEST_F(GameBattleManagerTest, ASavedDeckIsReusedAsItIsEvenWhenBetterCardsWereWon) {
    std::vector<CardDataSO> deck = {Row("1"), Row("2"), Row("3")};
    scene.cards->SaveListCardUseOnBattleMode(deck);
    Own({Row("1"), Row("2"), Row("3"), Row("30", ECardRarity::Legendary, 5)});
    manager->GetInfoUser();
    EXPECT_EQ(manager->listCardUserEquipped, deck);
    EXPECT_EQ(scene.cards->GetListCardUseOnBattleMode(), deck);
}

TEST_F(GameBattleManagerTest, TheDefaultDeckIsTheBestSixByRarityThenStarInCollectionOrder) {
    std::vector<CardDataSO> owned = {
        Row("1", ECardRarity::Common, 3),  Row("16", ECardRarity::Rare, 1),
        Row("2", ECardRarity::Common, 5),  Row("30", ECardRarity::Unique, 2),
        Row("17", ECardRarity::Rare, 1),   Row("3", ECardRarity::Common, 5),
        Row("31", ECardRarity::Unique, 2), Row("4", ECardRarity::Common, 1),
    };
    Own(owned);
    manager->GetInfoUser();
    // Rarity outranks stars: the one-star Rares come before the five-star Commons. Equal cards
    // keep their collection order, so the sort has to be stable. The Commons with three stars and
    // one star are seventh and eighth and drop out.
    std::vector<CardDataSO> expected = {owned[3], owned[6], owned[1], owned[4], owned[2], owned[5]};
    EXPECT_EQ(manager->listCardUserEquipped, expected);
    EXPECT_EQ(scene.cards->GetListCardUseOnBattleMode(), expected);
}

// A row value of 1 lowers each star by one, 0 and 2 raise it, and the result stays within 1 to 5.
// Deck stars 1, 3, 5, 4 become 1, 2, 4, 3 or 2, 4, 5, 5.
TEST_F(GameBattleManagerTest, OpponentCardsShareTheDeckRaritiesWithAStarOneAwayByTheRow) {
    std::vector<CardDataSO> deck = {
        Row("1", ECardRarity::Common, 1), Row("16", ECardRarity::Rare, 3),
        Row("30", ECardRarity::Unique, 5), Row("1", ECardRarity::Ultimate, 4)};
    manager->listCardUserEquipped = deck;
    for (int define : {1, 0, 2}) {
        SCOPED_TRACE(define);
        Table()[0].DefineWinLose = define;
        manager->GetInfoOpponents();
        // The same manager is asked three times, so this also shows that the list is replaced and
        // not appended to.
        ASSERT_EQ(manager->listCardEnemiesEquip.size(), deck.size());
        for (size_t i = 0; i < deck.size(); ++i) {
            const CardDataSO& enemy = manager->listCardEnemiesEquip[i];
            EXPECT_EQ(enemy.Rarity, deck[i].Rarity);
            int star = define == 1 ? std::max(1, deck[i].Star - 1) : std::min(5, deck[i].Star + 1);
            EXPECT_EQ(enemy.Star, star);
            // A table card of that rarity with its base values.
            bool inTable = false;
            for (const CardDataSO& row : scene.cards->Table())
                if (row.ID == enemy.ID && row.Rarity == enemy.Rarity && row.ATK == enemy.ATK)
                    inTable = true;
            EXPECT_TRUE(inTable) << enemy.ID;
        }
    }
}

TEST_F(GameBattleManagerTest, WithoutATableRowTheOpponentDeckStaysEmpty) {
    manager->listCardUserEquipped = {Row("1")};
    prefs.SetInt("CountTimePlayBattle", 5);
    // The row for battle 6 moves into the freed position, so a lookup by position would still find
    // a row. The null result below requires a lookup by key.
    Table().erase(Table().begin() + 4);  // no row for battle 5
    manager->GetInfoOpponents();
    EXPECT_TRUE(manager->listCardEnemiesEquip.empty());
    EXPECT_EQ(manager->GetCurrentDataGameBattle(), nullptr);
}

// An empty deck from the first call must not count as a saved deck, or a new player would stay
// without cards. With fewer than six cards owned, the deck takes them all.
TEST_F(GameBattleManagerTest, ADeckSavedEmptyBeforeAnyCardWasOwnedIsBuiltAnew) {
    manager->GetInfoUser();
    EXPECT_TRUE(manager->listCardUserEquipped.empty());
    std::vector<CardDataSO> owned = Own({Row("1"), Row("2")});
    manager->GetInfoUser();
    EXPECT_EQ(manager->listCardUserEquipped, owned);
}
