#pragma once

#include <vector>

#include "SDKTemplate/IAPItemRewardUI.h"
#include "framework/engine/ui/BaseBox.h"
#include "services/IAPPackConfig.h"

// The reward icons of a shop pack row, one per reward.
class IAPItemRewardDisplay : public WispEngine::UI::BaseBox<IAPItemRewardUI, const IAPPackReward*> {
public:
    void SetData(const std::vector<IAPPackReward>& reward) {
        std::vector<const IAPPackReward*> list;
        for (const IAPPackReward& r : reward) list.push_back(&r);
        SetDataSource(std::move(list));
    }
};
