#pragma once

#include "SDKTemplate/IAPGroupPanel.h"
#include "framework/engine/ui/BaseItem.h"
#include "platform/core/Object.h"
#include "services/IAPPackConfig.h"

// One group row of the shop with its panel of packs.
class IAPGroupItem : public WispEngine::UI::BaseItem<IAPGroupPack*> {
public:
    platform::Ref<IAPGroupPanel> groupContent;

    void setData(IAPGroupPack* data) override;
};
