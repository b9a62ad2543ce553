/*
 * Checks what building the data root creates along with it: a card service that has already read
 * the saved packs, and a battle holder parented to the same object. Preferences must be written
 * before BuildDataManager runs, because the checks look at what was loaded during that call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DataManager.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

namespace {

class DataManagerCardServiceTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the store outlives the scope
    // that refers to it and the engine.
    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};
    Engine engine;
};

TEST_F(DataManagerCardServiceTest, TheRootLoadsTheBoughtPacksOfTheSelectedCollectionAtCreation) {
    ItemPackShopData bought;
    bought.SetData(false, 3, ECardRarity::Rare, 1, 15);
    Brask::Save::PlayerPrefsUtils::SetList(CardDataManager::BoughtListKey(1), std::vector{bought});
    PlayerPrefs::SetInt("ThemeSelected", 1);

    DataManager* data = BuildDataManager();
    // ASSERT ends the test here on null, before the pointer is dereferenced below.
    ASSERT_NE(data->cardData, nullptr);
    EXPECT_EQ(data->cardData->gameObject().transform().parent(), &data->transform());
    EXPECT_EQ(data->cardData->currTheme(), 1);
    ASSERT_EQ(data->cardData->saveListDataItemPacks.size(), 1u);
    EXPECT_EQ(data->cardData->saveListDataItemPacks[0].ID, 3);
    EXPECT_EQ(DataManager::Instance(), data);
}

TEST_F(DataManagerCardServiceTest, TheBattleHolderIsAChildOfTheRootWithAFramePerRarity) {
    DataManager* data = BuildDataManager();
    ASSERT_NE(data->gameBattleData, nullptr);
    EXPECT_EQ(data->gameBattleData->gameObject().name(), "GameBattleData");
    EXPECT_EQ(data->gameBattleData->gameObject().transform().parent(), &data->transform());
    // No battle table was registered for this engine.
    EXPECT_EQ(data->gameBattleData->GetConfig(), nullptr);
    // The frame list has its full length even though the config is null.
    EXPECT_EQ(data->gameBattleData->bgRarityCards.size(), static_cast<size_t>(kCardRarityCount));
}

}  // namespace
