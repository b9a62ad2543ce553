/*
 * Builds the mini-game manager's object from its JSON file and attaches the three level tables,
 * which are registered as resources and then loaded by path.
 */
#include "data/DataMiniGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

using platform::Resources;

namespace {

template <class Table>
Table* LoadTable() {
    // Registration has to come first, since it ties the path to the loader that the next line
    // relies on.
    Resources::RegisterAsset<Table>(Table::kResourcePath, [] { return Table::Load(); });
    return Resources::Load<Table>(Table::kResourcePath);
}

}  // namespace

DataMiniGameManager* BuildDataMiniGameManager(platform::Transform* parent) {
    // Read before the object is created, so a rejected file throws without leaving a half-filled
    // manager in the scene.
    const MiniGameProgressData data = MiniGameProgressData::Load();
    platform::GameObject* go = platform::GameObject::Create("DataMiniGameManager", parent);
    auto* manager = go->AddComponent<DataMiniGameManager>();
    manager->MiniGameUnlock = data.MiniGameUnlock;
    manager->RewardStar = data.RewardStar;
    for (const std::string& name : data.iconMiniGame)
        manager->iconMiniGame.emplace_back(platform::Sprite::Create(name, {0, 0, 256, 256}));
    manager->LvData_MemCard = LoadTable<SO_LvData_MemCard>();
    manager->LvData_CombineCard = LoadTable<SO_LvData_CombineCard>();
    manager->LvData_SortCard = LoadTable<SO_LvData_SortCard>();
    return manager;
}
