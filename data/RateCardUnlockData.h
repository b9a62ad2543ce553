#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/InfoCardUnlock.h"
#include "platform/storage/Json.h"

// The scripted contents of one store pack.
struct RateCardUnlockData {
    int theme = 0;  // the designer's collection number; not read by the game
    int level = 0;  // the store tile's level number: row x 10 + position in the row
    std::string note;
    std::vector<InfoCardUnlock> infoCardUnlock;  // the four slots

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"theme", &RateCardUnlockData::theme},
                   platform::JsonField{"level", &RateCardUnlockData::level},
                   platform::JsonField{"note", &RateCardUnlockData::note},
                   platform::JsonField{"infoCardUnlock", &RateCardUnlockData::infoCardUnlock}};
};
