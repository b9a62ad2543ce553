#pragma once

#include <string>
#include <tuple>

#include "platform/storage/Json.h"

// One card slot of a pack.
struct InfoCardUnlock {
    std::string IDPack;  // "Card 0" to "Card 3"
    int IDCard = 0;      // the card's table ID as a number
    int numStar = 0;     // 1 to 5
    int rarity = 0;      // the pack's rarity in a random draw, the designer's value when scripted

    friend bool operator==(const InfoCardUnlock&, const InfoCardUnlock&) = default;

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"IDPack", &InfoCardUnlock::IDPack},
                   platform::JsonField{"IDCard", &InfoCardUnlock::IDCard},
                   platform::JsonField{"numStar", &InfoCardUnlock::numStar},
                   platform::JsonField{"rarity", &InfoCardUnlock::rarity}};
};
