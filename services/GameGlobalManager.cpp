/*
 * Connects game code with ads, analytics and purchases. An ad request that passes its checks hands
 * the ads manager a callback, which later returns to this object to record the outcome and run the
 * action set for it. The times stamped there feed the pacing of later requests. Purchases arrive
 * over the event bus, are kept as pending rewards first and are then set as the shared pop-up
 * value. OnEnable has to run before purchases are heard, and Start before the saved counters are
 * known.
 */
#include "services/GameGlobalManager.h"

#include <utility>

#include "framework/common/MultiScreen.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/storage/TypedSave.h"
#include "services/EventBus.h"
#include "services/IAdsManager.h"
#include "services/InterstitialPacing.h"
#include "services/OnHideInterOrRewardVideo.h"
#include "services/PendingIapRewards.h"
#include "services/PurchaseRewards.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"
#include "services/SDKHelper.h"

using platform::Clock;
using platform::DateTime;

namespace {

// Held as an engine extension, so the static accessors work without a facade instance and each
// engine has its own set.
struct FacadeStatics {
    bool isNoAds = false;
    bool isIpad = false;
    bool cmpCanRequestAds = false;
    std::string interAdsPos;
    std::string rewardAdsPos;
    std::string lastAction;
};

FacadeStatics& Statics() {
    return platform::Engine::Current().Extension<FacadeStatics>();
}

// Remote integers through the analytics manager; 0 without one.
int RemoteInt(const char* key) {
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    return firebase ? firebase->GetIntValue(key) : 0;
}

// An empty std::function throws when called, so outcomes the caller left out are skipped here.
void Run(const GameGlobalManager::Action& action) {
    if (action) action();
}

}  // namespace

bool GameGlobalManager::isNoAds() {
    return Statics().isNoAds;
}
void GameGlobalManager::SetIsNoAds(bool value) {
    Statics().isNoAds = value;
}
bool GameGlobalManager::isIpad() {
    return Statics().isIpad;
}
void GameGlobalManager::SetIsIpad(bool value) {
    Statics().isIpad = value;
}
bool GameGlobalManager::CmpCanRequestAds() {
    return Statics().cmpCanRequestAds;
}
void GameGlobalManager::SetCmpCanRequestAds(bool value) {
    Statics().cmpCanRequestAds = value;
}
// The reference points into the per-engine record and shows later changes; copy the string to keep
// the placement of one request.
const std::string& GameGlobalManager::InterAdsPos() {
    return Statics().interAdsPos;
}
void GameGlobalManager::SetInterAdsPos(std::string value) {
    Statics().interAdsPos = std::move(value);
}
const std::string& GameGlobalManager::RewardAdsPos() {
    return Statics().rewardAdsPos;
}
void GameGlobalManager::SetRewardAdsPos(std::string value) {
    Statics().rewardAdsPos = std::move(value);
}
const std::string& GameGlobalManager::LAST_ACTION() {
    return Statics().lastAction;
}

// IsInited is tested first, so availability is not asked of a manager that has yet to create its
// mediation.
bool GameGlobalManager::IsRewardAdsReady() {
    IAdsManager* ads = IAdsManager::Current();
    return ads && ads->IsInited() && ads->IsRewardedAvailable();
}

bool GameGlobalManager::IsInterstitialReady() {
    IAdsManager* ads = IAdsManager::Current();
    return ads && ads->IsInited() && ads->IsInterstitialAvailable();
}

void GameGlobalManager::LogEventProxy(std::string_view key, const EventArgs& parameter) {
    SendEventOptions options;
    options.firebase = true;
    options.appsFlyer = true;
    options.numberFormat = false;
    QORFirebaseManager::LogEventProxy(options, key, parameter);
}

void GameGlobalManager::LogEventProxy(const SendEventOptions& options, std::string_view key,
                                      const EventArgs& parameter) {
    QORFirebaseManager::LogEventProxy(options, key, parameter);
}

// Without an analytics manager nothing happens at all: LAST_ACTION keeps its former value too.
void GameGlobalManager::SetFirebaseProperty(std::string_view name, std::string_view value) {
    if (!QORFirebaseManager::Instance()) return;
    if (name == FB_PROPERTY_LAST_ACTION) Statics().lastAction = std::string(value);
    QORFirebaseManager::SetFirebaseProperty(name, value);
}

// The placement is stored before any check, so it changes even when the request is then refused.
void GameGlobalManager::ShowInterstitialProxy(const std::string& location, bool check) {
    SetInterAdsPos(location);
    ShowInterstitialProxy(check);
}

