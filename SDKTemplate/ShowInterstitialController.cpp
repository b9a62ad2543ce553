#include "SDKTemplate/ShowInterstitialController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Clock.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/OnHideInterOrRewardVideo.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"
#include "services/SDKHelper.h"

using platform::Clock;
using platform::DateTime;

namespace {

int RemoteInt(const char* key) {
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    return firebase ? firebase->GetIntValue(key) : 0;
}

}  // namespace

bool ShowInterstitialController::ShouldShowInterstitial() const {
    const DateTime now = Clock::Now();
    const DateTime lastInterstitial =
        SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, now.AddDays(-1));
    const DateTime lastReward =
        SDKHelper::GetDateTime(SDKConstants::PREF_REWARD_LAST_SHOWN, now.AddDays(-1));
    const int interval = RemoteInt(SDKConstants::RC_INTERSTITIAL_INTERVAL_SECONDS);
    const int delay = RemoteInt(SDKConstants::RC_INTER_REWARD_DELAY);
    return (now - lastInterstitial).TotalSeconds() > interval &&
           (now - lastReward).TotalSeconds() > delay && !GameGlobalManager::isNoAds();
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
    platform::Ref<ShowInterstitialController> self = this;
    ads->ShowInterstitial(placement, [self](bool success) {
        if (ShowInterstitialController* trigger = self.get()) trigger->InterClosed(success);
    });
}

void ShowInterstitialController::CannotShow() {
    onFinished.Invoke();
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, true});
}

void ShowInterstitialController::InterClosed(bool /*success*/) {
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, Clock::Now());
    onFinished.Invoke();
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, true});
}
