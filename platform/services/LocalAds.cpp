/*
 * Simulates an ad network in the process: it answers loads, runs shows on a timer and reports paid
 * values without real ads. Next picks each load's outcome, and the runtime's After delays the
 * answer, which then reaches the callbacks through Deliver. Load, ShowAd, LoadBanner and
 * LoadNative first move themselves to the main thread. At most one full-screen ad shows at a time;
 * it is held in showing_ from ShowAd until End. The mutex guards scripts, settings and counters,
 * and is released before callbacks run.
 */
#include "platform/services/LocalAds.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/LocalAdObjects.h"

namespace platform {

namespace {

// The enumerator's number is the slot in the per-format arrays, so a new format needs those arrays
// to be large enough for its value.
size_t Index(AdFormat format) {
    return static_cast<size_t>(format);
}

// Load accepts these formats; the others go through LoadBanner and LoadNative.
bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::RewardedInterstitial || format == AdFormat::AppOpen;
}

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

LocalAds::LocalAds(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                   AdFillMode fill)
    : runtime_(std::move(runtime)), device_(device), fill_(fill) {}

LocalAds::~LocalAds() = default;

void LocalAds::Initialize(std::function<void()> onStarted) {
    double delay;
    {
        std::lock_guard lock(mutex_);
        delay = startDelay_;
    }
    // The flag is set before the callback is delivered, so a callback that asks started() sees
    // true.
    runtime_->After(delay, [this, onStarted = std::move(onStarted)] {
        {
            std::lock_guard lock(mutex_);
            started_ = true;
        }
        if (onStarted) Deliver(onStarted);
    });
}

void LocalAds::SetDeliverOnMainThread(bool mainThread) {
    std::lock_guard lock(mutex_);
    deliverOnMain_ = mainThread;
}

// The flag is copied and the lock released first, so fn may call back into this client. In
// main-thread mode fn runs at once on the calling thread, which therefore has to be the main one
// already.
void LocalAds::Deliver(std::function<void()> fn) {
    bool main;
    {
        std::lock_guard lock(mutex_);
        main = deliverOnMain_;
    }
    if (main)
        fn();
    else
        runtime_->RunOnWorker(std::move(fn));
}

// Decides a load in this order: the format's script, then the network, then the fill mode. With
// one scripted Loaded and the device offline, the first load succeeds and the second fails with a
// network error.
LoadOutcome LocalAds::Next(AdFormat format, const std::string& unitId, const AdRequest& request) {
    std::lock_guard lock(mutex_);
    // Recorded before the outcome is chosen, so loads that fail or get no answer are listed too.
    requests_.push_back({LogSeconds(runtime_->Now()), format, unitId, request});
    auto& script = loadScript_[Index(format)];
    LoadOutcome outcome;
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    } else if (!device_.hasNetwork()) {
        outcome = LoadOutcome::Failed(AdError::kNetworkError);
    } else {
        switch (fill_) {
            case AdFillMode::Fill:
                outcome = LoadOutcome::Loaded();
                break;
            case AdFillMode::NoFill:
                outcome = LoadOutcome::Failed(AdError::kNoFill);
                break;
            case AdFillMode::None:
                outcome = LoadOutcome::NoAnswer();
                break;
        }
    }
    // Counts scripted silence as well as that of the None fill mode.
    if (outcome.kind == LoadOutcome::Kind::NoAnswer) ++unanswered_;
    return outcome;
}

