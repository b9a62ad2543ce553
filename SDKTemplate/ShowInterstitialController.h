#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

// A button's interstitial with its own pacing: shows the ad when enough time has passed since
// the last interstitial and the last rewarded ad; otherwise, or when the ad ends, raises
// onFinished and announces the end of a full-screen ad with a medium rectangle to show (so the
// bottom banner stays hidden).
class ShowInterstitialController : public platform::Behaviour {
public:
    platform::Event<> onFinished;
    std::string placement;
    std::string gameState;  // the "position" of its event
    bool isOpen = false;    // ask for the open-app unit at the next load

    void Show();
    bool ShouldShowInterstitial() const;
    void CannotShow();
    void InterClosed(bool success);
    void SetPlacement(const std::string& placementPos) { placement = placementPos; }
};
