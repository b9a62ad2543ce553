/*
 * Decides whether an interstitial may show by measuring both stored ad times against a single
 * clock reading, then applying the no-ads flag.
 */
#include "services/InterstitialPacing.h"

#include "platform/core/Clock.h"
#include "services/GameGlobalManager.h"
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

bool InterstitialPacingAllows() {
    const DateTime now = Clock::Now();
    const DateTime lastInterstitial =
        SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, now.AddDays(-1));
    const DateTime lastReward =
        SDKHelper::GetDateTime(SDKConstants::PREF_REWARD_LAST_SHOWN, now.AddDays(-1));
    const int interval = RemoteInt(SDKConstants::RC_INTERSTITIAL_INTERVAL_SECONDS);
    const int delay = RemoteInt(SDKConstants::RC_INTER_REWARD_DELAY);
    // Both comparisons are strict: with an interval of 30, exactly 30 seconds refuses and 31
    // passes. A limit of 0 still needs some time to have passed.
    return (now - lastInterstitial).TotalSeconds() > interval &&
           (now - lastReward).TotalSeconds() > delay && !GameGlobalManager::isNoAds();
}
