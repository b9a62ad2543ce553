#include "shell/ShellServices.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"
#include "services/GlobalVariables.h"

ShellServices& ShellServices::Current() {
    return platform::Engine::Current().Extension<ShellServices>();
}

std::vector<std::string_view> ShellServices::Unset() const {
    return Brask::UnsetHooks({{"hideBanner", bool(hideBanner)},
                              {"showBannerBottom", bool(showBannerBottom)},
                              {"offerAppOpenAd", bool(offerAppOpenAd)}});
}

bool ShellServices::BoughtNoAds() {
    GlobalVariables* variables = GlobalVariables::Instance();
    return variables && variables->boughtNoAds && variables->boughtNoAds->Value();
}

void ShellServices::HideBanner() {
    auto& s = Current();
    if (s.hideBanner) s.hideBanner();
}

void ShellServices::ShowBannerBottom() {
    auto& s = Current();
    if (s.showBannerBottom) s.showBannerBottom();
}

void ShellServices::OfferAppOpenAd() {
    auto& s = Current();
    if (s.offerAppOpenAd) s.offerAppOpenAd();
}
