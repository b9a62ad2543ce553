/*
 * Runs the game's ads on top of one mediation: it loads them, shows them, reloads them after use
 * and retries failed loads. Init creates the mediation, subscribes to its events and starts the
 * first loads. A show call stores the caller's callbacks and raises the full-screen flag; the
 * mediation's closing or failure event later reloads, logs and answers the caller. Those events
 * may arrive on another thread, so their work goes through Report, which runs it directly on the
 * main thread or queues it for Update. Shared flags and times are atomics for the same reason.
 */
#include "SDKTemplate/QORAdsManager.h"

#include <algorithm>
#include <cstdlib>

#include "SDKTemplate/AdmobAdsMediation.h"
#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/OnShowInterOrRewardVideo.h"
#include "SDKTemplate/QORManager.h"
#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/TypedSave.h"
#include "services/EventBus.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"

using platform::Debug;

// Held as an extension of the engine instead of as globals, so the state belongs to one engine.
// The fields are atomic because ad events write them from other threads.
struct QORAdsManager::Statics {
    std::atomic<bool> isFullScreenAdsShowing = false;
    std::atomic<std::int64_t> lastFullscreenAdsShown = 0;
};

namespace {

// The queue of the registered manager, for callers on other threads.
std::atomic<std::shared_ptr<AdsExecutionQueue>> currentQueue;

constexpr const char* kFirstOpenDay = "FirstOpenDay";

}  // namespace

// The pointer to the shared state is taken once here, so event handlers on other threads need not
// look up the current engine. An engine must therefore exist before the manager is constructed.
QORAdsManager::QORAdsManager()
    : loadedInterstitialNetwork(SDKConstants::AD_NETWORK_NAME_NONE),
      loadedRewardedNetwork(SDKConstants::AD_NETWORK_NAME_NONE),
      executionQueue(std::make_shared<AdsExecutionQueue>()),
      statics_(&platform::Engine::Current().Extension<Statics>()) {}

QORAdsManager::~QORAdsManager() {
    // The handlers capture a raw this, and a mediation is shared and may outlive the manager, so
    // all of them are removed before the manager goes.
    for (auto& m : mediations_) {
        m->OnInterstitialClosed.Clear();
        m->OnInterstitialDisplayFailed.Clear();
        m->OnInterstitialLoadFailed.Clear();
        m->OnInterstitialLoaded.Clear();
        m->OnInterstitialSuccess.Clear();
        m->OnRewardedClosed.Clear();
        m->OnRewardedDisplayFailed.Clear();
        m->OnRewardedLoaded.Clear();
        m->OnRewardedLoadFailed.Clear();
        m->OnRewardedSuccess.Clear();
        m->OnBannerLoaded.Clear();
        m->OnBannerLoadFail.Clear();
        m->OnMrecLoaded.Clear();
        m->OnMrecLoadFail.Clear();
    }
    // The exchange clears the published queue only if it is still this manager's own; a queue
    // published by a newer manager stays. A failed exchange overwrites its first argument, hence
    // the local copy.
    std::shared_ptr<AdsExecutionQueue> mine = executionQueue;
    currentQueue.compare_exchange_strong(mine, nullptr);
}

bool QORAdsManager::IsFullscreenAdsShowing() {
    return platform::Engine::Current().Extension<Statics>().isFullScreenAdsShowing.load();
}
void QORAdsManager::SetIsFullScreenAdsShowing(bool value) {
    platform::Engine::Current().Extension<Statics>().isFullScreenAdsShowing = value;
}
std::int64_t QORAdsManager::LastFullscreenAdsShown() {
    return platform::Engine::Current().Extension<Statics>().lastFullscreenAdsShown.load();
}
void QORAdsManager::MarkLastFullscreenAdsShown() {
    platform::Engine::Current().Extension<Statics>().lastFullscreenAdsShown =
        platform::Clock::UtcNow().ToUnixMilliseconds();
}

void QORAdsManager::Awake() {
    PersistentSingleton::Awake();
    // Only the instance accepted as the singleton publishes its queue and registers itself; a
    // duplicate leaves both alone.
    if (InstanceRaw() == this) {
        currentQueue.store(executionQueue);
        IAdsManager::Register(this);
    }
}

