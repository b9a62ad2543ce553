#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SDKTemplate/AdsExecutionQueue.h"
#include "SDKTemplate/AdsNotification.h"
#include "SDKTemplate/BannerPosition.h"
#include "SDKTemplate/BaseAdsMediation.h"
#include "framework/engine/core/PersistentSingleton.h"
#include "platform/core/Routine.h"
#include "services/EventArg.h"
#include "services/IAdsManager.h"

// The one component through which the game reaches the ad network: it owns the mediation
// made by the latest Init, keeps a rewarded ad and an interstitial loaded (reloading after
// every end and retrying failed loads with a growing delay), shows full-screen ads for its
// callers and reports their end on the main thread, passes banner and medium-rectangle calls
// through, and logs an analytics event for every step of an ad's life.
//
// The mediation's notifications may arrive on the ad client's thread. A handler then does
// only what touches atomic values here (the end time stamp, the full-screen flag, the retry
// counters, the reward mark) and hands everything else, in order, to the main-thread queue,
// which the component drains every frame.
class QORAdsManager : public WispEngine::Core::PersistentSingleton<QORAdsManager>,
                      public IAdsManager {
public:
    using Action = std::function<void()>;
    using Finished = std::function<void(bool)>;

    QORAdsManager();
    ~QORAdsManager() override;

    // Process-wide values (per engine): a full-screen ad has been handed to the mediation and
    // has not ended; the Unix time in milliseconds at which the last one ended (0 at launch).
    static bool IsFullscreenAdsShowing();
    static void SetIsFullScreenAdsShowing(bool value);
    static std::int64_t LastFullscreenAdsShown();
    static void MarkLastFullscreenAdsShown();

    // Creates a new mediation, subscribes to it and loads a rewarded ad, then an interstitial.
    // An earlier mediation keeps reporting to this component.
    platform::Routine Init();

    bool IsInited() const override { return isInited; }
    bool IsAdsInitSuccess() const { return isInited; }
    bool IsInterstitialAvailable() override;
    bool IsRewardedAvailable() override;
    bool IsRewardedInterstitialAvailable();
    void SetInterstitialConfigAdUnit(bool isOpen) override;

    void ShowInterstitial(const std::string& placement, Finished onFinished) override;
    void ShowRewardedAds(const std::string& placement, Finished onFinished);
    void ShowRewardedAds(const std::string& placement, Action onRewardedShowFailed,
                         Finished onFinished);
    void ShowRewardedInterstitial(const std::string& placement, Action onShowFailed,
                                  Finished onFinished);
    // The facade's request: like the three-argument rewarded request (its own failure action
    // runs when the ad cannot be displayed) but announcing nothing on the event bus.
    void ShowRewardedForFacade(const std::string& placement, Finished onFinished,
                               Action onShowFailed) override;

    void InitInterstitial();
    void InitRewardedAds();
    void InitRewardedInterstitialAds();
    void LoadInterstitial();
    void LoadRewardedAds();
    void LoadRewardedInterstitialAds();

    void ShowBanner(BannerPosition position);
    void HideBanner();
    void DestroyBanner();
    void ShowMrec(BannerPosition position);
    void HideMrec();
    void DestroyMrec();
    bool GetStateBanner() const { return isLoadedBannerAd.load(); }
    bool GetStateMrec() const { return isLoadedMrecAd.load(); }
    void SetBannerConfig(bool bannerType, const std::string& value);

    // The start-up hook: from the second launch of an install on, asks the app-open ad manager
    // for a load; stores the launch date ("dd/MM/yyyy", UTC) as "FirstOpenDay" every launch.
    static void LoadAppOpenAd();

    // Runs the action on the main thread in the next drain (this frame's when queued on the
    // main thread before it). Safe from any thread.
    void Enqueue(Action action);
    void Enqueue(platform::Routine routine);
    // The current manager's queue when one exists (safe from any thread); otherwise the action
    // reaches a manager made on the main thread.
    static void EnqueueOnMainThread(Action action);

    static int GetRetryDelayForCurrentAttempt(int attempt);
    static int Power(int baseNumber, int exponent);

    const std::string& LoadedInterstitialNetwork() const { return loadedInterstitialNetwork; }
    const std::string& LoadedRewardedNetwork() const { return loadedRewardedNetwork; }
    AdsNotification<bool>& OnRewarededReady() { return _onRewardedReady; }
    void SetRewardAdsPosition(int /*position*/) {}

    BaseAdsMediation* mediation() const { return adsMediation.get(); }
    int mediationCount() const { return static_cast<int>(mediations_.size()); }
    int interstitialRetry() const { return interstitialRetryAttempt.load(); }
    int rewardedRetry() const { return rewardedRetryAttempt.load(); }
    bool gotReward() const { return gotRewarded.load(); }
    int queuedActions() const { return executionQueue->size(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Format { Interstitial, Rewarded, RewardedInterstitial };

    bool OnMainThread() const;
    // At once on the main thread; otherwise each action queued separately, in order.
    void Report(std::vector<Action> actions);
    void Subscribe(BaseAdsMediation& mediation);
    void LogAdsEvent(const char* key, EventArgs parameters = {});
    std::string InterPosition() const;
    std::string RewardPosition() const;

    void LoadFailed(Format format);
    platform::Routine DelayedLoad(int seconds, Format format);
    void InterstitialEnded(const char* event, bool result);
    void RewardedClosed();
    void RewardedDisplayFailed();
    void RewardedInterstitialClosed();
    void RewardedInterstitialDisplayFailed();
    platform::Routine DelayedRewardedFinish();
    platform::Routine DelayedRewardedInterstitialFinish();

    std::shared_ptr<BaseAdsMediation> adsMediation;
    // Every mediation made, kept alive so the loads of earlier runs still report.
    std::vector<std::shared_ptr<BaseAdsMediation>> mediations_;
    Finished onIntersititalFinished;
    std::atomic<int> interstitialRetryAttempt = 0;
    std::string loadedInterstitialNetwork;
    std::atomic<bool> gotRewarded = false;
    Action onRewardedShowFailed;
    Finished onRewardedFinished;
    std::atomic<int> rewardedRetryAttempt = 0;
    std::string loadedRewardedNetwork;
    AdsNotification<bool> _onRewardedReady;
    Action onRewardedInterstitialShowFailed;
    Finished onRewardedInterstitialFinished;
    std::atomic<int> rewardedInterstitialRetryAttempt = 0;
    bool isInited = false;
    std::atomic<bool> isLoadedBannerAd = false;
    std::atomic<bool> isLoadedMrecAd = false;
    std::shared_ptr<AdsExecutionQueue> executionQueue;
    std::atomic<std::thread::id> mainThread;
    struct Statics;
    Statics* statics_;
};
