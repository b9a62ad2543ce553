/*
 * Hides or shows the bottom banner through the service manager as full-screen ad events and the
 * no-ads value arrive, and sizes the reserved strip to match. Enabling applies the current no-ads
 * state but shows no banner by itself. Disabling hides the banner, closes the strip and ends the
 * subscriptions.
 */
#include "SDKTemplate/ShowHideBannerController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Log.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"

using platform::Debug;

namespace {

void HideBannerNow(const char* line) {
    // Without the ads manager there is neither a log line nor a hide call.
    if (!QORAdsManager::InstanceRaw()) return;
    Debug::Log(line);
    if (QORManager* manager = QORManager::InstanceRaw()) manager->HideBanner();
}

}  // namespace

void ShowHideBannerController::OnEnable() {
    noAds_.Listen([this](bool) { OnBoughtAds(); });
    EventBus<OnShowInterOrRewardVideo>::Subscribe(*this);
    EventBus<OnHideInterOrRewardVideo>::Subscribe(*this);
    // The listener reports only values set from now on, so an earlier purchase is applied here.
    OnBoughtAds();
}

void ShowHideBannerController::OnDisable() {
    HideBannerNow("Show Banner: Hide baner 33");
    SetArea(0);
    EventBus<OnShowInterOrRewardVideo>::Unsubscribe(*this);
    EventBus<OnHideInterOrRewardVideo>::Unsubscribe(*this);
    noAds_.Stop();
}

void ShowHideBannerController::OnBoughtAds() {
    const bool bought = SharedNoAdsListener::Value();
    Debug::Log(std::string("OnBoughtAds: ") + (bought ? "True" : "False"));
    if (!bought) return;
    SetArea(0);
    HideBannerNow("Show Banner: Hide baner 44");
}

void ShowHideBannerController::OnEventRaised(const OnShowInterOrRewardVideo& notification) {
    // The strip keeps its height, so the screen's layout stays put during the ad.
    if (notification.isShowOtherAds) HideBannerNow("Show Banner: Hide baner 22");
}

void ShowHideBannerController::OnEventRaised(const OnHideInterOrRewardVideo& notification) {
    if (!notification.isInGame || !notification.isHideOtherAds || notification.isShowMrec) return;
    Debug::Log("Show Banner: Show banner event");
    ShowBanner();
}

void ShowHideBannerController::ShowBanner() {
    if (!QORAdsManager::InstanceRaw()) return;
    if (QORManager* manager = QORManager::InstanceRaw())
        manager->ShowBanner(BannerPosition::Bottom);
    // Without the analytics manager no banner can show, so its area stays closed.
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    const bool bannerOn = firebase && firebase->EnableBanner();
    // ShowBanner returns no result, so the height is worked out from the conditions: no-ads false
    // and the banner switch on give 100, anything else 0.
    SetArea(GameGlobalManager::isNoAds() || !bannerOn ? 0 : kBannerHeight);
}

void ShowHideBannerController::SetArea(float height) {
    if (platform::RectTransform* area = bannerArea.get()) area->SetSizeDelta({0, height});
}
