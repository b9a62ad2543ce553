#pragma once

#include "framework/engine/core/GlobalConfig.h"
#include "services/BoolVariable.h"
#include "services/PopupRewardsGameVariable.h"

// The configuration asset of the values shared by the services and the screens, reached as
// GlobalVariables::Instance() once it is loaded.
class GlobalVariables : public WispEngine::Core::GlobalConfig<GlobalVariables> {
public:
    // True once the player owns no-ads.
    platform::Ref<BoolVariable> boughtNoAds;
    // The pending reward pop-up.
    platform::Ref<PopupRewardsGameVariable> eventPopupRewardVariable;
};
