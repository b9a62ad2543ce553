#pragma once

#include <string>

// Where the ads manager asks for the placements it sends as "position" with its ad events.
class GameInfoSupply {
public:
    virtual ~GameInfoSupply() = default;
    virtual std::string GetInterAdsRequestPos() = 0;
    virtual std::string GetRewardAdsRequestPos() = 0;
};
