#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

// A button's rewarded ad: stops the game's scaled time while the ad is on and restores it
// when the ad closes or cannot be displayed.
class ShowRewardedController : public platform::Behaviour {
public:
    std::string placement;
    platform::Event<> onRewardedAdsNotAvailable;
    platform::Event<> onRewardedAdsStart;
    platform::Event<> onRewardedAdsFailedToShow;
    platform::Event<bool> onRewardedAdsClose;  // whether the reward was earned
    std::string gameState;                     // read by nothing
    float lastTimescale = 1;

    void Show();
    void OnRewardedAdsClosed(bool success);
    void OnRewardedAdsFailedToShow();
};
