#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CollectionTestBase.h"
#include "cards/FillCardCtrl.h"
#include "cards/ShowCardDialog.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/DataManager.h"
#include "platform/core/Objects.h"
#include "platform/world/WorldTaps.h"

using namespace platform;

namespace {

// The designer's card table and scripted packs, from the assets.
class FirstPackCollectionTest : public CollectionTest {
protected:
    std::vector<CardDataSO> Table() const override {
        return CardDataFiles::ReadCardTable(AssetFiles::PathOf(CardDataFiles::kCardTableFile));
    }
    void SetUp() override {
        CollectionTest::SetUp();
        world->scripted->rateCardUnlockData = CardDataFiles::ReadScriptedPacks(
            AssetFiles::PathOf(CardDataFiles::kScriptedPacksFile), world->stats->DataStatsBase);
    }

    std::map<std::string, std::string> Tappables() {
        std::map<std::string, std::string> out;
        for (auto& t : ListTappableObjects()) out[t.name] = t.description;
        return out;
    }
};

// After the first store pack is opened and its cards are filed (as the pack-opening view files
// them), the shelf and the album show exactly the cards owned.
TEST_F(FirstPackCollectionTest, TheShelfAndTheAlbumShowExactlyTheCardsOfTheFirstPack) {
    // The store has recorded the purchase of Common pack 1 of the first collection.
    DataManager::Instance()->SetCountCardBought(1);
    std::vector<CardDataSO> dealt;
    for (int i = 0; i < 4; ++i) {
        CardDataSO card = world->cards->GetCardUnlockSOByIndex(i, ECardRarity::Common, 1);
        if (world->cards->AddCardUnlock(card)) dealt.push_back(card);
    }
    ASSERT_EQ(dealt.size(), 4u);
    for (const CardDataSO& card : dealt) {
        GameObject* object = GameObject::Create("PromoCard " + card.ID);
        GameObject::Create("Face", &object->transform());
        world->shelf->FillToShelf(object->transform(), card, nullptr);
        Run(0.3);
    }
    Run(1.5);
    const std::vector<CardDataSO> owned = world->cards->GetListCardUnlock();
    ASSERT_EQ(owned.size(), 4u);

    // The shelf screen: each section names the cards that landed on it.
    Brask::DialogManager::Show<ShelfsDialog>(false);
    engine.Step();
    std::map<int, std::vector<std::string>> byRarity;
    for (const CardDataSO& card : owned) byRarity[card.Rarity].push_back(card.NameCard);
    const char* sections[] = {"CommonShelf", "RareShelf", "UniqueShelf", "EpicShelf",
                              "LegendShelf"};
    auto shown = Tappables();
    for (int r = 0; r < 5; ++r) {
        std::string expected = std::string(sections[r]) + ": " +
                               ToString(static_cast<ECardRarity>(r)) + " cards of collection 1: ";
        const auto& names = byRarity[r];
        if (names.empty()) {
            expected += "none";
        } else {
            // The cards that landed are owned.
            expected += std::to_string(names.size()) + " owned; the slots show ";
            for (size_t i = 0; i < names.size(); ++i)
                expected += (i ? ", " : "") + names[i] + " (owned)";
        }
        EXPECT_EQ(shown[sections[r]], expected);
    }
    EXPECT_EQ(shown["UltimateShelf"],
              "UltimateShelf: Ultimate models of collection 1: 0 of 6 earned");

    // The album: a tile for every owned card and an empty cell for every other card.
    world->shelfScreen->buyOpenlistCardCollection->onClick.Invoke();
    ASSERT_TRUE(world->album->gameObject().activeSelf());
    std::set<std::string> ownedIds;
    for (const CardDataSO& card : owned) ownedIds.insert(card.ID);
    std::set<std::string> tiles;
    int cells = 0;
    for (int r = 0; r < 6; ++r) {
        int k = 0;
        for (const CardDataSO* row : world->cards->GetAllCardWithRariry(r)) {
            if (row->themeCard != 1) continue;
            ItemCardInfor* cell = world->Cell(r, k++);
            ASSERT_NE(cell, nullptr);
            ++cells;
            const bool tile = collectiontest::CollectionWorld::Shows(cell->itemCard);
            EXPECT_EQ(tile, ownedIds.count(row->ID) == 1) << "card " << row->ID;
            EXPECT_EQ(collectiontest::CollectionWorld::Shows(cell->emptyCard), !tile);
            if (tile) {
                tiles.insert(cell->itemCard->_cardData.ID);
                EXPECT_EQ(cell->itemCard->_nameText->text(), row->NameCard);
            } else if (r < 5) {
                EXPECT_EQ(cell->emptyCard->statusTxt->text(), "+");
            }
        }
        EXPECT_EQ(world->Section(r).countCard->text(), std::to_string(byRarity[r].size()));
    }
    EXPECT_EQ(tiles, ownedIds);
    EXPECT_EQ(cells, 63);
}

}  // namespace
