#pragma once

// What a reward grants. The six card-pack kinds map in order onto the card rarities Common to
// Ultimate (Legend onto Legendary).
enum class RewardItemType : int {
    Currency = 0,
    NoAds = 1,
    VipPack = 2,
    Description = 3,
    Common = 4,
    Rare = 5,
    Unique = 6,
    Epic = 7,
    Legend = 8,
    Ultimate = 9,
};
