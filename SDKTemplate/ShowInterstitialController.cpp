/*
 * Checks whether an interstitial may be shown now, logs it, selects the ad unit and asks the ads
 * manager to show it. Being unable to show and the ad's closing both invoke onFinished and then
 * publish the hide event; only the closing stores the last-shown time.
 */
#include "SDKTemplate/ShowInterstitialController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Clock.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/InterstitialPacing.h"
#include "services/OnHideInterOrRewardVideo.h"
#include "services/SDKConstants.h"
#include "services/SDKHelper.h"

using platform::Clock;

bool ShowInterstitialController::ShouldShowInterstitial() const {
    return InterstitialPacingAllows();
}

void ShowInterstitialController::Show() {
    QORAdsManager* ads = QORAdsManager::InstanceRaw();
    if (!ShouldShowInterstitial() || !ads || !ads->IsInterstitialAvailable()) {
        CannotShow();
        return;
    }
    if (QORManager* manager = QORManager::InstanceRaw())
        manager->LogAppEvent(LogEventOption::BOTH, "ad_interstitial_show", {"position", gameState});
    // Before the ads manager has started nothing more happens.
    if (!ads->IsInited()) return;
    ads->SetInterstitialConfigAdUnit(isOpen);
    // The trigger can be destroyed while the ad is up, so the callback holds a reference and does
    // nothing once it is gone.
    platform::Ref<ShowInterstitialController> self = this;
    ads->ShowInterstitial(placement, [self](bool success) {
        if (ShowInterstitialController* trigger = self.get()) trigger->InterClosed(success);
    });
}

void ShowInterstitialController::CannotShow() {
    onFinished.Invoke();
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, true});
}

// The result is ignored: an unsuccessful show also stores the time and invokes onFinished.
void ShowInterstitialController::InterClosed(bool /*success*/) {
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, Clock::Now());
    onFinished.Invoke();
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, true});
}
