#pragma once

#include "SDKTemplate/OnShowInterOrRewardVideo.h"
#include "SDKTemplate/SharedNoAds.h"
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "services/EventBus.h"
#include "services/OnHideInterOrRewardVideo.h"

// Keeps the screen area of the bottom banner: hides the banner while a full-screen ad is
// requested and when ads are removed, and brings it back (with its area) only after a
// full-screen ad that ended in the game without a medium rectangle to show.
class ShowHideBannerController : public platform::Behaviour,
                                 public IEventBusListener<OnShowInterOrRewardVideo>,
                                 public IEventBusListener<OnHideInterOrRewardVideo> {
public:
    platform::Ref<platform::RectTransform> bannerArea;
    bool showOnEnabled = false;  // read by nothing

    void OnEnable() override;
    void OnDisable() override;

    void OnBoughtAds();
    void ShowBanner();
    void OnEventRaised(const OnShowInterOrRewardVideo& notification) override;
    void OnEventRaised(const OnHideInterOrRewardVideo& notification) override;

    // The banner's height in the area while it is shown.
    static constexpr float kBannerHeight = 100;

private:
    void SetArea(float height);
    SharedNoAdsListener noAds_;
};

// A banner keeper on `screen` with its banner area, closed, along the screen's bottom edge.
ShowHideBannerController* AddBannerKeeper(platform::Transform& screen);
