#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardDataTestSupport.h"
#include "data/CardDataManager.h"
#include "platform/core/Log.h"

namespace {

CardDataSO OwnedCard(std::string id, int rarity, int star) {
    CardDataSO card;
    card.ID = std::move(id);
    card.Class = 3;
    card.Rarity = rarity;
    card.Star = star;
    card.ATK = 30;
    card.HP = 50;
    card.themeCard = 1;
    return card;
}

const char* kOneCard =
    R"({"items":[{"ID":"12","NameID":"","Class":3,"NameCard":"","Description":"","Rarity":1,)"
    R"("Star":4,"ATK":30,"HP":50,"TypeAttack":0,"rareItem":false,"shinyBadge":false,)"
    R"("themeCard":1}]})";

}  // namespace

TEST_F(CardServiceTest, FreshCollectionIsEmptyAndWarnsOnEveryRead) {
    platform::LogCapture log;
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_EQ(log.Count("No data found in PlayerPrefs"), 2);
    EXPECT_FALSE(store.HasKey("C_ListCardsUnlock"));
}

TEST_F(CardServiceTest, CollectionStoredTextAfterANewAddAndADuplicateAdd) {
    EXPECT_TRUE(cards->AddCardUnlock(OwnedCard("12", 1, 4)));
    EXPECT_EQ(store.GetString("C_ListCardsUnlock"), kOneCard);
    EXPECT_EQ(store.SaveCount(), 1);

    // Same ID and rarity: a duplicate whatever its stars; nothing written, not even a flush.
    EXPECT_FALSE(cards->AddCardUnlock(OwnedCard("12", 1, 5)));
    EXPECT_EQ(store.GetString("C_ListCardsUnlock"), kOneCard);
    EXPECT_EQ(store.SaveCount(), 1);

    // The same ID at another rarity is a new card, appended.
    EXPECT_TRUE(cards->AddCardUnlock(OwnedCard("12", 2, 1)));
    EXPECT_EQ(store.SaveCount(), 2);
    std::vector<CardDataSO> owned = cards->GetListCardUnlock();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0], OwnedCard("12", 1, 4));  // the first copy keeps its stars
    EXPECT_EQ(owned[1], OwnedCard("12", 2, 1));
    std::string one = kOneCard;
    EXPECT_EQ(store.GetString("C_ListCardsUnlock"),
              one.substr(0, one.size() - 2) +
                  R"(,{"ID":"12","NameID":"","Class":3,"NameCard":"","Description":"",)"
                  R"("Rarity":2,"Star":1,"ATK":30,"HP":50,"TypeAttack":0,"rareItem":false,)"
                  R"("shinyBadge":false,"themeCard":1}]})");
}

TEST_F(CardServiceTest, CollectionSaveWritesOnceFlushesOnceAndSaysSo) {
    platform::LogCapture log;
    cards->SaveToPlayerPrefs({OwnedCard("1", 0, 1), OwnedCard("2", 0, 2)});
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(log.Count("Saved to PlayerPrefs"), 1);
    std::vector<CardDataSO> owned = cards->GetListCardUnlock();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[1].Star, 2);

    // A read gives the caller its own list.
    owned[0].Star = 5;
    EXPECT_EQ(cards->GetListCardUnlock()[0].Star, 1);
}

TEST_F(CardServiceTest, DeckIsNothingUntilSavedAndThenExactlyWhatWasSaved) {
    EXPECT_FALSE(cards->GetListCardUseOnBattleMode().has_value());

    cards->SaveListCardUseOnBattleMode({});
    EXPECT_EQ(store.GetString("ListCardBattleMode"), R"({"items":[]})");
    EXPECT_EQ(store.SaveCount(), 1);
    ASSERT_TRUE(cards->GetListCardUseOnBattleMode().has_value());
    EXPECT_TRUE(cards->GetListCardUseOnBattleMode()->empty());

    // Stored unchanged: no check of length, duplicates or ownership.
    platform::LogCapture log;
    std::vector<CardDataSO> deck{OwnedCard("12", 1, 4), OwnedCard("12", 1, 4),
                                 OwnedCard("99", 5, 5)};
    cards->SaveListCardUseOnBattleMode(deck);
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_EQ(log.Count("Saved to PlayerPrefs"), 0);  // through the silent log facade
    EXPECT_EQ(cards->GetListCardUseOnBattleMode(), deck);
    EXPECT_FALSE(store.HasKey("C_ListCardsUnlock"));
}

