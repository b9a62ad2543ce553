#pragma once

#include "SDKTemplate/BoolVariable.h"
#include "SDKTemplate/PopupRewardsGameVariable.h"
#include "framework/engine/core/GlobalConfig.h"

// The configuration asset of the values shared by the services and the screens, reached as
// GlobalVariables::Instance() once it is loaded.
class GlobalVariables : public WispEngine::Core::GlobalConfig<GlobalVariables> {
public:
    // True once the player owns no-ads.
    platform::Ref<BoolVariable> boughtNoAds;
    // The pending reward pop-up.
    platform::Ref<PopupRewardsGameVariable> eventPopupRewardVariable;
};
