#pragma once

#include <vector>

#include "SDKTemplate/IAPGroupItem.h"
#include "framework/engine/ui/BaseBox.h"
#include "services/IAPPackConfig.h"

// The group rows of the shop: the listed groups of the layout, in layout order.
class IAPGroupManager : public WispEngine::UI::BaseBox<IAPGroupItem, IAPGroupPack*> {
public:
    void SetData(IAPPackConfig& iapPackConfig) {
        std::vector<IAPGroupPack*> list;
        for (IAPGroupPack& group : iapPackConfig.iapGroupPacks)
            if (group.inShopGroup) list.push_back(&group);
        SetDataSource(std::move(list));
    }
};
