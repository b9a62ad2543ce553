/*
 * Ties the banner hooks to the component's enabled state, checking the no-ads flag only before
 * showing.
 */
#include "shell/ShowbannerCtrl.h"

#include "framework/kit/Hooks.h"
#include "shell/HomeHooks.h"
#include "shell/ShellServices.h"

void ShowbannerCtrl::OnEnable() {
    Brask::RunHook(HomeHooks::Current().hideBanner);
}

void ShowbannerCtrl::OnDisable() {
    if (!ShellServices::BoughtNoAds()) Brask::RunHook(HomeHooks::Current().showBannerBottom);
}
