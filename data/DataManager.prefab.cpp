#include "data/DataManager.h"
#include "data/CardDataFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

using platform::GameObject;
using platform::Resources;

DataManager* BuildDataManager(platform::Transform* parent) {
    GameObject* root = GameObject::Create("DataManager", parent);
    root->SetActive(false);  // the creation hook needs the children in place
    auto* data = root->AddComponent<DataManager>();
    data->resData = root->AddComponent<ResData>();
    GameObject* cards = GameObject::Create("CardDataManager", &root->transform());
    auto* service = cards->AddComponent<CardDataManager>();
    service->dataCardStatsSO = Resources::Load<DataCardStatsSO>(CardDataFiles::kCardTableAsset);
    service->rateUnlockCardSoExcel =
        Resources::Load<RateUnlockCardSOExcel>(CardDataFiles::kScriptedPacksAsset);
    data->cardData = service;
    GameObject* battle = GameObject::Create("GameBattleData", &root->transform());
    data->gameBattleData = battle->AddComponent<GameBattleData>();
    root->SetActive(true);
    return data;
}