TEST_F(CardServiceTest, UnreadableStoredCardsAreReportedAndReadAsTheDefault) {
    store.SetString("C_ListCardsUnlock", "{\"items\":[{\"ID\":");
    store.SetString("ListCardBattleMode", "[1,2,3]");
    platform::LogCapture log;
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_FALSE(cards->GetListCardUseOnBattleMode().has_value());
    EXPECT_EQ(log.Count("cannot be read"), 2);

    // The damaged text is kept aside at the first read, so the next filed card writes over
    // the key without destroying it.
    for (const char* key : {"C_ListCardsUnlock", "ListCardBattleMode"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(store.KeptAside(key)) << key;
    }
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_TRUE(cards->AddCardUnlock(OwnedCard("7", 2, 1)));
    EXPECT_EQ(cards->GetListCardUnlock().size(), 1u);
    EXPECT_EQ(log.Count("cannot be read"), 2) << "kept once";

    // A list with one card of the wrong shape keeps the cards that read.
    store.SetString("C_ListCardsUnlock",
                    R"({"items":[{"ID":"7","Rarity":2},{"ID":8},{"ID":"9","Rarity":1}]})");
    std::vector<CardDataSO> readable = cards->GetListCardUnlock();
    ASSERT_EQ(readable.size(), 2u);
    EXPECT_EQ(readable[0].ID, "7");
    EXPECT_EQ(readable[1].ID, "9");
    // They stand in the store too, until the next write.
    EXPECT_EQ(cards->GetListCardUnlock().size(), 2u);
    EXPECT_EQ(store.GetString("C_ListCardsUnlock").find("\"ID\":8"), std::string::npos);

    // Not text at all.
    store.SetInt("C_ListCardsUnlock", 5);
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_TRUE(cards->AddCardUnlock(OwnedCard("3", 0, 1)));
    EXPECT_EQ(cards->GetListCardUnlock().size(), 1u);
}

// The parsed copy kept between reads never hides the stored text: a write from outside the
// service, a deleted key, another store made current, or a caller changing the list it got
// are all seen (or not) exactly as by a fresh parse at every read.
TEST_F(CardServiceTest, ReadsFollowTheStoredTextWhateverWroteIt) {
    ASSERT_TRUE(cards->AddCardUnlock(OwnedCard("12", 1, 4)));
    std::vector<CardDataSO> got = cards->GetListCardUnlock();
    ASSERT_EQ(got.size(), 1u);
    got[0].ID = "99";  // the caller's copy only
    EXPECT_EQ(cards->GetListCardUnlock()[0].ID, "12");

    store.SetString("C_ListCardsUnlock", R"({"items":[{"ID":"7","Rarity":2},{"ID":"8"}]})");
    std::vector<CardDataSO> outside = cards->GetListCardUnlock();
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].ID, "7");
    EXPECT_EQ(outside[0].Rarity, 2);

    {
        platform::PreferenceStore other;
        platform::PlayerPrefs::Scope otherScope{other};
        other.SetString("C_ListCardsUnlock", kOneCard);
        EXPECT_EQ(cards->GetListCardUnlock(), std::vector<CardDataSO>{OwnedCard("12", 1, 4)});
        cards->SaveListCardUseOnBattleMode({OwnedCard("3", 0, 1)});
    }
    EXPECT_EQ(cards->GetListCardUnlock().size(), 2u);
    EXPECT_FALSE(cards->GetListCardUseOnBattleMode().has_value()) << "saved in the other store";

    store.DeleteKey("C_ListCardsUnlock");
    platform::LogCapture log;
    EXPECT_TRUE(cards->GetListCardUnlock().empty());
    EXPECT_EQ(log.Count("No data found in PlayerPrefs"), 1);
    ASSERT_TRUE(cards->AddCardUnlock(OwnedCard("5", 0, 1)));
    EXPECT_EQ(cards->GetListCardUnlock(), std::vector<CardDataSO>{OwnedCard("5", 0, 1)});
}
