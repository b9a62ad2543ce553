/*
 * Holds one app-open ad, replaces it after use or expiry, and decides at each show request whether
 * it may appear. Load results and screen events are moved to the main thread before they touch the
 * manager's state; paid events are handled where they arrive. A show that is refused finishes at
 * once, while an accepted one finishes through the ads manager's queue after the ad closes or
 * fails to open.
 */
#include "SDKTemplate/AppOpenAdManager.h"

#include <cstdlib>

#include "SDKTemplate/FirebaseAdsRevenueLogger.h"
#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"

using platform::AdError;
using platform::Debug;
using platform::FullScreenAd;

namespace {

constexpr double kExpiryHours = 4;
// The comparison is strict: 1999 ms after another full-screen ad is still too soon, 2000 ms is
// enough.
constexpr std::int64_t kFullscreenDistanceMs = 1999;

// Runs fn on the main thread: at once there, else through the ads manager's queue.
void OnMain(std::function<void()> fn) {
    // With no current engine the work is queued too, so it is never run on an unknown thread.
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine && engine->IsMainThread())
        fn();
    else
        QORAdsManager::EnqueueOnMainThread(std::move(fn));
}

// Prefers the instance held by the manager and falls back to the global one. Callers must accept
// null.
QORFirebaseManager* Analytics() {
    if (QORManager* manager = QORManager::InstanceRaw())
        if (QORFirebaseManager* firebase = manager->firebaseManager.get()) return firebase;
    return QORFirebaseManager::Instance();
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    return platform::Engine::Current().Extension<AppOpenAdManager>();
}

const std::vector<std::string>& AppOpenAdManager::WaterFall() const {
    return SDKAdsConfigLoader::AdsConfigs().AndroidAdmobAppOpenWaterFall;
}

// A non-empty waterfall takes precedence over the single id. The index may have run past the end
// after failures: with three entries, index 3 wraps to 0 here, before it is used.
std::string AppOpenAdManager::AdUnitId() {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    const std::string& single =
        config.IsTestMode ? config.AdmobAppOpenIdTest : config.AndroidAdmobAppOpenId;
    const auto& waterfall = config.AndroidAdmobAppOpenWaterFall;
    if (waterfall.empty()) return single;
    if (currentIdIndex_ >= static_cast<int>(waterfall.size())) currentIdIndex_ = 0;
    return waterfall[static_cast<size_t>(currentIdIndex_)];
}

// An ad exactly four hours old is still usable. The age counts from the arrival of the ad, not
// from its request.
bool AppOpenAdManager::IsAdExpired() const {
    return (platform::Clock::Now() - loadTime_).TotalHours() > kExpiryHours;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad_ && !IsAdExpired();
}

void AppOpenAdManager::LoadAd(ScreenOrientation orientation) {
    currentScreenOrientation_ = orientation;
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    Debug::Log("Load AOA");
    // Cleared so that a request still under way is not taken for a failed one. An ad already held
    // stays until the new one replaces it.
    lastLoadFailed_ = false;
    platform::Services::Ads().Load(
        platform::AdFormat::AppOpen, AdUnitId(), platform::AdRequest{},
        [](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            OnMain([ad = std::move(ad), error] {
                AppOpenAdManager& self = Instance();
                if (error)
                    self.LoadFailed(*error);
                else if (ad)
                    self.Loaded(ad);
                else
                    self.LoadFailed(AdError::FromCode(AdError::kInternalError));
            });
        });
}

void AppOpenAdManager::Loaded(std::shared_ptr<FullScreenAd> ad) {
    ad_ = std::move(ad);
    continuousNoFill_ = 0;
    loadTime_ = platform::Clock::Now();
}

void AppOpenAdManager::LoadFailed(const AdError& error) {
    Debug::Log("Failed to load the ad. (reason: " + error.message + ")");
    lastLoadFailed_ = true;
    // A network error says nothing about the ad unit, so the same one is kept for the next attempt
    // and no retry is made now.
    if (error.code == AdError::kNetworkError) return;
    currentIdIndex_ += 1;
    continuousNoFill_ += 1;
    const auto& waterfall = WaterFall();
    // Stops after one round. With three units, the first and second failures each try the next
    // unit and the third gives up; a successful load resets the count.
    if (waterfall.empty() || continuousNoFill_ >= static_cast<int>(waterfall.size())) return;
    LoadAd();
}

// With no ad and no recorded failure nothing is requested, because a load may still be running.
void AppOpenAdManager::LoadAdIfExpiredOrFailed() {
    if (ad_ ? IsAdExpired() : lastLoadFailed_) LoadAd();
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> finishAction) {
    QORFirebaseManager* analytics = Analytics();
    // Without analytics the switch reads 0, which refuses the ad.
    const int enable = analytics ? analytics->GetIntValue(SDKConstants::EnableAppOpenAds) : 0;
    const std::int64_t sinceFullscreen =
        platform::Clock::UtcNow().ToUnixMilliseconds() - QORAdsManager::LastFullscreenAdsShown();
    // The absolute value also measures a last-shown time that lies ahead of the clock, so a clock
    // set back does not block the ad for long.
    const bool show = ad_ && !IsAdExpired() && enable == 1 && !isShowingAd_ &&
                      !QORAdsManager::IsFullscreenAdsShowing() && !GameGlobalManager::isNoAds() &&
                      std::llabs(sinceFullscreen) > kFullscreenDistanceMs;
    if (!show) {
        LoadAdIfExpiredOrFailed();
        // Called on refusal as well, before this method returns, so a caller waiting to continue
        // is not left hanging.
        if (finishAction) finishAction();
        return;
    }
    // Stored before Show, since the close or failure handler reads it later.
    onAdFinishAction_ = std::move(finishAction);
    ad_->SetOnClosed([] { OnMain([] { Instance().HandleAdDidDismissFullScreenContent(); }); });
    ad_->SetOnFailedToShow([](AdError error) {
        OnMain([error] { Instance().HandleAdFailedToPresentFullScreenContent(error); });
    });
    ad_->SetOnOpened([] { OnMain([] { Instance().HandleAdDidPresentFullScreenContent(); }); });
    ad_->SetOnImpression([] { OnMain([] { Instance().HandleAdDidRecordImpression(); }); });
    ad_->SetOnPaid([](platform::AdValue value) { HandlePaidEvent(value); });
    ad_->Show("app_open");
    Debug::Log("Show AOA");
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    // Set when the ad has opened, not when Show is called, so an ad that fails to open leaves it
    // false.
    isShowingAd_ = true;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Debug::Log("Closed app open ad");
    ad_ = nullptr;
    isShowingAd_ = false;
    LoadAd();
    // Queued, so the finish action runs after this handler is done and the next load has been
    // requested.
    QORAdsManager::Instance()->Enqueue([] { Instance().InvokeOnAdFinished(); });
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const AdError& error) {
    Debug::Log("Failed to present the ad (reason: " + error.message + ")");
    ad_ = nullptr;
    QORAdsManager::Instance()->Enqueue([] { Instance().InvokeOnAdFinished(); });
    LoadAd();
}

void AppOpenAdManager::HandlePaidEvent(const platform::AdValue& value) {
    // The value comes in millionths: 12500 becomes 0.0125.
    const float revenue = static_cast<float>(value.valueMicros) / 1000000.0f;
    FirebaseAdsRevenueLogger::AddAppOpenRevenue(revenue);
}

void AppOpenAdManager::InvokeOnAdFinished() {
    if (onAdFinishAction_) onAdFinishAction_();
}
