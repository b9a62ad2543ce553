#pragma once

// Event-bus notification: a full-screen ad has ended.
struct OnHideInterOrRewardVideo {
    bool isInGame = false;
    bool isHideOtherAds = false;
    bool isShowMrec = false;
};
