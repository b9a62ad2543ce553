#include "shell/ShellServices.h"

#include "platform/core/Engine.h"
#include "services/GlobalVariables.h"

ShellServices& ShellServices::Current() {
    return platform::Engine::Current().Extension<ShellServices>();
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
