/*
 * Loads, shows and reports full-screen ads and banner views through one ad client. A full-screen
 * load first discards the ad held for its format, then asks the client; the completion stores the
 * new ad and attaches handlers that forward its events to the base class's notifications. Showing
 * reads the stored ad, while a repeated banner or mrec show replaces the view. Client callbacks
 * reach the adapter through weak pointers, so a shared_ptr must own it: otherwise weak_from_this
 * gives an empty pointer and those callbacks do nothing. Paid events of all formats meet in
 * PaidEvent.
 */
#include "SDKTemplate/AdmobAdsMediation.h"

#include <utility>

#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/SDKConstants.h"

using platform::AdError;
using platform::AdFormat;
using platform::AdRequest;
using platform::AdValue;
using platform::Debug;
using platform::FullScreenAd;

namespace {

// Any position other than Top anchors at the bottom.
platform::AdPosition Anchor(BannerPosition position) {
    return position == BannerPosition::Top ? platform::AdPosition::Top
                                           : platform::AdPosition::Bottom;
}

// std::to_string writes six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5". For 50
// the zeros go first, giving "50.", and then the point, giving "50". The point stops the erase, so
// zeros of the whole part survive.
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

AdmobAdsMediation::AdmobAdsMediation() : AdmobAdsMediation(platform::Services::Ads()) {}

// The engine is looked up once, here. If none is current yet, engine_ stays null and Init later
// runs its completion on whatever thread the client calls from.
AdmobAdsMediation::AdmobAdsMediation(platform::AdClient& client)
    : client_(client), engine_(platform::Engine::TryCurrent()) {}

AdmobAdsMediation::~AdmobAdsMediation() = default;

// Completion is asynchronous: the adapter may be gone by then, which the weak pointer turns into a
// no-op. The engine is captured as a raw pointer because the callback must choose a thread without
// touching the adapter.
void AdmobAdsMediation::Init() {
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    platform::Engine* engine = engine_;
    client_.Initialize([weak, engine] {
        auto run = [weak] {
            if (auto self = weak.lock()) self->InitAdsFormats();
        };
        // The held-back loads are kept on the main thread.
        if (!engine || engine->IsMainThread())
            run();
        else
            engine->Post(run);
    });
}

void AdmobAdsMediation::InitAdsFormats() {
    // Set before the queue runs, so a load requested by one of the actions goes straight to the
    // client instead of being appended.
    isInitialized_ = true;
    // A load requested while this runs is run in the same pass.
    for (size_t i = 0; i < pendingActions_.size(); ++i) {
        // Indexing and copying the action keep the loop valid if the vector grows during the call;
        // an iterator or reference into it could dangle.
        std::function<void()> action = pendingActions_[i];
        action();
    }
    // Emptied so that a second initialization does not repeat the loads.
    pendingActions_.clear();
}

// The ad stays held after it has been shown, until the next load replaces it, so a non-null
// pointer is not enough and CanShowAd decides.
bool AdmobAdsMediation::IsInterstitialAvailable() {
    std::shared_ptr<FullScreenAd> ad = interstitialAd_.load();
    return ad && ad->CanShowAd();
}

bool AdmobAdsMediation::IsRewardedAdsAvailable() {
    std::shared_ptr<FullScreenAd> ad = rewardedAd_.load();
    return ad && ad->CanShowAd();
}

// Needs no CanShowAd test to drop a used ad: the closed and failed-to-show handlers set the
// pointer back to null. Between Show and either event it still reports true.
bool AdmobAdsMediation::IsRewardedInterstitialAvailable() {
    return rewardedInterstitialAd_.load() != nullptr;
}

// Before the client has started the request is only queued, with nothing reported to listeners.
// Requests are not merged: two early calls run two loads.
void AdmobAdsMediation::LoadInterstitial() {
    if (isInitialized_) {
        DoLoadingInterstitial();
        return;
    }
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    // The queue is a member of the adapter, so capturing a shared_ptr here would make the adapter
    // keep itself alive.
    pendingActions_.push_back([weak] {
        if (auto self = weak.lock()) self->DoLoadingInterstitial();
    });
}

// Follows the same gate as LoadInterstitial and shares its queue, so early requests of both
// formats run in the order they were made.
void AdmobAdsMediation::LoadRewardedAds() {
    if (isInitialized_) {
        DoLoadingRewardedAds();
        return;
    }
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    pendingActions_.push_back([weak] {
        if (auto self = weak.lock()) self->DoLoadingRewardedAds();
    });
}

void AdmobAdsMediation::DoLoadingInterstitial() {
    // Taking the pointer out with one atomic exchange means a completion on another thread cannot
    // slip in between reading and clearing it. From here until the new ad is stored, the format
    // counts as unavailable.
    if (std::shared_ptr<FullScreenAd> held = interstitialAd_.exchange(nullptr)) held->Destroy();
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    client_.Load(AdFormat::Interstitial, InterstitialAdUnitId(), AdRequest{},
                 [weak](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                     // The lock keeps the adapter alive for the whole completion; if it is already
                     // gone, the result is dropped without a notification.
                     auto self = weak.lock();
                     if (!self) return;
                     if (error) {
                         Debug::Log("Interstitial ad failed to load an ad with error : " +
                                    error->ToString());
                         self->InvokeOnInterstitialLoadFailed();
                         return;
                     }
                     if (!ad) {
                         Debug::Log(
                             "Unexpected error: Interstitial load event fired with null ad and "
                             "null error.");
                         return;
                     }
                     Debug::Log("Interstitial ad loaded with response : " + ad->ResponseInfo());
                     // Listeners run before the store below, so IsInterstitialAvailable does not
                     // yet see this ad inside them.
                     self->InvokeOnInterstitialLoaded(SDKConstants::AD_NETWORK_NAME_NONE);
                     self->interstitialAd_.store(ad);
                     // The adapter owns the ad and the ad owns its handlers, so these capture the
                     // adapter weakly; a strong capture would close an ownership cycle.
                     ad->SetOnPaid([weak](AdValue value) {
                         if (auto s = weak.lock()) s->PaidEvent(value, "interstitial");
                     });
                     ad->SetOnClosed([weak] {
                         if (auto s = weak.lock()) s->InvokeOnInterstitialClosed();
                     });
                     ad->SetOnFailedToShow([weak](AdError) {
                         if (auto s = weak.lock()) s->InvokeOnInterstitialDisplayFailed();
                     });
                 });
}

// The previous ad is destroyed before the request, so a failed load leaves nothing to show rather
// than the older ad.
void AdmobAdsMediation::DoLoadingRewardedAds() {
    if (std::shared_ptr<FullScreenAd> held = rewardedAd_.exchange(nullptr)) held->Destroy();
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    client_.Load(
        AdFormat::Rewarded, RewardedAdUnitId(), AdRequest{},
        [weak](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            auto self = weak.lock();
            if (!self) return;
            if (error) {
                Debug::Log("Rewarded ad failed to load an ad with error : " + error->ToString());
                self->InvokeOnRewardedLoadFailed();
                return;
            }
            // A completion with neither ad nor error counts as a failed load, so listeners waiting
            // for an outcome still get one.
            if (!ad) {
                Debug::Log(
                    "Unexpected error: Rewarded load event fired with null ad and null "
                    "error.");
                self->InvokeOnRewardedLoadFailed();
                return;
            }
            // Raised before the ad is stored: not yet available inside the listeners.
            self->InvokeOnRewardedLoaded(SDKConstants::AD_NETWORK_NAME_NONE);
            Debug::Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
            self->rewardedAd_.store(ad);
            ad->SetOnPaid([weak](AdValue value) {
                if (auto s = weak.lock()) s->PaidEvent(value, "reward_video");
            });
            ad->SetOnClosed([weak] {
                if (auto s = weak.lock()) s->InvokeOnRewardedClosed();
            });
            ad->SetOnFailedToShow([weak](AdError) {
                if (auto s = weak.lock()) s->InvokeOnRewardedDisplayFailed();
            });
        });
}

// Unlike the interstitial and rewarded loads, this one goes to the client at once, whether or not
// initialization has finished.
void AdmobAdsMediation::LoadRewardedInterstitial() {
    if (std::shared_ptr<FullScreenAd> held = rewardedInterstitialAd_.exchange(nullptr))
        held->Destroy();
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    client_.Load(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId(), AdRequest{},
                 [weak](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                     auto self = weak.lock();
                     if (!self) return;
                     // An error and a missing ad are reported alike, and neither is logged.
                     if (error || !ad) {
                         self->InvokeOnRewardedInterstitialLoadFailed();
                         return;
                     }
                     self->rewardedInterstitialAd_.store(ad);
                     // The closed handler is stored inside the ad itself; holding the ad strongly
                     // there would keep it alive through its own handler.
                     std::weak_ptr<FullScreenAd> weakAd = ad;
                     ad->SetOnFailedToShow([weak](AdError) {
                         if (auto s = weak.lock()) {
                             s->InvokeOnRewardedInterstitialDisplayFailed();
                             // Clearing the pointer makes the format unavailable until another
                             // load succeeds.
                             s->rewardedInterstitialAd_.store(nullptr);
                         }
                     });
                     ad->SetOnClosed([weak, weakAd] {
                         auto s = weak.lock();
                         if (!s) return;
                         if (auto shown = weakAd.lock()) {
                             // With both handlers detached, a later close or display failure of
                             // this ad is not reported again. The paid handler stays, so late
                             // revenue can still be recorded.
                             shown->SetOnFailedToShow({});
                             shown->SetOnClosed({});
                         }
                         s->InvokeOnRewardedInterstitialClosed();
                         s->rewardedInterstitialAd_.store(nullptr);
                     });
                     ad->SetOnPaid([weak](AdValue value) {
                         if (auto s = weak.lock()) s->PaidEvent(value, "reward_interstitial");
                     });
                     // Raised last, with the ad stored and its handlers attached, so a listener
                     // may show it immediately and no event is lost.
                     self->InvokeOnRewardedInterstitialLoaded();
                 });
}

// With no ad held this does nothing and raises no notification. The local shared_ptr keeps the ad
// alive during the call even if a load swaps the member.
void AdmobAdsMediation::ShowInterstitial(const std::string& placement) {
    if (std::shared_ptr<FullScreenAd> ad = interstitialAd_.load()) ad->Show(placement);
}

void AdmobAdsMediation::ShowRewardedAds(const std::string& placement) {
    std::shared_ptr<FullScreenAd> ad = rewardedAd_.load();
    if (ad && ad->CanShowAd()) {
        std::weak_ptr<AdmobAdsMediation> weak = Weak();
        // The reward and the closing arrive through separate callbacks: success is raised only
        // when the client grants the reward, so closing alone must not be taken as a reward.
        ad->Show(
            [weak](platform::AdReward) {
                if (auto s = weak.lock()) s->InvokeOnRewardedSuccess();
            },
            placement);
    } else {
        // Raised before this method returns, so listeners must cope with a failure inside their
        // own call to show.
        InvokeOnRewardedDisplayFailed();
    }
}

void AdmobAdsMediation::ShowRewardedInterstitial(const std::string& placement) {
    std::shared_ptr<FullScreenAd> ad = rewardedInterstitialAd_.load();
    if (!ad) {
        // Nothing held: reported as a display failure.
        InvokeOnRewardedInterstitialDisplayFailed();
        return;
    }
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    ad->Show(
        [weak](platform::AdReward) {
            if (auto s = weak.lock()) s->InvokeOnRewardedInterstitialSuccess();
        },
        placement);
}

// Each call builds a new view, which is how a changed position takes effect. The paid handler is
// removed first so that the outgoing view reports no more revenue.
void AdmobAdsMediation::ShowBanner(BannerPosition position) {
    Debug::Log(std::string("Show banner: ") + ToString(position));
    if (isBannerLoaded_ && bannerView_) {
        bannerView_->SetOnPaid({});
        bannerView_->Destroy();
    }
    LoadBanner(position);
}

void AdmobAdsMediation::LoadBanner(BannerPosition position) {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    IsAdaptiveBanner = true;
    const platform::AdSize size = client_.FullWidthAdaptiveBannerSize();
    std::string unit = IsAdaptiveBanner ? BannerAdUnitId() : CollapseBannerAdUnitId();
    // Outside test mode the unit comes from BannerId, which is empty unless set from elsewhere.
    // The configured id then takes its place, so leaving BannerId empty is a valid setup.
    if (unit.empty()) {
        if (config.IsTestMode)
            unit = IsAdaptiveBanner ? config.AdmobBannerAdaptiveIdTest
                                    : config.AdmobBannerCollapseIdTest;
        else
            unit = IsAdaptiveBanner ? config.AndroidAdmobBannerId
                                    : config.AndroidAdmobCollapseBannerId;
    }
    bannerView_ = client_.CreateBanner(unit, size, Anchor(position));
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    // The view owns its loaded handler, so the handler may only refer back to it weakly.
    std::weak_ptr<platform::BannerView> weakView = bannerView_;
    bannerView_->SetOnPaid([weak](AdValue value) {
        if (auto s = weak.lock()) s->PaidEvent(value, "banner");
    });
    bannerView_->SetOnLoaded([weakView] {
        auto view = weakView.lock();
        if (!view) return;
        Debug::Log("Banner view loaded an ad with response : " + view->ResponseInfo());
        Debug::Log("Ad Height: " + Number(view->HeightInPixels()) +
                   ", width: " + Number(view->WidthInPixels()));
    });
    bannerView_->SetOnLoadFailed([](AdError error) {
        Debug::Log("Banner view failed to load an ad with error : " + error.ToString());
    });
    AdRequest request;
    if (!IsAdaptiveBanner) request.extras["collapsible"] = "bottom";
    bannerView_->Load(std::move(request));
    // Records that a request was sent, not that an ad arrived; a failed load leaves it true.
    isBannerLoaded_ = true;
}

// Hiding keeps the view and its handlers. The next ShowBanner does not reveal it but replaces it.
void AdmobAdsMediation::HideBanner() {
    if (bannerView_) bannerView_->Hide();
}

// The first call only loads. Later calls detach and destroy the old view, whose pointer stays in
// mrecView_; LoadMrec recognises it by IsDestroyed and builds another at the new position.
void AdmobAdsMediation::ShowMrec(BannerPosition position) {
    if (!isMrecLoaded_) {
        LoadMrec(position);
        return;
    }
    Debug::Log(std::string("Show Mrec: Show Other Ads4444: ") + ToString(position));
    if (mrecView_) {
        mrecView_->SetOnPaid({});
        mrecView_->SetOnLoaded({});
        mrecView_->SetOnLoadFailed({});
        mrecView_->Destroy();
    }
    LoadMrec(position);
}

// The position matters only when a view is created: one that is still alive is reused where it
// stands. As with the banner, the flag means requested, not received.
void AdmobAdsMediation::LoadMrec(BannerPosition position) {
    if (!mrecView_ || mrecView_->IsDestroyed()) InitMrec(position);
    mrecView_->Load(AdRequest{});
    isMrecLoaded_ = true;
}

// Handlers are attached here, before LoadMrec sends the request, so even an immediate answer is
// seen.
void AdmobAdsMediation::InitMrec(BannerPosition position) {
    mrecView_ =
        client_.CreateBanner(MrecAdUnitId(), platform::AdSize::MediumRectangle(), Anchor(position));
    std::weak_ptr<AdmobAdsMediation> weak = Weak();
    std::weak_ptr<platform::BannerView> weakView = mrecView_;
    mrecView_->SetOnPaid([weak](AdValue value) {
        if (auto s = weak.lock()) s->PaidEvent(value, "mrec");
    });
    mrecView_->SetOnLoaded([weakView] {
        auto view = weakView.lock();
        if (!view) return;
        Debug::Log("mrec view loaded an ad with response : " + view->ResponseInfo());
        Debug::Log("Ad Height: " + Number(view->HeightInPixels()) +
                   ", width: " + Number(view->WidthInPixels()));
    });
    mrecView_->SetOnLoadFailed([](AdError error) {
        Debug::Log("mrec view failed to load an ad with error : " + error.ToString());
    });
}

void AdmobAdsMediation::HideMrec() {
    Debug::Log("Show Mrec: HideMrec");
    if (mrecView_) mrecView_->Hide();
}

// May return an empty string outside test mode; LoadBanner handles that case.
std::string AdmobAdsMediation::BannerAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    return config.IsTestMode ? config.AdmobBannerAdaptiveIdTest : BannerId;
}

