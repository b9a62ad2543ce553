#pragma once

#include <vector>

#include "platform/core/Object.h"

// The reward cells of a battle-table row (imported; the game does not read them).
struct DataRewardBattle {
    int Gold = 0;
    int Gem = 0;
};

// One row of the battle table: the battle number it governs and how the opponent plays.
struct DataGameBattle {
    int TimePlay = 0;       // rows are looked up by this number, not by position
    int DefineWinLose = 0;  // 1: the opponent plays at random
    int Score = 0;          // imported; the game does not read it
    DataRewardBattle Reward;
};

// The battle-table data asset.
class ConfigGameBattleSOExcel : public platform::Object {
public:
    std::vector<DataGameBattle> dataGameBattles;
};
