#pragma once

#include "framework/engine/ui/BaseItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/IAPPackConfig.h"

// One reward icon of a shop pack row: the reward item's icon and "x<value>".
class IAPItemRewardUI : public WispEngine::UI::BaseItem<const IAPPackReward*> {
public:
    platform::Ref<platform::Image> iconItem;
    platform::Ref<platform::Text> txtValue;

    void setData(const IAPPackReward* data) override;
};
