#pragma once

#include <vector>

#include "data/ConfigGameBattleSOExcel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

// The battle configuration holder: a child of the player-data root holding the battle table
// and the frame texture of a battle card per rarity. Both are set in the scene.
class GameBattleData : public platform::Behaviour {
public:
    platform::Ref<ConfigGameBattleSOExcel> configGameBattleSO;
    std::vector<platform::Ref<platform::Sprite>> bgRarityCards;  // by rarity

    // Called by the player-data root at its creation; there is nothing to prepare.
    void Init() {}
    ConfigGameBattleSOExcel* GetConfig() const { return configGameBattleSO.get(); }
};
