#pragma once

#include <vector>

#include "data/ConfigGameBattleSOExcel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

// The battle's data on the player-data root: the battle table and the card frames by rarity.
class GameBattleData : public platform::Behaviour {
public:
    platform::Ref<ConfigGameBattleSOExcel> configGameBattleSO;
    // The frame texture of a battle card, indexed by rarity.
    std::vector<platform::Ref<platform::Sprite>> bgRarityCards;

    void Init() {}
    ConfigGameBattleSOExcel* GetConfig() const { return configGameBattleSO.get(); }
};