void LocalAds::Load(AdFormat format, std::string unitId, AdRequest request, LoadCallback done) {
    if (!runtime_->IsMainThread()) {
        // The captured shared pointer keeps the client alive until the queued call has run.
        return runtime_->OnMain([self = shared_from_this(), format, unitId = std::move(unitId),
                                 request = std::move(request), done = std::move(done)]() mutable {
            self->Load(format, std::move(unitId), std::move(request), std::move(done));
        });
    }
    // A format that is not full screen is refused before Next, so it leaves no request record and
    // uses up no script entry.
    if (!IsFullScreen(format)) {
        return runtime_->After(0, [this, done = std::move(done)] {
            if (done)
                Deliver([done] { done(nullptr, AdError::FromCode(AdError::kInvalidRequest)); });
        });
    }
    // The outcome is fixed now, not when the delay ends; changing the fill mode or losing the
    // network meanwhile does not alter this load.
    LoadOutcome outcome = Next(format, unitId, request);
    // The callback is dropped here and will not run.
    if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
    double delay;
    {
        std::lock_guard lock(mutex_);
        delay = loadDelay_;
    }
    runtime_->After(delay, [this, format, outcome, unitId = std::move(unitId),
                            done = std::move(done)] {
        if (outcome.kind == LoadOutcome::Kind::Failed) {
            if (done) Deliver([done, outcome] { done(nullptr, AdError::FromCode(outcome.code)); });
            return;
        }
        std::string response;
        {
            std::lock_guard lock(mutex_);
            // Banners draw from the same counter, so response names do not repeat between the two.
            response = "local-" + std::to_string(nextResponse_++);
        }
        auto ad = std::make_shared<LocalFullScreenAd>(weak_from_this(), format, unitId, response);
        if (done) Deliver([done, ad] { done(ad, std::nullopt); });
    });
}

// Claims the ad and the single show slot, or picks an error, in one locked step, then schedules
// the callbacks. Nothing is reported from inside the call itself when it runs on the main thread;
// both results go through After.
void LocalAds::ShowAd(const std::shared_ptr<LocalFullScreenAd>& ad,
                      std::function<void(AdReward)> onReward, std::string placement) {
    if (!runtime_->IsMainThread()) {
        return runtime_->OnMain([self = shared_from_this(), ad, onReward = std::move(onReward),
                                 placement = std::move(placement)]() mutable {
            self->ShowAd(ad, std::move(onReward), std::move(placement));
        });
    }
    const AdFormat format = ad->format();
    std::optional<AdError> failure;
    std::uint64_t id = 0;
    double duration = 0;
    {
        // Held from the checks until showing_ is set. The ad's own mutex is taken inside it, which
        // fixes the lock order as client first, then ad.
        std::lock_guard lock(mutex_);
        if (!ad->CanShowAd()) {
            failure = AdError::FromCode(AdError::kAdAlreadyUsed);
        } else if (showing_) {
            // This also applies between CloseAdEarly and the End it queues, as the slot is still
            // taken then.
            failure = AdError::FromCode(AdError::kAnotherAdShowing);
        } else if (!ad->TryUse()) {
            // Destroy takes just the ad's mutex, so another thread can get in after CanShowAd;
            // this second test catches that.
            failure = AdError::FromCode(AdError::kAdAlreadyUsed);
        } else {
            ShowOutcome outcome;
            if (auto& script = showScript_[Index(format)]; !script.empty()) {
                outcome = script.front();
                script.pop_front();
            }
            // The ad is already marked as used here, so a scripted failure still spends it.
            if (outcome.kind == ShowOutcome::Kind::FailToShow) {
                failure = AdError::FromCode(outcome.code);
            } else {
                const bool early = outcome.kind == ShowOutcome::Kind::CloseEarly;
                id = nextShowId_++;
                // An early close replaces the duration and drops the reward. With closeEarlyAfter_
                // at 2 and a show duration of 30, the ad ends after 2 seconds and pays no reward.
                duration = early ? closeEarlyAfter_ : showDuration_[Index(format)];
                showing_ = ActiveShow{ad, early ? nullptr : std::move(onReward),
                                      std::move(placement), runtime_->Now() + duration, id};
            }
        }
    }
    if (failure) {
        return runtime_->After(0, [this, ad, error = *failure] {
            Deliver([ad, error] {
                // Handlers are fetched at delivery, so one set after the show call still counts
                // and one cleared by Destroy does not run.
                if (auto fn = ad->handlers().failedToShow) fn(error);
            });
        });
    }
    // Paid locks mutex_ itself, so it has to come after the block above has released it.
    const AdValue value{Paid(format)};
    runtime_->After(0, [this, ad, value] {
        // One delivered function keeps the order opened, impression, paid even on a worker. The
        // handlers are fetched anew before each step, so destroying the ad in one silences those
        // that follow.
        Deliver([ad, value] {
            if (auto fn = ad->handlers().opened) fn();
            if (auto fn = ad->handlers().impression) fn();
            if (auto fn = ad->handlers().paid) fn(value);
        });
    });
    runtime_->After(duration, [this, id] { End(id, true); });
}

