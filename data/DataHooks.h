#pragma once

#include <functional>
#include <string_view>
#include <vector>

// The calls that the player data makes into the layers above it. The game scene installs
// every member (InstallGameHooks); one set per engine.
struct DataHooks {
    // Makes the leaderboard's top rows of this run anew; the player-data root runs it at its
    // creation.
    std::function<void()> makeTopRanks;

    static DataHooks& Current();
    std::vector<std::string_view> Unset() const;
};
