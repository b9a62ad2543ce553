/*
 * Swaps the bottom banner for a medium rectangle on enabling, and takes the rectangle away on
 * disabling or when the no-ads value is set. Both directions go through the service manager and do
 * nothing while it or the ads manager is missing.
 */
#include "SDKTemplate/ShowHideMrecController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Log.h"
#include "services/GameGlobalManager.h"

using platform::Debug;

void ShowHideMrecController::OnEnable() {
    ShowMrec();
    noAds_.Listen([this](bool) { OnBoughtAds(); });
}

void ShowHideMrecController::OnDisable() {
    Debug::Log("Show Mrec: HideMrec on disable");
    HideMrec();
    noAds_.Stop();
}

void ShowHideMrecController::ShowMrec() {
    if (!QORAdsManager::InstanceRaw() || GameGlobalManager::isNoAds()) return;
    Debug::Log("Show Mrec: Show Other Ads 2222");
    QORManager* manager = QORManager::InstanceRaw();
    if (!manager) return;
    manager->ShowMrec(bannerPosition);
    manager->HideBanner();
}

void ShowHideMrecController::HideMrec() {
    if (!QORAdsManager::InstanceRaw()) return;
    Debug::Log("Show Mrec: HideMrec 2222");
    QORManager* manager = QORManager::InstanceRaw();
    if (!manager) return;
    manager->HideMrec();
    // With no-ads the banner stays away even if isShowBanner is set, so a purchase leaves neither
    // ad.
    if (isShowBanner && !GameGlobalManager::isNoAds()) manager->ShowBanner(BannerPosition::Bottom);
}

void ShowHideMrecController::OnBoughtAds() {
    Debug::Log("Show Mrec: HideMrec on bought ads");
    HideMrec();
}
