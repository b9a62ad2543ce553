#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CardDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

// A table row with the fields the card service reads.
inline CardDataSO CardRow(std::string id, int rarity, int theme, int atk = 10, int hp = 20,
                          int cardClass = 0) {
    CardDataSO row;
    row.NameID = "card_" + id;
    row.ID = std::move(id);
    row.Class = cardClass;
    row.NameCard = "Card " + row.ID;
    row.Description = "A test card.";
    row.Rarity = rarity;
    row.Star = 1;
    row.ATK = atk;
    row.HP = hp;
    row.themeCard = theme;
    return row;
}

// A card service on its own object, over an in-memory preference store, with a table and a
// scripted-pack asset that the test fills.
class CardServiceTest : public ::testing::Test {
protected:
    CardServiceTest() {
        platform::GameObject* go = platform::GameObject::Create("CardDataManager");
        cards = go->AddComponent<CardDataManager>();
        cards->dataCardStatsSO = table.get();
        cards->rateUnlockCardSoExcel = scripted.get();
    }

    std::vector<CardDataSO>& Rows() { return table->DataStatsBase; }

    static platform::EngineConfig Config() {
        platform::EngineConfig config;
        config.seed = 7;
        return config;
    }

    platform::Engine engine{Config()};
    platform::PreferenceStore store;
    platform::PlayerPrefs::Scope scope{store};
    std::unique_ptr<DataCardStatsSO> table = std::make_unique<DataCardStatsSO>();
    std::unique_ptr<RateUnlockCardSOExcel> scripted = std::make_unique<RateUnlockCardSOExcel>();
    CardDataManager* cards = nullptr;
};