void GameGlobalManager::ShowInterstitialProxy(bool /*check*/) {
    if (!InstanceRaw()) return;
    IAdsManager* ads = IAdsManager::Current();
    if (!ads) return;
    if (isNoAds()) return;
    if (!IsInterstitialReady()) return;
    if (!ShouldShowInterstitial()) return;
    if (!ads->IsInited()) return;

    ads->SetInterstitialConfigAdUnit(false);
    // Counted before the ad is shown and not taken back: from 4, a request whose ad then fails to
    // display still leaves 5 saved.
    countWatchInterstitial += 1;
    SetFirebaseProperty(WatchedInterstitialProperty, std::to_string(countWatchInterstitial));
    platform::TypedSave::Set(SDKConstants::SaveCountWatchInterstitial, countWatchInterstitial);
    // The callback may come after the facade is gone; it goes through the Ref and does nothing
    // when that yields null.
    platform::Ref<GameGlobalManager> self = this;
    ads->ShowInterstitial(InterAdsPos(), [self](bool success) {
        if (GameGlobalManager* facade = self.get()) facade->InterClosed(success);
    });
}

// The analytics manager is required here as well: the pacing reads its missing limits as 0 and
// could pass, but without the manager this still refuses.
bool GameGlobalManager::ShouldShowInterstitial() {
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    return InterstitialPacingAllows() && firebase && firebase->EnableInterstitial();
}

void GameGlobalManager::InterClosed(bool /*success*/) {
    // Stamped whatever the result, so a failed display also restarts the interval. It comes before
    // the action and the listeners, so a request made from them is paced against this ad.
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, Clock::Now());
    Run(ActionOnInterstitialClosed);
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, false});
}

void GameGlobalManager::ShowRewardAdsProxy(const std::string& location, Action OnViewAdsSuccess,
                                           Action OnRewardAdsNoReady, Action OnViewAdsFailed) {
    GameGlobalManager* facade = InstanceRaw();
    if (!facade || !IAdsManager::Current()) {
        Run(OnViewAdsSuccess);
        return;
    }
    // With no stamp stored the default is now, so the reference lies one day back and 86,400
    // seconds have passed. A remote delay of 30 lets the request through; a delay of 86,400 does
    // not, as the comparison is strict.
    const DateTime now = Clock::Now();
    const DateTime reference =
        SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, now).AddDays(-1);
    const int delay = RemoteInt(SDKConstants::RC_INTER_REWARD_DELAY);
    if ((now - reference).TotalSeconds() > delay && IsRewardAdsReady()) {
        facade->ShowRewardAds(location, std::move(OnViewAdsSuccess), std::move(OnRewardAdsNoReady),
                              std::move(OnViewAdsFailed));
    } else {
        // The refusal runs the caller's own action and leaves the three action members as the
        // previous request set them.
        Run(OnRewardAdsNoReady);
    }
}

void GameGlobalManager::ShowRewardAds(const std::string& location, Action OnViewAdsSuccess,
                                      Action OnRewardAdsNoReady, Action OnViewAdsFailed) {
    // These members are copies for outside readers; the callbacks below capture the parameters, so
    // a later request that overwrites the members does not change which action this ad runs.
    ActionViewSuccess = OnViewAdsSuccess;
    ActionOnRewardNoReady = OnRewardAdsNoReady;
    ActionViewFailed = OnViewAdsFailed;
    // Checked again because this method is public and can be called without the proxy.
    if (!IsRewardAdsReady()) {
        Run(OnRewardAdsNoReady);
        return;
    }
    RaiseShowLoading();
    SetRewardAdsPos(location);
    SetFirebaseProperty(FB_PROPERTY_LAST_ACTION, "rewardShow" + location);
    // Fetched only now, after the loading listeners have run. If the manager is gone by then, the
    // overlay is closed and none of the three actions runs.
    IAdsManager* ads = IAdsManager::Current();
    if (!ads) {
        RaiseHideLoading();
        return;
    }
    platform::Ref<GameGlobalManager> self = this;
    ads->ShowRewardedForFacade(
        "default",
        [self, success = std::move(OnViewAdsSuccess)](bool rewarded) {
            if (GameGlobalManager* facade = self.get()) facade->RewardFinished(rewarded, success);
        },
        [self, failed = std::move(OnViewAdsFailed)] {
            if (GameGlobalManager* facade = self.get()) facade->RewardShowFailed(failed);
        });
}

void GameGlobalManager::RewardFinished(bool rewarded, const Action& onViewAdsSuccess) {
    // The reward and the watched-video count: one commit.
    platform::StoreTransaction reward;
    SDKHelper::SetDateTime(SDKConstants::PREF_REWARD_LAST_SHOWN, Clock::Now());
    SetFirebaseProperty(FB_PROPERTY_LAST_ACTION, "rewardSuccess" + RewardAdsPos());
    RaiseHideLoading();
    RaiseShowLoading();
    RaiseHideLoading();
    // An ad closed early stops here: its time is already stamped and so delays interstitials, but
    // no action runs and the count stays.
    if (!rewarded) return;
    Run(onViewAdsSuccess);
    countWatchRewardVideoAds += 1;
    SetFirebaseProperty(WatchedVideoAdsProperty, std::to_string(countWatchRewardVideoAds));
    platform::TypedSave::Set(SDKConstants::SaveCountWatchVideo, countWatchRewardVideoAds);
}

