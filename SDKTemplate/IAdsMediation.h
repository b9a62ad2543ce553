/*
 * The contract between the ads manager and one ad network: full-screen formats are initialised,
 * loaded, checked for availability and then shown, while banner and mrec are only shown and
 * hidden. No call returns how a show ended.
 */
#pragma once

#include <string>

#include "SDKTemplate/BannerPosition.h"

// What an ad network adapter offers for the formats the game shows.
class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    virtual void Init() = 0;
    virtual void InitInterstitial() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void InitRewardedAds() = 0;
    virtual bool IsRewardedAdsAvailable() = 0;
    virtual void LoadRewardedAds() = 0;
    virtual void ShowRewardedAds(const std::string& placement) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMrec(BannerPosition position) = 0;
    virtual void HideMrec() = 0;
};
