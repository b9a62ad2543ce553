#pragma once

#include "SDKTemplate/BannerPosition.h"
#include "SDKTemplate/SharedNoAds.h"
#include "platform/core/Component.h"

// Shows a medium rectangle (and hides the banner) while its screen is open; hides it when the
// screen closes or no-ads is bought, then optionally brings the bottom banner back.
class ShowHideMrecController : public platform::Behaviour {
public:
    bool isShowBanner = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    void OnEnable() override;
    void OnDisable() override;

    void ShowMrec();
    void HideMrec();
    void OnBoughtAds();

private:
    SharedNoAdsListener noAds_;
};
