#pragma once

// The state of a battle (also of the runner's finish duel).
enum class EBattleState { None = 0, Start = 1, Playing = 2, End = 3, Win = 4, Lose = 5 };

const char* ToString(EBattleState state);
