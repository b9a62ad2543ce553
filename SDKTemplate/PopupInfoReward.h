#pragma once

#include <vector>

#include "SDKTemplate/ItemRewardData.h"
#include "SDKTemplate/PopupInfo.h"

// A reward pop-up: the rewards in display and grant order.
struct PopupInfoReward : PopupInfo {
    std::vector<ItemRewardData> listRewards;
};
