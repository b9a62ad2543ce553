#include "shell/ShellServices.h"

#include "platform/core/Engine.h"

ShellServices& ShellServices::Current() {
    return platform::Engine::Current().Extension<ShellServices>();
}

bool ShellServices::BoughtNoAds() {
    auto& s = Current();
    return s.boughtNoAds && s.boughtNoAds();
}

void ShellServices::HideBanner() {
    auto& s = Current();
    if (s.hideBanner) s.hideBanner();
}

void ShellServices::ShowBannerBottom() {
    auto& s = Current();
    if (s.showBannerBottom) s.showBannerBottom();
}