void QORAdsManager::Start() {
    // Report relies on this id to choose between running work at once and queuing it.
    mainThread = std::this_thread::get_id();
}

void QORAdsManager::Update() {
    // Work queued from other threads waits for this call, so callbacks of queued ad events run
    // during a frame update.
    executionQueue->Drain();
}

void QORAdsManager::OnDestroy() {
    // Checked first so that a manager registered in the meantime is not unregistered.
    if (IAdsManager::Current() == this) IAdsManager::Register(nullptr);
    std::shared_ptr<AdsExecutionQueue> mine = executionQueue;
    currentQueue.compare_exchange_strong(mine, nullptr);
}

bool QORAdsManager::OnMainThread() const {
    return mainThread.load() == std::this_thread::get_id();
}

// Runs the actions in the given order. On the main thread they are finished when this returns;
// elsewhere each becomes its own queue entry and runs later, so callers must not count on their
// effects yet.
void QORAdsManager::Report(std::vector<Action> actions) {
    if (OnMainThread()) {
        for (Action& a : actions) a();
        return;
    }
    for (Action& a : actions) Enqueue(std::move(a));
}

void QORAdsManager::Enqueue(Action action) {
    executionQueue->Push(std::move(action));
}

void QORAdsManager::Enqueue(platform::Routine routine) {
    // The shared holder keeps the queued lambda copyable even if the routine is not. The routine
    // is moved out when it starts, so the action is good for one run.
    auto holder = std::make_shared<platform::Routine>(std::move(routine));
    platform::Ref<QORAdsManager> self = this;
    executionQueue->Push([self, holder] {
        if (QORAdsManager* manager = self.get()) manager->StartCoroutine(std::move(*holder));
    });
}

void QORAdsManager::EnqueueOnMainThread(Action action) {
    // The published queue serves callers on any thread. Without one, the manager is reached
    // through Instance, which is called only on the main thread: directly if already there,
    // otherwise through a post. With no engine either, the action is dropped.
    if (std::shared_ptr<AdsExecutionQueue> queue = currentQueue.load()) {
        queue->Push(std::move(action));
        return;
    }
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (!engine) return;
    if (engine->IsMainThread()) {
        Instance()->Enqueue(std::move(action));
        return;
    }
    engine->Post(
        [action = std::move(action)]() mutable { Instance()->Enqueue(std::move(action)); });
}

void QORAdsManager::LogAdsEvent(const char* key, EventArgs parameters) {
    // QORManager is preferred and the Firebase manager is the fallback, so an event is logged
    // through one of them at most. With neither present it is dropped.
    if (QORManager* manager = QORManager::InstanceRaw()) {
        manager->LogAppEvent(LogEventOption::BOTH, key, parameters);
    } else if (QORFirebaseManager* firebase = QORFirebaseManager::Instance()) {
        firebase->LogEvent(LogEventOption::BOTH, key, parameters);
    }
}

// The position comes from the game's info supply at the time of logging; it is an empty string
// when no supply is set.
std::string QORAdsManager::InterPosition() const {
    ::GameInfoSupply* supply = QORFirebaseManager::GameInfoSupply();
    return supply ? supply->GetInterAdsRequestPos() : std::string();
}

std::string QORAdsManager::RewardPosition() const {
    ::GameInfoSupply* supply = QORFirebaseManager::GameInfoSupply();
    return supply ? supply->GetRewardAdsRequestPos() : std::string();
}

platform::Routine QORAdsManager::Init() {
    co_await platform::WaitForEndOfFrame{};
    Debug::Log("GameManager: QOR ADS Manager Init");
    auto mediation = std::make_shared<AdmobAdsMediation>();
    adsMediation = mediation;
    mediations_.push_back(mediation);
    mediation->Init();
    // Subscribed before the first loads below, so their results find the handlers and a failed
    // first load is retried.
    Subscribe(*mediation);
    isInited = true;
    InitRewardedAds();
    InitInterstitial();
}