// Ends the show with this id, whether its timer or CloseAdEarly asked. If show 7 was closed early
// and show 8 is up when the timer of 7 fires, the ids differ and 8 goes on. The first End for an
// id clears the slot, so closed is delivered once per show.
void LocalAds::End(std::uint64_t id, bool rewarded) {
    std::optional<ActiveShow> ended;
    {
        std::lock_guard lock(mutex_);
        if (!showing_ || showing_->id != id) return;
        ended = std::move(showing_);
        // Moving out of an optional leaves it engaged, so without the reset the slot would still
        // look taken.
        showing_.reset();
    }
    auto ad = ended->ad;
    std::function<void(AdReward)> onReward;
    if (rewarded && IsRewarded(ad->format())) onReward = std::move(ended->onReward);
    // The reward comes before closed, so a closed handler can already rely on it. It is not one of
    // the ad's handlers, so destroying the ad during the show does not cancel it.
    Deliver([ad, onReward] {
        if (onReward) onReward(AdReward{});
        if (auto fn = ad->handlers().closed) fn();
    });
}

// True means that a close was queued, not that it has finished. The user's reward is lost, because
// End is called with rewarded false.
bool LocalAds::CloseAdEarly() {
    std::uint64_t id;
    {
        std::lock_guard lock(mutex_);
        if (!showing_) return false;
        id = showing_->id;
        // Makes Showing report no time left while the queued End is pending.
        showing_->end = runtime_->Now();
    }
    runtime_->After(0, [this, id] { End(id, false); });
    return true;
}

std::int64_t LocalAds::Paid(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return paidMicros_[Index(format)];
}

// ---------------------------------------------------------------------------- banners

std::shared_ptr<BannerView> LocalAds::CreateBanner(std::string unitId, AdSize size,
                                                   AdPosition position) {
    auto view = std::make_shared<LocalBannerView>(weak_from_this(), std::move(unitId), size,
                                                  position, kDensity);
    std::lock_guard lock(mutex_);
    // The list holds weak pointers, so views die with their owners; their dead entries are swept
    // out at each creation.
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    banners_.push_back(view);
    return view;
}

// Same course as Load, but it reports to the view's handlers instead of to a callback passed in.
void LocalAds::LoadBanner(const std::shared_ptr<LocalBannerView>& view, AdRequest request) {
    if (!runtime_->IsMainThread()) {
        return runtime_->OnMain([self = shared_from_this(), view, request = std::move(request)] {
            self->LoadBanner(view, request);
        });
    }
    LoadOutcome outcome = Next(view->format(), view->unitId(), request);
    if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
    double delay;
    {
        std::lock_guard lock(mutex_);
        delay = loadDelay_;
    }
    runtime_->After(delay, [this, view, outcome] {
        // A view destroyed during the delay hears neither success nor failure.
        if (view->IsDestroyed()) return;
        if (outcome.kind == LoadOutcome::Kind::Failed) {
            return Deliver([view, error = AdError::FromCode(outcome.code)] {
                if (auto fn = view->handlers().loadFailed) fn(error);
            });
        }
        std::string response;
        {
            std::lock_guard lock(mutex_);
            response = "local-" + std::to_string(nextResponse_++);
        }
        // Destroy may still come from another thread after the check above; Loaded tests again
        // under the view's lock.
        if (!view->Loaded(response)) return;
        const AdValue value{Paid(view->format())};
        Deliver([view, value] {
            if (auto fn = view->handlers().loaded) fn();
            if (auto fn = view->handlers().paid) fn(value);
        });
    });
}

AdSize LocalAds::FullWidthAdaptiveBannerSize() const {
    // Screen pixels become density-independent units, with the fraction cut off: 1080 pixels at a
    // density of 2.625 are 411.43, so 411.
    return AdSize::AnchoredAdaptive(
        static_cast<int>(static_cast<float>(runtime_->engine().screenWidth()) / kDensity));
}

// ---------------------------------------------------------------------------- native

std::shared_ptr<NativeAdLoader> LocalAds::CreateNativeLoader(std::string unitId) {
    return std::make_shared<LocalNativeAdLoader>(weak_from_this(), std::move(unitId));
}