// No time is stamped and nothing counted, so a failed display does not affect the pacing.
void GameGlobalManager::RewardShowFailed(const Action& onViewAdsFailed) {
    RaiseHideLoading();
    Run(onViewAdsFailed);
}

std::string GameGlobalManager::GetInterAdsRequestPos() {
    return InterAdsPos();
}

std::string GameGlobalManager::GetRewardAdsRequestPos() {
    return RewardAdsPos();
}

void GameGlobalManager::StartPreventBlock() {
    RaiseShowLoading();
}

void GameGlobalManager::StopPreventBlock(bool /*success*/) {
    RaiseHideLoading();
}

void GameGlobalManager::ShowPopupAdsFailed() {
    RaiseHideLoading();
}

void GameGlobalManager::ShowPopupNoAds() {}

void GameGlobalManager::RaiseShowLoading() {
    if (eventCommandShowLoading) eventCommandShowLoading->Raise();
}

void GameGlobalManager::RaiseHideLoading() {
    if (eventCommandHideLoading) eventCommandHideLoading->Raise();
}

::GlobalVariables* GameGlobalManager::SharedValues() const {
    // The member has the same name as its type, hence the leading :: wherever the type is meant. A
    // value set in the scene wins over the loaded asset, and the result may be null.
    if (GlobalVariables) return GlobalVariables.get();
    return ::GlobalVariables::Instance();
}

void GameGlobalManager::OnEnable() {
    EventBus<OnBuyPackSuccess>::Subscribe(*this);
    EventBus<OnBuyIapSuccess>::Subscribe(*this);
    // The saved flag is loaded into the per-engine value first and then copied to the shared
    // variable, whose listeners are called even if it did not change.
    SetIsNoAds(platform::TypedSave::Get<bool>("boughtNoAds", false));
    if (::GlobalVariables* shared = SharedValues(); shared && shared->boughtNoAds)
        shared->boughtNoAds->SetValue(isNoAds());
}

void GameGlobalManager::OnDisable() {
    EventBus<OnBuyPackSuccess>::Unsubscribe(*this);
    EventBus<OnBuyIapSuccess>::Unsubscribe(*this);
}

void GameGlobalManager::OnEventRaised(const OnBuyPackSuccess& notification) {
    if (notification.iapSuccess.reward.empty()) return;
    PublishRewards(PendingIapRewards::Add(PurchaseRewards::OfGemPack(notification.iapSuccess)));
}

void GameGlobalManager::OnEventRaised(const OnBuyIapSuccess& notification) {
    const platform::Product& product = notification.product;
    // A transaction reported twice must not pay twice: its rewards are not added again, and those
    // still unclaimed are shown once more.
    if (PendingIapRewards::Rewarded(product.transactionId)) {
        ShowPendingRewards();
        return;
    }
    // Rows stay empty without a layout. Add is still called, so that the transaction is passed on
    // and what is already pending gets published.
    std::vector<ItemRewardData> rows;
    IAPPackConfigVariable* layout = configReward.get();
    if (layout && layout->Value())
        rows = PurchaseRewards::OfStoreProduct(*layout->Value(), product.definition.id);
    // Kept before the store is told the purchase is complete.
    PublishRewards(PendingIapRewards::Add(rows, product.transactionId));
}

void GameGlobalManager::ShowPendingRewards() {
    std::vector<ItemRewardData> pending = PendingIapRewards::Load();
    if (!pending.empty()) PublishRewards(std::move(pending));
}

void GameGlobalManager::PublishRewards(std::vector<ItemRewardData> rewards) {
    ::GlobalVariables* shared = SharedValues();
    // Returning here drops only the pop-up: the purchase handlers have stored the rewards already,
    // and ShowPendingRewards can publish them later.
    if (!shared || !shared->eventPopupRewardVariable) return;
    PopupInfoReward popup;
    popup.okText = "OK";
    popup.listRewards = std::move(rewards);
    shared->eventPopupRewardVariable->SetValue(std::move(popup));
}

void GameGlobalManager::Start() {
    PendingIapRewards::ReportKeptAside();
    countWatchRewardVideoAds = platform::TypedSave::GetInt(SDKConstants::SaveCountWatchVideo, 0);
    countWatchInterstitial =
        platform::TypedSave::GetInt(SDKConstants::SaveCountWatchInterstitial, 0);
    // From here on the ads manager can ask this object for the placements it sends with its ad
    // events.
    QORFirebaseManager::SetGameInfoSupply(this);
    SetIsIpad(MultiScreen::IsIPad());
}