// Handlers may run on the ad client's thread. They change flags and counters directly and leave
// logging, callbacks and coroutines to Report.
void QORAdsManager::Subscribe(BaseAdsMediation& m) {
    m.OnInterstitialClosed.Add([this] { InterstitialEnded("ad_interstitial_close", true); });
    m.OnInterstitialDisplayFailed.Add(
        [this] { InterstitialEnded("ad_interstitial_show_failed", false); });
    m.OnInterstitialLoadFailed.Add([this] { LoadFailed(Format::Interstitial); });
    m.OnInterstitialLoaded.Add([this](const std::string& network) {
        // A successful load ends the series of failures, so the next failure starts again with the
        // shortest delay.
        interstitialRetryAttempt = 0;
        Report({[this, network] {
            LogAdsEvent("ad_interstitial_load_success");
            loadedInterstitialNetwork = network;
        }});
    });
    m.OnInterstitialSuccess.Add(
        [this] { InterstitialEnded("ad_interstitial_show_success", true); });
    m.OnRewardedClosed.Add([this] { RewardedClosed(); });
    m.OnRewardedDisplayFailed.Add([this] { RewardedDisplayFailed(); });
    m.OnRewardedLoaded.Add([this](const std::string&) {
        rewardedRetryAttempt = 0;
        Report({[this] { _onRewardedReady.Invoke(true); }});
    });
    m.OnRewardedLoadFailed.Add([this] { LoadFailed(Format::Rewarded); });
    // Set directly, not through Report, so the reward is already recorded when the queued work of
    // the close event reads it.
    m.OnRewardedSuccess.Add([this] { gotRewarded = true; });
    m.OnBannerLoaded.Add([this] {
        isLoadedBannerAd = true;
        Report({[this] { LogAdsEvent("ad_banner_load_success"); }});
    });
    m.OnBannerLoadFail.Add([this](const std::string& error) {
        isLoadedBannerAd = false;
        Report({[this, error] { LogAdsEvent("ad_banner_load_failed", {"error_code", error}); }});
    });
    m.OnMrecLoaded.Add([this] {
        isLoadedMrecAd = true;
        Report({[this] { LogAdsEvent("ad_mrec_load_success"); }});
    });
    m.OnMrecLoadFail.Add([this](const std::string& error) {
        isLoadedMrecAd = false;
        Report({[this, error] { LogAdsEvent("ad_mrec_load_failed", {"error_code", error}); }});
    });
}

bool QORAdsManager::IsInterstitialAvailable() {
    // False until Init has created the mediation.
    return adsMediation && adsMediation->IsInterstitialAvailable();
}

bool QORAdsManager::IsRewardedAvailable() {
    return adsMediation && adsMediation->IsRewardedAdsAvailable();
}

bool QORAdsManager::IsRewardedInterstitialAvailable() {
    return adsMediation && adsMediation->IsRewardedInterstitialAvailable();
}

void QORAdsManager::SetInterstitialConfigAdUnit(bool isOpen) {
    // Applies only to the AdMob mediation; before Init, or with another kind, the call has no
    // effect.
    if (auto* admob = dynamic_cast<AdmobAdsMediation*>(adsMediation.get()))
        admob->IsInterstitialOpen = isOpen;
}

void QORAdsManager::ShowInterstitial(const std::string& placement, Finished onFinished) {
    // Stored before the show, since a failure may be reported during the call. There is one slot,
    // so a further show replaces a callback that has not been answered.
    onIntersititalFinished = std::move(onFinished);
    // Raised only when an ad is ready, because it is the ad's closing or failure event that lowers
    // it again; raised without an ad it could stay up.
    if (IsInterstitialAvailable()) statics_->isFullScreenAdsShowing = true;
    if (adsMediation) adsMediation->ShowInterstitial(placement);
    // Published whether or not an ad was available.
    EventBus<OnShowInterOrRewardVideo>::Publish({true});
}

