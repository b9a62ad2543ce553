#pragma once

#include <vector>

#include "services/ItemRewardData.h"
#include "services/PopupInfo.h"

// A reward pop-up: the rewards in display and grant order.
struct PopupInfoReward : PopupInfo {
    std::vector<ItemRewardData> listRewards;
};
