/*
 * Plays the defeat banner in and out and, on a claim, requests the interstitial before the gold is
 * logged and paid.
 */
#include "battle/DefeatPVPDialog.h"

#include "data/TrackingData.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"

using namespace platform;

void DefeatPVPDialog::ResetBanner() {
    if (!tw_Logo) return;
    tw_Logo->ResetAndStop();
    tw_Logo->SetEnabled(false);
}

void DefeatPVPDialog::ShowBanner() {
    if (!tw_Logo) return;
    tw_Logo->SetEnabled(true);
    tw_Logo->PlayForward();
}

void DefeatPVPDialog::HideBanner() {
    if (!tw_Logo) return;
    // A reset leaves the banner disabled, so it is enabled again before the backward play.
    tw_Logo->SetEnabled(true);
    tw_Logo->PlayBackward();
}

void DefeatPVPDialog::OnClickClaimReward() {
    if (!CanPay()) return;
    GameGlobalManager::Instance()->ShowInterstitialProxy(kInterstitialPlacement, true);
    // It stays in scope until the method returns and so spans both the log and Pay().
    platform::StoreTransaction claim;  // the gold with its log
    GameGlobalManager::LogEventProxy(
        "resource_change",
        {TrackingData::CurrencyTypeParamName, "gold", TrackingData::ChangeTypeParamName, "increase",
         TrackingData::ValueParamName, _rewards->Gold(), TrackingData::ReasonParamName,
         "pvp_defeat"});
    Pay();
}
