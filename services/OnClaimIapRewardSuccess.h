#pragma once

// Event-bus notification: the reward pop-up's rewards have been claimed.
struct OnClaimIapRewardSuccess {
    bool isClaimSuccess = false;
};