std::string AdmobAdsMediation::CollapseBannerAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    return config.IsTestMode ? config.AdmobBannerCollapseIdTest : CollapseBannerId;
}

std::string AdmobAdsMediation::MrecAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    return config.IsTestMode ? config.AndroidAdmobMECSTest : config.AndroidAdmobMECS;
}

// Test mode wins over the open-app choice. IsInterstitialOpen is read when the request is made, so
// it must be set before the load runs, which for a queued load is after initialization.
std::string AdmobAdsMediation::InterstitialAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    if (config.IsTestMode) return config.AdmobInterstitialIdTest;
    return IsInterstitialOpen ? config.AndroidAdmobInterstitialIdOpenApp
                              : config.AndroidAdmobInterstitialId;
}

// A non-empty waterfall takes precedence over the single id: with two entries and index 0, the
// first is used. The index must stay below the list's size, since operator[] does not check it.
std::string AdmobAdsMediation::RewardedAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    if (config.IsTestMode) return config.AdmobRewardVideoIdTest;
    const auto& waterfall = config.AndroidAdmobRewardedIdWaterFall;
    if (!waterfall.empty()) return waterfall[static_cast<size_t>(_indexRewardAdsPosition)];
    return config.AndroidAdmobRewardedId;
}

std::string AdmobAdsMediation::RewardedInterstitialAdUnitId() const {
    return SDKAdsConfigLoader::AdsConfigs().AndroidAdmobRewardedInterstitialId;
}

// The logger is not owned: it must outlive the adapter's events or be reset to null. One atomic
// read serves both the test and the call, because paid events may come on the client's thread
// while the logger is being changed.
void AdmobAdsMediation::PaidEvent(const AdValue& value, const char* format) {
    if (ILogImpression* logger = logImpression_.load()) logger->OnImpression(value, format);
}