void QORAdsManager::ShowRewardedAds(const std::string& placement, Finished onFinished) {
    onRewardedFinished = std::move(onFinished);
    // A reward left from an earlier ad must not count for this one.
    gotRewarded = false;
    if (IsRewardedAvailable()) statics_->isFullScreenAdsShowing = true;
    if (adsMediation) adsMediation->ShowRewardedAds(placement);
}

// Differs from the overload above by taking a failure callback and by publishing the full-screen
// notification.
void QORAdsManager::ShowRewardedAds(const std::string& placement, Action onShowFailed,
                                    Finished onFinished) {
    gotRewarded = false;
    onRewardedShowFailed = std::move(onShowFailed);
    onRewardedFinished = std::move(onFinished);
    if (IsRewardedAvailable()) statics_->isFullScreenAdsShowing = true;
    if (adsMediation) adsMediation->ShowRewardedAds(placement);
    EventBus<OnShowInterOrRewardVideo>::Publish({true});
}

// The same steps as the overload with a failure callback, but without the notification on the
// event bus.
void QORAdsManager::ShowRewardedForFacade(const std::string& placement, Finished onFinished,
                                          Action onShowFailed) {
    gotRewarded = false;
    onRewardedShowFailed = std::move(onShowFailed);
    onRewardedFinished = std::move(onFinished);
    if (IsRewardedAvailable()) statics_->isFullScreenAdsShowing = true;
    if (adsMediation) adsMediation->ShowRewardedAds(placement);
}

void QORAdsManager::ShowRewardedInterstitial(const std::string& placement, Action onShowFailed,
                                             Finished onFinished) {
    // The earned flag is shared with ordinary rewarded ads, so it is reset here too.
    gotRewarded = false;
    onRewardedInterstitialShowFailed = std::move(onShowFailed);
    onRewardedInterstitialFinished = std::move(onFinished);
    if (IsRewardedInterstitialAvailable()) statics_->isFullScreenAdsShowing = true;
    if (adsMediation) adsMediation->ShowRewardedInterstitial(placement);
}

void QORAdsManager::InitInterstitial() {
    if (adsMediation) adsMediation->InitInterstitial();
    LoadInterstitial();
}

void QORAdsManager::InitRewardedAds() {
    if (adsMediation) adsMediation->InitRewardedAds();
    LoadRewardedAds();
}

// Init does not call this, so the rewarded interstitial is prepared only when a caller asks for
// it.
void QORAdsManager::InitRewardedInterstitialAds() {
    if (!adsMediation) return;
    adsMediation->InitRewardedInterstitialAds();
    adsMediation->LoadRewardedInterstitial();
}

void QORAdsManager::LoadInterstitial() {
    if (adsMediation) adsMediation->LoadInterstitial();
    LogAdsEvent("ad_interstitial_load");
}

void QORAdsManager::LoadRewardedAds() {
    if (adsMediation) adsMediation->LoadRewardedAds();
    LogAdsEvent("ad_reward_load");
}

void QORAdsManager::LoadRewardedInterstitialAds() {
    if (adsMediation) adsMediation->LoadRewardedInterstitial();
}

// Plain repeated multiplication: 2 and 3 give 8, and an exponent of zero or less gives 1. Overflow
// is not checked; the retry delay caps its exponent at 5.
int QORAdsManager::Power(int baseNumber, int exponent) {
    int result = 1;
    for (int i = 0; i < exponent; ++i) result *= baseNumber;
    return result;
}

// Seconds until the next load. With a network the delay doubles with each failure, 2, 4, 8, 16,
// then 32 from the fifth on; without one it is a flat 10.
int QORAdsManager::GetRetryDelayForCurrentAttempt(int attempt) {
    if (!platform::Services::Device().hasNetwork()) return 10;
    return Power(2, std::min(5, attempt));
}

