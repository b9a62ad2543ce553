#pragma once

#include <any>
#include <vector>

#include "SDKTemplate/IAPItemUI.h"
#include "framework/engine/ui/BaseBox.h"
#include "services/IAPPackConfig.h"

// The pack rows of one shop group.
class IAPGroupPanel : public WispEngine::UI::BaseBox<IAPItemUI, IAPPack*> {
public:
    void SetData(std::vector<IAPPack>& packRewards) {
        std::vector<IAPPack*> list;
        for (IAPPack& pack : packRewards) list.push_back(&pack);
        SetDataSource(std::move(list));
    }
    // Hides the panel when its first pack is hidden.
    void OnPackChanged(const std::any& packUI);
};
