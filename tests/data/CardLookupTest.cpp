/*
 * Exercises how CardDataManager finds cards and pictures. A small fixed table is loaded before
 * each fixture test; lookups by rarity must hand back the table's own rows, random draws are
 * judged by the ids they produce over many tries, and a draw with no candidates throws. Card
 * pictures are found through a path built from the row's Class and NameID, while class, rarity and
 * background images come from lists indexed by enum value.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "CardDataTestSupport.h"
#include "data/CardDataManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/world/PictureLibrary.h"

namespace {

class CardLookupTest : public CardServiceTest {
protected:
    // Rarity 0 is held by cards 1 and 4 in collection 1 and by 3 and 6 in collection 2. Card 2
    // alone has rarity 1 and card 5 alone rarity 3, so a successful draw of either has one
    // possible result.
    CardLookupTest() {
        Rows() = {CardRow("1", 0, 1), CardRow("2", 1, 1), CardRow("3", 0, 2),
                  CardRow("4", 0, 1), CardRow("5", 3, 2), CardRow("6", 0, 2)};
        // Reseeded after the engine is up, so the draw counts repeat from run to run.
        platform::Random::InitState(11);
    }

    // Only logic_error is turned into text; another exception type escapes and fails the test.
    std::string MessageOf(int rarity, bool isBattle, int theme) {
        try {
            cards->RandomCardWithRarity(rarity, isBattle, theme);
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    // Ids drawn over many draws, with their counts.
    std::map<std::string, int> Draws(int rarity, bool isBattle, int theme, int n = 600) {
        std::map<std::string, int> seen;
        for (int i = 0; i < n; ++i) ++seen[cards->RandomCardWithRarity(rarity, isBattle, theme).ID];
        return seen;
    }
};

}  // namespace

TEST_F(CardLookupTest, AllCardsOfARarityAreTheRowsThemselvesInTableOrder) {
    // Pointer equality shows that no row is copied. Such pointers hold only while the table's
    // vector is neither replaced nor grown.
    std::vector<const CardDataSO*> commons = cards->GetAllCardWithRariry(0);
    ASSERT_EQ(commons.size(), 4u);
    EXPECT_EQ(commons[0], &Rows()[0]);
    EXPECT_EQ(commons[1], &Rows()[2]);
    EXPECT_EQ(commons[2], &Rows()[3]);
    EXPECT_EQ(commons[3], &Rows()[5]);
    EXPECT_TRUE(cards->GetAllCardWithRariry(5).empty());
}

TEST_F(CardLookupTest, RandomCardIsARowOfTheRarityAndCollection) {
    std::map<std::string, int> first = Draws(0, false, 1);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(first.contains("1") && first.contains("4"));
    // Two candidates share 600 draws. The standard deviation is about 12, so 240 lies nearly five
    // of them below the mean of 300 and still catches a lopsided draw.
    EXPECT_GT(first["1"], 240);  // uniform: about 300 each
    EXPECT_GT(first["4"], 240);

    std::map<std::string, int> second = Draws(0, false, 2);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(second.contains("3") && second.contains("6"));

    const CardDataSO& row = cards->RandomCardWithRarity(3, false, 2);
    EXPECT_EQ(&row, &Rows()[4]);  // the row itself
}

TEST_F(CardLookupTest, BattleDrawIgnoresTheCollection) {
    // Collection 0 matches no row, yet all four commons turn up. With isBattle false the same
    // arguments throw, as the next test shows.
    std::map<std::string, int> both = Draws(0, true, 0);
    EXPECT_EQ(both.size(), 4u);
    EXPECT_EQ(cards->RandomCardWithRarity(3, true, 1).ID, "5");
}

TEST_F(CardLookupTest, EmptyRarityRaisesItsMessage) {
    const std::string message = "No cards available with the specified rarity.";
    EXPECT_EQ(MessageOf(5, false, 1), message);  // no Ultimate anywhere
    EXPECT_EQ(MessageOf(5, true, 1), message);
    EXPECT_EQ(MessageOf(3, false, 1), message);  // Epic only in collection 2
    EXPECT_EQ(MessageOf(1, false, 2), message);  // Rare only in collection 1
    EXPECT_EQ(MessageOf(1, true, 2), "(no error)");
    EXPECT_EQ(MessageOf(0, false, 0), message);  // no collection 0
}

TEST_F(CardLookupTest, CardPictureComesFromTheClassFolderByNameId) {
    Rows()[3].Class = 3;  // Fire
    Rows()[3].NameID = "ember_imp";
    platform::Resources::RegisterAsset<platform::Sprite>("SO/CardIcons/Fire/ember_imp", [] {
        return std::make_unique<platform::Sprite>("ember_imp", platform::Rect{0, 0, 8, 8});
    });

    // The rarity and star passed differ from the row's 0 and 1: the picture depends on the row
    // found by id.
    platform::Sprite* icon = cards->GetIconCard("4", ECardRarity::Ultimate, 5);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "ember_imp");
    EXPECT_EQ(CardDataManager::IconPath(Rows()[3]), "SO/CardIcons/Fire/ember_imp");

    EXPECT_EQ(cards->GetIconCard("99", ECardRarity::Common, 1), nullptr);  // no card
    EXPECT_EQ(cards->GetIconCard("not a number", ECardRarity::Common, 1), nullptr);
    // A default record has class Metal and an empty NameID, so the path ends at the slash.
    EXPECT_EQ(CardDataManager::IconPath(CardDataSO{}), "SO/CardIcons/Metal/");
    CardDataSO odd;
    // A class without a name contributes its number as the folder.
    odd.Class = 14;
    odd.NameID = "x";
    EXPECT_EQ(CardDataManager::IconPath(odd), "SO/CardIcons/14/x");
}

TEST_F(CardLookupTest, ACardWithoutArtHasNoPictureAndArtOfThePictureLibraryCounts) {
    EXPECT_EQ(cards->GetIconCard("1", ECardRarity::Rare, 2), nullptr);
    EXPECT_TRUE(platform::PictureLibrary::IsPlaceholder("SO/CardIcons/Metal/card_1"));

    platform::Sprite art("card_3_art", platform::Rect{0, 0, 16, 16});
    platform::PictureLibrary::RegisterSprite("SO/CardIcons/Metal/card_3", &art);
    EXPECT_EQ(cards->GetIconCard("3", ECardRarity::Common, 1), &art);
}

TEST_F(CardLookupTest, SpriteTablesAnswerByIndexAndNothingOutside) {
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
    // The unique_ptr list owns the sprites and keeps each one's address fixed while the list
    // grows, so Refs made earlier stay valid.
    auto make = [&](const std::string& name) {
        sprites.push_back(std::make_unique<platform::Sprite>(name, platform::Rect{0, 0, 1, 1}));
        return platform::Ref<platform::Sprite>(sprites.back().get());
    };
    for (int i = 0; i < 12; ++i) cards->iconClass.push_back(make("class" + std::to_string(i)));
    for (int i = 0; i < 6; ++i) cards->bgRarityCard.push_back(make("bg" + std::to_string(i)));

    EXPECT_EQ(cards->GetIconClass(11)->name(), "class11");
    EXPECT_EQ(cards->GetIconClass(12), nullptr);
    EXPECT_EQ(cards->GetIconClass(-1), nullptr);
    // The rarity icon is the class icon at the rarity's index.
    EXPECT_EQ(cards->GetRarityIcon(ECardRarity::Epic)->name(), "class3");
    EXPECT_EQ(cards->GetBGCard(ECardRarity::Ultimate)->name(), "bg5");
    EXPECT_EQ(cards->GetBGCard(static_cast<ECardRarity>(6)), nullptr);
}

TEST(CardEnumNames, AreThePictureFolderNamesOrTheNumber) {
    EXPECT_EQ(ToString(ECardClass::Etermity), "Etermity");
    EXPECT_EQ(ToString(ECardClass::Royal), "Royal");
    EXPECT_EQ(ToString(static_cast<ECardClass>(12)), "12");
    EXPECT_EQ(ToString(ECardRarity::Legendary), "Legendary");
    EXPECT_EQ(ToString(static_cast<ECardRarity>(-1)), "-1");
}