void QORAdsManager::LoadFailed(Format format) {
    std::atomic<int>& counter = format == Format::Interstitial ? interstitialRetryAttempt
                                : format == Format::Rewarded   ? rewardedRetryAttempt
                                                               : rewardedInterstitialRetryAttempt;
    // The count is incremented atomically and captured as a plain number, so a load that succeeds
    // before the queued work runs cannot change this retry's delay.
    const int attempt = ++counter;
    // The rewarded interstitial has no event name, so its failures are retried without being
    // logged.
    const char* event = format == Format::Interstitial ? "ad_interstitial_load_failed"
                        : format == Format::Rewarded   ? "ad_reward_load_failed"
                                                       : nullptr;
    // The delay is read on the main thread, where the device's network state is.
    Report({[this, event] {
                if (event) LogAdsEvent(event);
            },
            [this, attempt, format] {
                StartCoroutine(DelayedLoad(GetRetryDelayForCurrentAttempt(attempt), format));
            }});
}

// Waits and then loads the same format again. If that load fails too, its failure event leads back
// to LoadFailed with a higher count, so retries go on until one succeeds. The wait counts real
// time, so a paused game clock does not hold it up.
platform::Routine QORAdsManager::DelayedLoad(int seconds, Format format) {
    co_await platform::WaitForSecondsRealtime{static_cast<double>(seconds)};
    switch (format) {
        case Format::Interstitial:
            LoadInterstitial();
            break;
        case Format::Rewarded:
            LoadRewardedAds();
            break;
        case Format::RewardedInterstitial:
            if (adsMediation) adsMediation->LoadRewardedInterstitial();
            break;
    }
}

// Common end of an interstitial, whether closed, shown or failed to display; result is what the
// caller's callback receives.
void QORAdsManager::InterstitialEnded(const char* event, bool result) {
    statics_->lastFullscreenAdsShown = platform::Clock::UtcNow().ToUnixMilliseconds();
    const bool onMain = OnMainThread();
    // Off the main thread the work below is only queued, so the flag is lowered now instead of
    // waiting for the next Update. On the main thread it is lowered after the callback, which
    // therefore still sees the ad as showing.
    if (!onMain) statics_->isFullScreenAdsShowing = false;
    // The reload touches the mediation and logs, so off the main thread it is queued first.
    Report({[this] {
                loadedInterstitialNetwork = SDKConstants::AD_NETWORK_NAME_NONE;
                LoadInterstitial();
            },
            [this, event] {
                LogAdsEvent(event, {"position", InterPosition()});
            },
            [this, result] {
                if (onIntersititalFinished) onIntersititalFinished(result);
            }});
    if (onMain) statics_->isFullScreenAdsShowing = false;
}

// Reloads and logs, but leaves the answer to a coroutine one frame later. The full-screen flag
// also stays up until then.
void QORAdsManager::RewardedClosed() {
    statics_->lastFullscreenAdsShown = platform::Clock::UtcNow().ToUnixMilliseconds();
    Report({[this] {
                loadedRewardedNetwork = SDKConstants::AD_NETWORK_NAME_NONE;
                LoadRewardedAds();
            },
            [this] {
                LogAdsEvent("ad_reward_close", {"position", RewardPosition()});
            },
            [this] { StartCoroutine(DelayedRewardedFinish()); }});
}

void QORAdsManager::RewardedDisplayFailed() {
    statics_->lastFullscreenAdsShown = platform::Clock::UtcNow().ToUnixMilliseconds();
    // The flag follows the same order as for interstitials: lowered at once off the main thread,
    // after the failure callback on it.
    const bool onMain = OnMainThread();
    if (!onMain) statics_->isFullScreenAdsShowing = false;
    Report({[this] {
                loadedRewardedNetwork = SDKConstants::AD_NETWORK_NAME_NONE;
                LoadRewardedAds();
            },
            [this] {
                LogAdsEvent("ad_reward_show_failed", {"position", RewardPosition()});
            },
            [this] {
                // Only the failure callback is answered here; onRewardedFinished is not called for
                // an ad that could not be displayed.
                if (onRewardedShowFailed) onRewardedShowFailed();
            }});
    if (onMain) statics_->isFullScreenAdsShowing = false;
}

void QORAdsManager::RewardedInterstitialClosed() {
    statics_->lastFullscreenAdsShown = platform::Clock::UtcNow().ToUnixMilliseconds();
    Report({[this] {
                // Reloaded without a log event, unlike the other two full-screen formats.
                if (adsMediation) adsMediation->LoadRewardedInterstitial();
            },
            [this] { StartCoroutine(DelayedRewardedInterstitialFinish()); }});
}

