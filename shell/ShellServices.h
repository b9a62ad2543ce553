#pragma once

#include <functional>

// What the shell's small components ask of the ad services: the shared no-ads value and the
// bottom banner. One set per engine; the services layer installs its own functions when it
// starts, and until then there is no ad removal and no banner.
struct ShellServices {
    std::function<bool()> boughtNoAds = [] { return false; };
    std::function<void()> hideBanner = [] {};
    std::function<void()> showBannerBottom = [] {};

    static ShellServices& Current();

    static bool BoughtNoAds();
    static void HideBanner();
    static void ShowBannerBottom();
};
