#pragma once

// The playable modes' templates of the mini-games under "GameCollections/", registered once
// per engine: the memory pairs, picture puzzle and sort puzzle rounds and the six runner
// tracks.
struct MiniGameTemplates {
    static void Register();
};