void QORAdsManager::RewardedInterstitialDisplayFailed() {
    statics_->lastFullscreenAdsShown = platform::Clock::UtcNow().ToUnixMilliseconds();
    // Lowered at once on either thread, so the failure callback already sees no ad showing.
    statics_->isFullScreenAdsShowing = false;
    Report({[this] {
        if (onRewardedInterstitialShowFailed) onRewardedInterstitialShowFailed();
    }});
}

platform::Routine QORAdsManager::DelayedRewardedFinish() {
    // The extra frame lets a reward event that arrives just after the close still set gotRewarded
    // before it is read.
    co_await platform::NextFrame{};
    // The caller gets true if the reward was earned and false if the ad was closed early. The
    // earned flag is cleared only after it has been passed on.
    if (onRewardedFinished) onRewardedFinished(gotRewarded.load());
    gotRewarded = false;
    statics_->isFullScreenAdsShowing = false;
}

platform::Routine QORAdsManager::DelayedRewardedInterstitialFinish() {
    co_await platform::NextFrame{};
    // The earned flag is left as it is here; each show of a rewarded format resets it before the
    // next ad.
    if (onRewardedInterstitialFinished) onRewardedInterstitialFinished(gotRewarded.load());
    statics_->isFullScreenAdsShowing = false;
}

void QORAdsManager::ShowBanner(BannerPosition position) {
    if (adsMediation) adsMediation->ShowBanner(position);
}

void QORAdsManager::HideBanner() {
    Debug::Log("Show Banner: HideBanner event");
    if (adsMediation) adsMediation->HideBanner();
}

void QORAdsManager::DestroyBanner() {
    if (adsMediation) adsMediation->DestroyBanner();
    // A destroyed banner no longer counts as loaded, while HideBanner leaves the loaded flag
    // unchanged.
    isLoadedBannerAd = false;
}

void QORAdsManager::ShowMrec(BannerPosition position) {
    if (adsMediation) adsMediation->ShowMrec(position);
}

void QORAdsManager::HideMrec() {
    if (adsMediation) adsMediation->HideMrec();
}

void QORAdsManager::DestroyMrec() {
    if (adsMediation) adsMediation->DestroyMrec();
    // Cleared by hand for the same reason as the banner's flag.
    isLoadedMrecAd = false;
}

// Selects the adaptive banner when bannerType is true and the collapsible one when it is false,
// and sets that kind's unit id. It needs an AdMob mediation, so a call before Init changes
// nothing.
void QORAdsManager::SetBannerConfig(bool bannerType, const std::string& value) {
    auto* admob = dynamic_cast<AdmobAdsMediation*>(adsMediation.get());
    if (!admob) return;
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    admob->IsAdaptiveBanner = bannerType;
    // Used only when value is empty. In test mode both kinds fall back to the adaptive test unit;
    // otherwise each has its own configured unit. A value that is given wins even in test mode.
    const std::string fallback = config.IsTestMode ? config.AdmobBannerAdaptiveIdTest
                                 : bannerType      ? config.AndroidAdmobBannerId
                                                   : config.AndroidAdmobCollapseBannerId;
    (bannerType ? admob->BannerId : admob->CollapseBannerId) = value.empty() ? fallback : value;
}

void QORAdsManager::LoadAppOpenAd() {
    // An empty entry means this has never run on the saved data, so the first call loads no
    // app-open ad and later calls do.
    const std::string firstOpen = platform::TypedSave::Get<std::string>(kFirstOpenDay, "");
    if (!firstOpen.empty()) AppOpenAdManager::Instance().LoadAd(ScreenOrientation::Portrait);
    // Written on every call, so the entry holds the UTC day of the latest call, for example
    // 05/03/2024. Only its presence matters above, and it must be written after the read or the
    // first call would also load an ad.
    platform::TypedSave::Set(kFirstOpenDay, platform::Clock::UtcNow().ToString("dd/MM/yyyy"));
}
