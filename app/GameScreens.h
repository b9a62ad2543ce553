#pragma once

#include <vector>

#include "app/FrontEndHooks.h"
#include "app/ScreenReport.h"

namespace tallyfold {

// The open dialogs of the scene's dialog registry, front-most first, each by its object's name
// (a dialog made from a template, such as a toast, by the last part of its path). Without a
// registry (the splash scene) the canvases' screens as DefaultScreens lists them.
std::vector<ScreenEntry> OpenDialogs();

// "gold", "gems", "minigames_started", "minigames_ended", "packs_bought", "login_days",
// "pvp_score", "pvp_played", "pvp_won", once the player-data root is in the scene; none before.
StateLines PlayerState();

// The cards of a running memory round, in deal order, as "card N: NAME" while face up and
// "card N: face down" while face down; tapped by "card N". Found cards leave the list.
std::vector<TappableEntry> MemoryCards();

// A settings switch's state ("on", "off"), and why a button of the game does not answer now
// where its screen tells: the gift box's wait, a quest not done, a locked mini-game.
ButtonNote GameButtonNote(platform::GameObject& button);

// What a blocking object of the game is: a tutorial block or hint, a locked row's cover, the
// cover that waits for flying coins or a claim-all.
std::string GameBlockerNote(platform::GameObject& blocker);

// The deck editor's inventory cards without a tile, listed after its tiles.
std::vector<UnbuiltRows> DeckEditorRows();

// The running battle as notices: whose turn it is, each board card by card with name, attack
// and health, both stacks' counts, the tap hint while it shows. None without a battle.
std::vector<std::string> BattleNotices();

}  // namespace tallyfold
