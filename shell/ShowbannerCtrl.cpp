#include "shell/ShowbannerCtrl.h"

#include "shell/ShellServices.h"

void ShowbannerCtrl::OnEnable() {
    ShellServices::HideBanner();
}

void ShowbannerCtrl::OnDisable() {
    if (!ShellServices::BoughtNoAds()) ShellServices::ShowBannerBottom();
}
