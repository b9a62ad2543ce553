/*
 * Builds the player-data root with its card service and battle holder in code, switched off until
 * their references are set, so that DataManager::Awake finds them in place.
 */
#include "data/DataManager.h"
#include "data/CardDataFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/world/PictureLibrary.h"

using platform::GameObject;
using platform::PictureLibrary;
using platform::Resources;

DataManager* BuildDataManager(platform::Transform* parent) {
    GameObject* root = GameObject::Create("DataManager", parent);
    root->SetActive(false);  // the creation hook needs the children in place
    auto* data = root->AddComponent<DataManager>();
    // Assigned here so that Awake does not search for a component or add one.
    data->resData = root->AddComponent<ResData>();
    GameObject* cards = GameObject::Create("CardDataManager", &root->transform());
    auto* service = cards->AddComponent<CardDataManager>();
    service->dataCardStatsSO = Resources::Load<DataCardStatsSO>(CardDataFiles::kCardTableAsset);
    service->rateUnlockCardSoExcel =
        Resources::Load<RateUnlockCardSOExcel>(CardDataFiles::kScriptedPacksAsset);
    // Added in enum order, so the index of a picture is the number of its rarity.
    for (int r = 0; r < kCardRarityCount; ++r)
        service->bgRarityCardEvolution.emplace_back(PictureLibrary::LoadSprite(
            "Cards/EvolutionBorder/" + ToString(static_cast<ECardRarity>(r))));
    data->cardData = service;
    GameObject* battle = GameObject::Create("GameBattleData", &root->transform());
    auto* battleData = battle->AddComponent<GameBattleData>();
    battleData->configGameBattleSO =
        Resources::Load<ConfigGameBattleSOExcel>(ConfigGameBattleSOExcel::kAsset);
    for (int r = 0; r < kCardRarityCount; ++r)
        battleData->bgRarityCards.emplace_back(PictureLibrary::LoadSprite(
            "Battle/CardFrame/" + ToString(static_cast<ECardRarity>(r))));
    data->gameBattleData = battleData;
    // Lets Awake run; cardData and gameBattleData must be assigned above, because Awake passes
    // over an unset one and its Init would not run.
    root->SetActive(true);
    return data;
}
