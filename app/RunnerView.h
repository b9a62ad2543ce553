#pragma once

#include "app/FrontEndHooks.h"

namespace tallyfold {

// The runner round in the terminal: its own screen "CardEvolution" (the start area, then the
// duel's stats panel) beside the open dialogs, and notices with the track, the card's rarity,
// level and stars, the next gates and the distance left. Steering is by drag, press and
// release, or the keys left and right (one lane each).
void InstallRunnerView(FrontEndHooks& hooks);

}  // namespace tallyfold
