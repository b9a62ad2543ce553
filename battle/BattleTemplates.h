#pragma once

#include "battle/CardBattle.h"
#include "battle/GameBattle.h"

// The authored templates of the battle, by resource path, registered for the current engine on
// first use: the battle card and the match with its stacks, board slots, counters, win effect,
// clips and tap hint.
class BattleTemplates {
public:
    static constexpr const char* kCardBattle = "Battle/CardBattle";

    // Once per engine; later calls do nothing.
    static void Register();

    static CardBattle* Card();
    static GameBattle* Battle();
};
