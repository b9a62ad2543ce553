#pragma once

// The playable modes' templates of the mini-games under "GameCollections/", registered once
// per engine: the memory pairs and picture puzzle rounds, the six runner tracks, and a stand-in
// for each game not in the game yet.
struct MiniGameTemplates {
    static void Register();
};
