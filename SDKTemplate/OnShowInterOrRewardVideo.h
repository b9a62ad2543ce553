#pragma once

// Event-bus notification: a full-screen ad is being requested (listeners hide the banner).
struct OnShowInterOrRewardVideo {
    bool isShowOtherAds = false;
};
