#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/services/AdClient.h"

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The full-screen ad offered when the game starts and when it comes back from the background.
// It loads from a waterfall of units tried in turn, treats a loaded ad as expired after four
// hours, and shows it only when the remote switch allows it, no other full-screen ad is
// showing or ended less than two seconds ago, and the player does not own no-ads. When the ad
// ends it loads the next one and runs the caller's finish action through the ads manager's
// main-thread queue.
//
// Requests come from the main thread; the client's answers that arrive on its own thread are
// handed to the main thread first, so the fields here are touched by the main thread only.
class AppOpenAdManager {
public:
    // The instance of the current engine, made on first use.
    static AppOpenAdManager& Instance();

    void ShowAdIfAvailable(std::function<void()> finishAction = {});
    void LoadAd();
    void LoadAd(ScreenOrientation orientation);
    void LoadAdIfExpiredOrFailed();

    bool IsAdAvailable() const;
    // More than four hours (local clock) since the held ad finished loading.
    bool IsAdExpired() const;
    std::string AdUnitId();
    const std::vector<std::string>& WaterFall() const;
    void InvokeOnAdFinished();

    bool isShowingAd() const { return isShowingAd_; }
    bool lastLoadFailed() const { return lastLoadFailed_; }
    int currentIdIndex() const { return currentIdIndex_; }
    int continuousNoFill() const { return continuousNoFill_; }
    const std::shared_ptr<platform::FullScreenAd>& ad() const { return ad_; }
    platform::DateTime loadTime() const { return loadTime_; }
    ScreenOrientation currentScreenOrientation() const { return currentScreenOrientation_; }

private:
    void Loaded(std::shared_ptr<platform::FullScreenAd> ad);
    void LoadFailed(const platform::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const platform::AdError& error);
    void HandleAdDidRecordImpression() {}
    static void HandlePaidEvent(const platform::AdValue& value);

    std::shared_ptr<platform::FullScreenAd> ad_;
    bool isShowingAd_ = false;
    std::function<void()> onAdFinishAction_;
    platform::DateTime loadTime_;
    bool lastLoadFailed_ = false;
    ScreenOrientation currentScreenOrientation_ = ScreenOrientation::Portrait;
    int currentIdIndex_ = 0;
    int continuousNoFill_ = 0;
};
