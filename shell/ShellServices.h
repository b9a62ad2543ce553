#pragma once

#include <functional>
#include <string_view>
#include <vector>

// What the shell's small components ask of the ad services. The no-ads value is the shared
// one of GlobalVariables (off while that asset is not loaded). The bottom banner and the
// splash screen's app-open offer go through functions the program installs for the current
// engine before the splash scene; until then there is no banner and no offer.
struct ShellServices {
    std::function<void()> hideBanner;
    std::function<void()> showBannerBottom;
    std::function<void()> offerAppOpenAd;

    static ShellServices& Current();
    std::vector<std::string_view> Unset() const;

    static bool BoughtNoAds();
    static void HideBanner();
    static void ShowBannerBottom();
    static void OfferAppOpenAd();
};
