/*
 * Checks how the four cards of a pack are chosen. While the bought count is below the number of
 * scripted entries, the slots come from the entry for the store position. After that, each slot
 * draws a number from 1 to 100, which a column of the rarity grid turns into a rarity, and a card
 * of that rarity is picked from the store's collection. Tests set the count first, since it
 * decides between the two paths. The statistical checks use enough draws for chance failures to be
 * negligible.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CardDataTestSupport.h"
#include "data/CardDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

InfoCardUnlock Slot(int k, int id, int star, int rarity) {
    return InfoCardUnlock{"Card " + std::to_string(k), id, star, rarity};
}

// Stars alternate between star and star + 1, so a star of 3 gives 3, 4, 3, 4. That lets a test
// notice swapped slots.
RateCardUnlockData Entry(int level, std::array<int, 4> ids, int star = 1) {
    RateCardUnlockData entry;
    entry.theme = 1;
    entry.level = level;
    entry.note = "Pack Normal";
    for (int k = 0; k < 4; ++k) entry.infoCardUnlock.push_back(Slot(k, ids[k], star + k % 2, 0));
    return entry;
}

class PackContentsTest : public CardServiceTest {
protected:
    PackContentsTest() {
        // Two cards of every rarity in each collection: ids 1-12 in collection 1, 13-24 in 2.
        int id = 1;
        for (int theme = 1; theme <= 2; ++theme)
            for (int rarity = 0; rarity < 6; ++rarity)
                for (int n = 0; n < 2; ++n, ++id)
                    Rows().push_back(CardRow(std::to_string(id), rarity, theme, 10 + id, 20));
        // Three entries make the scripted phase last for counts 0 to 2. Together they use each
        // card of collection 1 once.
        scripted->rateCardUnlockData = {Entry(1, {1, 2, 3, 4}), Entry(2, {5, 6, 7, 8}, 3),
                                        Entry(3, {9, 10, 11, 12})};
        platform::Random::InitState(3);
    }
    void SetBought(int count) { store.SetInt("CountCardBought", count); }
    // Holds while row order matches the IDs, with ID 1 at index 0. Removing rows from the table
    // breaks it.
    const CardDataSO& RowOf(int id) { return Rows()[static_cast<size_t>(id - 1)]; }
};

struct EdgeCase {
    int column;
    int draw;
    int rarity;
};

}  // namespace

TEST(RarityGrid, ColumnsSumToAHundredAndOutOfRangeColumnsRaise) {
    for (int c = 0; c < 6; ++c) {
        std::array<int, 6> column = CardDataManager::GetColumn(c);
        EXPECT_EQ(std::accumulate(column.begin(), column.end(), 0), 100) << c;
        // The grid is stored by rarity first and pack column second, so reading a column walks
        // down the rows.
        for (int r = 0; r < 6; ++r) EXPECT_EQ(column[r], CardDataManager::kRarityGrid[r][c]);
    }
    EXPECT_EQ(CardDataManager::GetColumn(0), (std::array<int, 6>{70, 20, 7, 2, 1, 0}));
    EXPECT_EQ(CardDataManager::GetColumn(5), (std::array<int, 6>{34, 30, 18, 8, 7, 3}));
    for (int bad : {6, -1}) {
        try {
            CardDataManager::GetColumn(bad);
            // Reached only when no exception came, so a silently accepted index counts as a
            // failure.
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Column index is out of range.");
        }
    }
}

// A draw r lands on the first rarity whose running sum reaches r.
TEST(RarityGrid, ForcedDrawsMapToRaritiesAtTheColumnEdges) {
    // Column 0 has the running sums 70, 90, 97, 99, 100, 100. Draw 70 therefore still gives rarity
    // 0, 71 gives 1, and 100 gives 4, which leaves rarity 5 without any draw.
    const std::vector<EdgeCase> cases{
        {0, 1, 0},  {0, 70, 0},  {0, 71, 1},  {0, 90, 1},  {0, 91, 2}, {0, 97, 2},  {0, 98, 3},
        {0, 99, 3}, {0, 100, 4}, {1, 64, 0},  {1, 65, 1},  {1, 86, 1}, {1, 87, 2},  {1, 95, 2},
        {1, 96, 3}, {1, 98, 3},  {1, 99, 4},  {1, 100, 4}, {3, 52, 0}, {3, 53, 1},  {3, 91, 2},
        {3, 96, 3}, {3, 97, 4},  {3, 100, 4}, {4, 45, 0},  {4, 46, 1}, {4, 94, 3},  {4, 95, 4},
        {4, 99, 4}, {4, 100, 5}, {5, 34, 0},  {5, 35, 1},  {5, 64, 1}, {5, 65, 2},  {5, 82, 2},
        {5, 83, 3}, {5, 90, 3},  {5, 91, 4},  {5, 97, 4},  {5, 98, 5}, {5, 100, 5}, {2, 58, 0},
        {2, 59, 1}, {2, 100, 4},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(CardDataManager::RarityAtDraw(CardDataManager::GetColumn(c.column), c.draw),
                  c.rarity)
            << "column " << c.column << " draw " << c.draw;

    // Common to Epic packs never yield an Ultimate card, whatever the draw.
    for (int column = 0; column < 4; ++column)
        for (int r = 1; r <= 100; ++r)
            EXPECT_LT(CardDataManager::RarityAtDraw(CardDataManager::GetColumn(column), r), 5);
}

TEST_F(PackContentsTest, RarityDrawsUseTheServicesOwnGenerator) {
    // The shared generator's state is compared before and after, so a draw taken from it by
    // mistake would show.
    platform::Random::State before = platform::Random::state();
    cards->random = platform::SystemRandom(42);
    std::vector<int> drawn = cards->GetElementsByPercentageFromColumn(2);
    EXPECT_EQ(platform::Random::state().s, before.s);

    // A twin generator with the same seed replays the draws. The match requires exactly one
    // Next(1, 101) per slot, in slot order; an extra draw would shift the later ones.
    platform::SystemRandom same(42);
    std::array<int, 6> column = CardDataManager::GetColumn(2);
    ASSERT_EQ(drawn.size(), 4u);
    for (int rarity : drawn)
        EXPECT_EQ(rarity, CardDataManager::RarityAtDraw(column, same.Next(1, 101)));
}

TEST_F(PackContentsTest, RarityDrawsFollowTheColumnsWeights) {
    std::array<int, 6> counts{};
    const int packs = 5000;
    for (int i = 0; i < packs; ++i)
        for (int rarity : cards->GetElementsByPercentageFromColumn(0)) ++counts[rarity];
    // 5000 packs give 20000 draws, so rarity 0 is expected 14000 times, give or take 400.
    const int draws = packs * 4;
    EXPECT_NEAR(counts[0], draws * 0.70, draws * 0.02);
    EXPECT_NEAR(counts[1], draws * 0.20, draws * 0.02);
    EXPECT_NEAR(counts[2], draws * 0.07, draws * 0.01);
    // Rarity 4 has weight 1, about 200 hits, while rarity 5 has weight 0 and must not occur at
    // all.
    EXPECT_GT(counts[4], 0);
    EXPECT_EQ(counts[5], 0);
}

// The k-th pack received reads CountCardBought = k: with 3 entries the first 2 are scripted.
TEST_F(PackContentsTest, ScriptedPhaseLastsWhileTheCountIsBelowTheNumberOfEntries) {
    for (int count : {0, 1, 2}) {
        SetBought(count);
        std::vector<InfoCardUnlock> slots = cards->GetRateCardUnlockData(ECardRarity::Epic, 2);
        EXPECT_EQ(slots, scripted->rateCardUnlockData[1].infoCardUnlock) << count;
    }
    SetBought(3);
    platform::LogCapture log;
    std::vector<InfoCardUnlock> slots = cards->GetRateCardUnlockData(ECardRarity::Epic, 2);
    // The two lists cannot match by chance: scripted slots carry rarity 0 here and drawn ones
    // carry 3.
    EXPECT_NE(slots, scripted->rateCardUnlockData[1].infoCardUnlock);
    EXPECT_EQ(log.Count("RandomByPercentageFromColumn: Epic"), 1);
    ASSERT_EQ(slots.size(), 4u);
    for (const InfoCardUnlock& slot : slots) EXPECT_EQ(slot.rarity, 3);  // the pack's rarity
}

TEST_F(PackContentsTest, ScriptedSlotsDependOnlyOnTheStorePosition) {
    SetBought(1);
    std::vector<InfoCardUnlock> first = cards->GetRateCardUnlockData(ECardRarity::Common, 3);
    // The pack's rarity changes from Common to Ultimate and the slots stay the same.
    EXPECT_EQ(cards->GetRateCardUnlockData(ECardRarity::Ultimate, 3), first);
    EXPECT_EQ(first[0], Slot(0, 9, 1, 0));

    // The first entry of a level wins; a level without one gives four empty slots.
    scripted->rateCardUnlockData.push_back(Entry(3, {1, 1, 1, 1}));
    EXPECT_EQ(cards->GetRateCardUnlockData(ECardRarity::Common, 3), first);
    // The slot list stays empty here, but asking for a single card at such a level falls back to a
    // random draw, as a later test shows.
    EXPECT_EQ(cards->GetRateCardUnlockData(ECardRarity::Common, 7), std::vector<InfoCardUnlock>(4));
}

TEST_F(PackContentsTest, ScriptedCardIsACloneOfTheRowWithTheSlotsStars) {
    SetBought(0);
    for (int k = 0; k < 4; ++k) {
        CardDataSO card = cards->GetCardUnlockSOByIndex(k, ECardRarity::Legendary, 2);
        // Level 2 holds IDs 5 to 8, so slot k maps to card 5 + k. Comparing whole rows shows that
        // nothing but the stars differs.
        CardDataSO expected = RowOf(5 + k);
        expected.Star = 3 + k % 2;
        EXPECT_EQ(card, expected) << k;
    }
}

TEST_F(PackContentsTest, RandomPhaseDrawsCardsOfTheStoresCollectionWithStarsOneToFive) {
    SetBought(10);
    // The stored selection counts from 0, so 1 means collection 2 with IDs 13 to 24.
    store.SetInt("ThemeSelected", 1);
    cards->SetcurrTheme(0);  // the shelf's collection plays no part
    std::set<int> stars;
    std::map<int, int> rarities;
    // 400 packs give 1600 slots. The rarest outcome in the Ultimate column has weight 3, so about
    // 48 hits are expected.
    for (int i = 0; i < 400; ++i) {
        std::vector<InfoCardUnlock> slots =
            cards->GetRateUnpackCardWithRarity(ECardRarity::Ultimate);
        ASSERT_EQ(slots.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const InfoCardUnlock& slot = slots[k];
            EXPECT_EQ(slot.IDPack, "Card " + std::to_string(k));
            // The slot records the pack's rarity, not the card's, so the card's own rarity is
            // looked up in its row below.
            EXPECT_EQ(slot.rarity, 5);
            ASSERT_GE(slot.IDCard, 13);  // collection 2
            ASSERT_LE(slot.IDCard, 24);
            stars.insert(slot.numStar);
            ++rarities[RowOf(slot.IDCard).Rarity];
        }
    }
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rarities.size(), 6u);  // an Ultimate pack can yield every rarity

    // The scripted entry for level 2 names cards of collection 1, so a card of collection 2 proves
    // the draw was random.
    CardDataSO card = cards->GetCardUnlockSOByIndex(2, ECardRarity::Rare, 2);
    EXPECT_EQ(card.themeCard, 2);
    EXPECT_GE(card.Star, 1);
    EXPECT_LE(card.Star, 5);
    CardDataSO granted = cards->GetRandomCardUnlockSOByIndex(0, ECardRarity::Common);
    EXPECT_EQ(granted.themeCard, 2);
    EXPECT_EQ(granted.ATK, RowOf(std::stoi(granted.ID)).ATK);  // base values of the row
}

TEST_F(PackContentsTest, PurchasedPacksDrawAtRandomEvenInTheScriptedPhase) {
    SetBought(0);
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i)
        ids.insert(cards->GetRandomCardUnlockSOByIndex(0, ECardRarity::Common).ID);
    // Collection 1 has just two cards of rarity 0, so a third ID means that higher rarities were
    // drawn too.
    EXPECT_GT(ids.size(), 2u);
}

TEST_F(PackContentsTest, ADrawFromARarityTheCollectionLacksRaises) {
    // Takes out cards 9, 10, 21 and 22, so a draw of rarity 4 finds nothing in either collection.
    std::erase_if(Rows(), [](const CardDataSO& row) { return row.Rarity == 4; });
    SetBought(10);
    // Rarity 4 has weight 7 in this column, so about a quarter of the packs, 1 - 0.93^4, should
    // raise.
    int raised = 0;
    for (int i = 0; i < 200; ++i) {
        try {
            cards->GetRateUnpackCardWithRarity(ECardRarity::Ultimate);
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "No cards available with the specified rarity.");
            ++raised;
        }
    }
    EXPECT_GT(raised, 0);
}

TEST_F(PackContentsTest, AScriptedSlotWithoutItsCardIsDrawnAtRandom) {
    SetBought(0);
    // The table ends at ID 24, so 77 matches no row.
    scripted->rateCardUnlockData[0].infoCardUnlock[1].IDCard = 77;
    platform::LogCapture log;
    CardDataSO card = cards->GetCardUnlockSOByIndex(1, ECardRarity::Common, 1);
    EXPECT_FALSE(card.ID.empty());
    EXPECT_EQ(card.themeCard, 1);
    EXPECT_EQ(log.Count("names no card (77)"), 1);

    // A level without an entry, too.
    EXPECT_FALSE(cards->GetCardUnlockSOByIndex(0, ECardRarity::Common, 8).ID.empty());

    // Without any scripted asset every pack is random.
    cards->rateUnlockCardSoExcel = nullptr;
    // A null asset is a valid setting here and skips the scripted path, even with a count of 0.
    EXPECT_FALSE(cards->GetCardUnlockSOByIndex(3, ECardRarity::Common, 1).ID.empty());
}

TEST(RateUnlockCardAsset, ThemeByIndexAndClear) {
    // Each theme spans 20 indexes, as index / 20 + 1 in whole numbers: 19 gives 1 and 20 gives 2.
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(19), 1);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(20), 2);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(39), 2);
    EXPECT_EQ(RateUnlockCardSOExcel::GetThemeByIndex(40), 3);
    RateUnlockCardSOExcel asset;
    asset.rateCardUnlockData.resize(3);
    asset.ClearRateUnlockCard();
    EXPECT_TRUE(asset.rateCardUnlockData.empty());
}
