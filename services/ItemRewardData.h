#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "services/RewardItemType.h"

// One reward row of the reward pop-up.
struct ItemRewardData {
    platform::Ref<platform::Sprite> iconReward;
    int amount = 0;
    RewardItemType rewardType = RewardItemType::Currency;
};
