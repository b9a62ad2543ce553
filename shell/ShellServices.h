#pragma once

#include <functional>

// What the shell's small components ask of the ad services. The no-ads value is the shared
// one of GlobalVariables (off while that asset is not loaded). The bottom banner goes through
// functions the ads layer installs for the current engine; until then there is no banner.
struct ShellServices {
    std::function<void()> hideBanner = [] {};
    std::function<void()> showBannerBottom = [] {};

    static ShellServices& Current();

    static bool BoughtNoAds();
    static void HideBanner();
    static void ShowBannerBottom();
};