void LocalAds::LoadNative(const std::shared_ptr<LocalNativeAdLoader>& loader, AdRequest request) {
    if (!runtime_->IsMainThread()) {
        return runtime_->OnMain([self = shared_from_this(), loader, request = std::move(request)] {
            self->LoadNative(loader, request);
        });
    }
    // No network and scripts apply here as for the other formats, under the Native slot.
    LoadOutcome outcome = Next(AdFormat::Native, loader->unitId(), request);
    if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
    double delay;
    {
        std::lock_guard lock(mutex_);
        delay = loadDelay_;
    }
    runtime_->After(delay, [this, loader, outcome] {
        if (outcome.kind == LoadOutcome::Kind::Failed) {
            return Deliver([loader, error = AdError::FromCode(outcome.code)] {
                if (auto fn = loader->handlers().failed) fn(error);
            });
        }
        NativeAdContent content;
        {
            std::lock_guard lock(mutex_);
            // Copied when the answer is due, so content set during the delay is what the ad
            // carries. Later changes do not reach ads already made.
            content = nativeContent_;
        }
        auto ad = std::make_shared<LocalNativeAd>(weak_from_this(), std::move(content));
        Deliver([loader, ad] {
            if (auto fn = loader->handlers().loaded) fn(ad);
        });
    });
}

// LocalNativeAd calls this at most once per ad. The paid value is read now, while the callback is
// looked up at delivery.
void LocalAds::NativeImpression(const std::shared_ptr<LocalNativeAd>& ad) {
    const AdValue value{Paid(AdFormat::Native)};
    runtime_->After(0, [this, ad, value] {
        Deliver([ad, value] {
            if (auto fn = ad->paidHandler()) fn(value);
        });
    });
}

// ---------------------------------------------------------------------------- controls

void LocalAds::SetFillMode(AdFillMode mode) {
    std::lock_guard lock(mutex_);
    // Affects later loads, and of those the ones that find an empty script and a working network.
    fill_ = mode;
}

AdFillMode LocalAds::fillMode() const {
    std::lock_guard lock(mutex_);
    return fill_;
}

void LocalAds::ScriptLoad(AdFormat format, LoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    // Entries are used first in, first out, one per load of that format; once they run out, the
    // network and fill mode decide again.
    loadScript_[Index(format)].push_back(outcome);
}

void LocalAds::ScriptShow(AdFormat format, ShowOutcome outcome) {
    std::lock_guard lock(mutex_);
    showScript_[Index(format)].push_back(outcome);
}

void LocalAds::SetLoadDelay(double seconds) {
    std::lock_guard lock(mutex_);
    // Loads already waiting keep the delay they started with.
    loadDelay_ = seconds;
}

void LocalAds::SetShowDuration(AdFormat format, double seconds) {
    std::lock_guard lock(mutex_);
    // Read when a show starts, so an ad already on screen keeps its end time.
    showDuration_[Index(format)] = seconds;
}

void LocalAds::SetCloseEarlyAfter(double seconds) {
    std::lock_guard lock(mutex_);
    closeEarlyAfter_ = seconds;
}

void LocalAds::SetPaidValue(AdFormat format, std::int64_t micros) {
    std::lock_guard lock(mutex_);
    paidMicros_[Index(format)] = micros;
}

void LocalAds::SetNativeContent(NativeAdContent content) {
    std::lock_guard lock(mutex_);
    nativeContent_ = std::move(content);
}

bool LocalAds::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool LocalAds::deliverOnMainThread() const {
    std::lock_guard lock(mutex_);
    return deliverOnMain_;
}

std::optional<ShownAd> LocalAds::Showing() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    return ShownAd{showing_->ad->format(), showing_->ad->unitId(), showing_->placement,
                   std::max(0.0, showing_->end - runtime_->Now())};
}

std::vector<ShownBanner> LocalAds::VisibleBanners() const {
    // Strong pointers are collected under the lock and the views are asked after it is released,
    // so no view's mutex is taken inside this one. The result follows creation order.
    std::vector<std::shared_ptr<LocalBannerView>> views;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : banners_)
            if (auto view = weak.lock()) views.push_back(std::move(view));
    }
    std::vector<ShownBanner> out;
    for (const auto& view : views)
        if (view->visible())
            out.push_back({view->format(), view->unitId(), view->position(), view->size()});
    return out;
}

std::vector<AdRequestRecord> LocalAds::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LocalAds::unansweredLoads() const {
    std::lock_guard lock(mutex_);
    // A running total: an entry is added for each unanswered load and none is taken away.
    return unanswered_;
}

}  // namespace platform
