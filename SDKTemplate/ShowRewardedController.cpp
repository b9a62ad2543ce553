/*
 * Plays a rewarded ad for a button and keeps the game's time scale at zero while it runs. Show
 * checks that an ad can be had, saves the time scale, stops time and hands two callbacks to the
 * ads manager. One of them leads to OnRewardedAdsClosed or OnRewardedAdsFailedToShow, which put
 * the saved scale back and then tell the listeners.
 */
#include "SDKTemplate/ShowRewardedController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"
#include "services/SDKHelper.h"

void ShowRewardedController::Show() {
    QORAdsManager* ads = QORAdsManager::Instance();
    BaseAdsMediation* mediation = ads->mediation();
    // Leaving here touches neither the time scale nor the stored time, so there is nothing to
    // restore.
    if (!platform::Services::Device().hasNetwork() || !mediation ||
        !mediation->IsRewardedAdsAvailable()) {
        onRewardedAdsNotAvailable.Invoke();
        return;
    }
    platform::Debug::Log("show reward ads");
    if (QORManager* manager = QORManager::InstanceRaw()) {
        ::GameInfoSupply* supply = QORFirebaseManager::GameInfoSupply();
        manager->LogAppEvent(LogEventOption::BOTH, "ad_reward_show",
                             {"position", supply ? supply->GetRewardAdsRequestPos() : ""});
    }
    // Must be read before the next line sets the scale to 0, or the restore would leave the game
    // stopped.
    lastTimescale = platform::Time::timeScale();
    platform::Time::SetTimeScale(0);
    // Stored before the outcome is known, so an ad that then fails to show has stamped the time as
    // well.
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, platform::Clock::Now());
    // The time scale comes back even when this trigger is gone by the end of the ad.
    platform::Ref<ShowRewardedController> self = this;
    // A copy for the callbacks, because the member cannot be read once the trigger is gone.
    const float restore = lastTimescale;
    ads->ShowRewardedAds(
        placement,
        [self, restore] {
            if (ShowRewardedController* trigger = self.get())
                trigger->OnRewardedAdsFailedToShow();
            else
                platform::Time::SetTimeScale(restore);
        },
        [self, restore](bool success) {
            if (ShowRewardedController* trigger = self.get())
                trigger->OnRewardedAdsClosed(success);
            else
                platform::Time::SetTimeScale(restore);
        });
    onRewardedAdsStart.Invoke();
}

// The scale is restored before the event, so a listener that sets its own time scale is not
// overwritten.
void ShowRewardedController::OnRewardedAdsClosed(bool success) {
    platform::Time::SetTimeScale(lastTimescale);
    onRewardedAdsClose.Invoke(success);
}

void ShowRewardedController::OnRewardedAdsFailedToShow() {
    platform::Time::SetTimeScale(lastTimescale);
    onRewardedAdsFailedToShow.Invoke();
}
