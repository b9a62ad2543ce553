#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/engine/core/PersistentSingleton.h"
#include "services/EventArg.h"
#include "services/EventBus.h"
#include "services/GameEvent.h"
#include "services/GameInfoSupply.h"
#include "services/GlobalVariables.h"
#include "services/IAPPackConfig.h"
#include "services/OnBuyIapSuccess.h"
#include "services/OnBuyPackSuccess.h"
#include "services/SendEventOptions.h"

// The one component through which game code reaches the services: analytics events and user
// properties, interstitial and rewarded requests by placement with their pacing, the no-ads and
// tablet flags, and the ad view counters. Every entry may be called at any moment; before the
// services have started, or without a service object, it degrades silently (a rewarded request
// without an ads manager grants at once).
//
// Rewarded requests run exactly one of their three outcomes, or none: watched (the reward was
// earned), not ready (no ad loaded or the pacing refused) or failed (the ad could not be
// displayed); an ad closed early runs none. The loading overlay opened for a request is closed
// in every case.
//
// It also turns purchases into the reward pop-up: a pack bought with gems or a store product
// bought adds its rewards to those not yet claimed, which are kept in the preference store
// until the pop-up's claim pays them, and publishes them all as the pending pop-up.
class GameGlobalManager : public WispEngine::Core::PersistentSingleton<GameGlobalManager>,
                          public GameInfoSupply,
                          public IEventBusListener<OnBuyPackSuccess>,
                          public IEventBusListener<OnBuyIapSuccess> {
public:
    using Action = std::function<void()>;

    static constexpr const char* FB_PROPERTY_LAST_ACTION = "latestAction";
    static constexpr const char* SoftGoldProperty = "soft";
    static constexpr const char* SoftGoldConsumedProperty = "soft_consumed";
    static constexpr const char* ChestOpenedProperty = "chest_opened";
    static constexpr const char* WatchedVideoAdsProperty = "ad_video_watched";
    static constexpr const char* WatchedInterstitialProperty = "ad_inter_watched";

    // Scene values.
    platform::Ref<::GlobalVariables> GlobalVariables;  // unset: the loaded asset, if any
    platform::Ref<GameEvent<>> eventCommandShowLoading;
    platform::Ref<GameEvent<>> eventCommandHideLoading;
    // The shop layout whose packs turn a bought store product into rewards.
    platform::Ref<IAPPackConfigVariable> configReward;

    // Rewarded ads that paid a reward, and interstitials requested (loaded on the first frame).
    int countWatchRewardVideoAds = 0;
    int countWatchInterstitial = 0;
    // The actions of the latest rewarded request that reached ShowRewardAds.
    Action ActionOnRewardNoReady;
    Action ActionViewSuccess;
    Action ActionViewFailed;
    // Runs whenever an interstitial reports finished; nothing in the game sets it.
    Action ActionOnInterstitialClosed;

    // Process-wide values (per engine).
    static bool isNoAds();
    static void SetIsNoAds(bool value);
    static bool isIpad();
    static void SetIsIpad(bool value);
    static bool CmpCanRequestAds();
    static void SetCmpCanRequestAds(bool value);
    static const std::string& InterAdsPos();
    static void SetInterAdsPos(std::string value);
    static const std::string& RewardAdsPos();
    static void SetRewardAdsPos(std::string value);
    // The last value given to the user property "latestAction".
    static const std::string& LAST_ACTION();

    // Loaded ads of the registered ads manager (false without one or before its start).
    static bool IsRewardAdsReady();
    static bool IsInterstitialReady();

    // An analytics event to both sinks, every value as text. The parameters alternate names
    // and values.
    static void LogEventProxy(std::string_view key, const EventArgs& parameter = {});
    static void LogEventProxy(const SendEventOptions& options, std::string_view key,
                              const EventArgs& parameter);
    // A user property, set once analytics has started; "latestAction" is also kept in
    // LAST_ACTION (when the analytics manager exists).
    static void SetFirebaseProperty(std::string_view name, std::string_view value);

    // Records `location` as InterAdsPos, then the interstitial request. `check` has no effect.
    void ShowInterstitialProxy(const std::string& location, bool check);
    // The interstitial request for InterAdsPos: nothing unless the ads manager exists, no-ads
    // is off, an interstitial is loaded, the pacing allows it and the ads manager has started;
    // then the request is counted, "ad_inter_watched" set and saved, and the ad shown.
    void ShowInterstitialProxy(bool check);
    // The pacing: more seconds than the remote "interstitial_interval_seconds" since the last
    // interstitial and than "interstitial_reward_delay" since the last rewarded ad (a day ago
    // when none is stored), no-ads off and the remote switch "enable_interstitial" on.
    bool ShouldShowInterstitial();
    // The finish action of every interstitial: stamps "inter_last_shown", runs
    // ActionOnInterstitialClosed and announces the end on the event bus.
    void InterClosed(bool success);

    // The rewarded request. Without the facade or the ads manager, OnViewAdsSuccess runs at
    // once. Otherwise the ad is shown when one is loaded and more seconds than the remote
    // "interstitial_reward_delay" lie between (the last interstitial's stamp, or now) minus one
    // day and now; else OnRewardAdsNoReady runs.
    static void ShowRewardAdsProxy(const std::string& location, Action OnViewAdsSuccess,
                                   Action OnRewardAdsNoReady, Action OnViewAdsFailed);
    void ShowRewardAds(const std::string& location, Action OnViewAdsSuccess,
                       Action OnRewardAdsNoReady, Action OnViewAdsFailed);

    std::string GetInterAdsRequestPos() override;
    std::string GetRewardAdsRequestPos() override;

    void StartPreventBlock();
    void StopPreventBlock(bool success);
    void ShowPopupAdsFailed();
    void ShowPopupNoAds();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // A gem pack without rewards opens nothing.
    void OnEventRaised(const OnBuyPackSuccess& notification) override;
    // Also when no pack of the layout gives anything for the product. A transaction whose
    // rewards are already kept adds nothing again.
    void OnEventRaised(const OnBuyIapSuccess& notification) override;
    // Publishes the rewards not yet claimed, when there are any.
    void ShowPendingRewards();

private:
    void RewardFinished(bool rewarded, const Action& onViewAdsSuccess);
    void RewardShowFailed(const Action& onViewAdsFailed);
    void RaiseShowLoading();
    void RaiseHideLoading();
    ::GlobalVariables* SharedValues() const;
    void PublishRewards(std::vector<ItemRewardData> rewards);
};
