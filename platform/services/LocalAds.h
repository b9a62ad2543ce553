#pragma once

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdClient.h"
#include "platform/services/DeviceStatus.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

class LocalFullScreenAd;
class LocalBannerView;
class LocalNativeAdLoader;
class LocalNativeAd;

// A scripted answer to one load.
struct LoadOutcome {
    enum class Kind { Loaded, Failed, NoAnswer };
    Kind kind = Kind::Loaded;
    int code = AdError::kNoFill;

    static LoadOutcome Loaded() { return {Kind::Loaded, 0}; }
    static LoadOutcome Failed(int code) { return {Kind::Failed, code}; }
    static LoadOutcome NoAnswer() { return {Kind::NoAnswer, 0}; }
};

// A scripted answer to one show: watched to the end (the reward is earned), closed early by
// the viewer (no reward), or not shown at all.
struct ShowOutcome {
    enum class Kind { Watch, CloseEarly, FailToShow };
    Kind kind = Kind::Watch;
    int code = AdError::kInternalError;

    static ShowOutcome Watch() { return {Kind::Watch, 0}; }
    static ShowOutcome CloseEarly() { return {Kind::CloseEarly, 0}; }
    static ShowOutcome FailToShow(int code = AdError::kInternalError) {
        return {Kind::FailToShow, code};
    }
};

// The full-screen ad on the screen.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string placement;
    double secondsLeft = 0;
};

// A banner or medium rectangle on the screen.
struct ShownBanner {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdPosition position = AdPosition::Bottom;
    AdSize size;
};

// One request the client received.
struct AdRequestRecord {
    double t = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    AdRequest request;
};

// The local advertising network. Each load answers after a short simulated time (1 s) as the
// next scripted outcome of its format says, else, without network, with a network error
// (code 2), else as the fill mode says: an ad, "no fill" (code 3) or no answer. A shown ad
// opens in the next frame (opened, impression, paid), lasts a few simulated seconds
// (interstitial 5, rewarded 10, rewarded interstitial 10, app-open 4), then earns its reward
// and closes. Every answer is delivered in the frame's input phase, on the main thread or on
// the client's worker thread (the default) as SetDeliverOnMainThread says; the main thread
// waits for the worker, so runs stay reproducible.
class LocalAds : public AdClient, public std::enable_shared_from_this<LocalAds> {
public:
    LocalAds(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device, AdFillMode fill);
    ~LocalAds() override;

    void Initialize(std::function<void()> onStarted) override;
    void SetDeliverOnMainThread(bool mainThread) override;
    void Load(AdFormat format, std::string unitId, AdRequest request, LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(std::string unitId) override;
    AdSize FullWidthAdaptiveBannerSize() const override;

    // Test controls and the front end. Main thread.
    void SetFillMode(AdFillMode mode);
    AdFillMode fillMode() const;
    // Outcomes used, in order, by the next loads or shows of a format before the fill mode.
    void ScriptLoad(AdFormat format, LoadOutcome outcome);
    void ScriptShow(AdFormat format, ShowOutcome outcome);
    void SetLoadDelay(double seconds);
    void SetShowDuration(AdFormat format, double seconds);
    // Seconds after which a CloseEarly outcome closes the ad (1 by default).
    void SetCloseEarlyAfter(double seconds);
    void SetPaidValue(AdFormat format, std::int64_t micros);
    void SetNativeContent(NativeAdContent content);
    // The viewer closes the full-screen ad now, before its reward; false when none is shown.
    bool CloseAdEarly();

    bool started() const;
    bool deliverOnMainThread() const;
    std::optional<ShownAd> Showing() const;
    std::vector<ShownBanner> VisibleBanners() const;
    std::vector<AdRequestRecord> Requests() const;
    // Loads that will never answer.
    int unansweredLoads() const;

    // For the ad objects.
    void ShowAd(const std::shared_ptr<LocalFullScreenAd>& ad,
                std::function<void(AdReward)> onReward, std::string placement);
    void LoadBanner(const std::shared_ptr<LocalBannerView>& view, AdRequest request);
    void LoadNative(const std::shared_ptr<LocalNativeAdLoader>& loader, AdRequest request);
    void NativeImpression(const std::shared_ptr<LocalNativeAd>& ad);
    float density() const { return kDensity; }

private:
    static constexpr float kDensity = 3.0f;
    struct ActiveShow {
        std::shared_ptr<LocalFullScreenAd> ad;
        std::function<void(AdReward)> onReward;
        std::string placement;
        double end = 0;
        std::uint64_t id = 0;
    };

    // Records the request and picks its outcome.
    LoadOutcome Next(AdFormat format, const std::string& unitId, const AdRequest& request);
    void Deliver(std::function<void()> fn);
    void End(std::uint64_t id, bool rewarded);
    std::int64_t Paid(AdFormat format) const;

    std::shared_ptr<ServiceRuntime> runtime_;
    const DeviceStatus& device_;

    mutable std::mutex mutex_;
    AdFillMode fill_;
    bool deliverOnMain_ = false;
    bool started_ = false;
    double loadDelay_ = 1.0;
    double startDelay_ = 0.2;
    double closeEarlyAfter_ = 1.0;
    std::array<double, kAdFormatCount> showDuration_{5, 10, 10, 4, 0, 0, 0};
    std::array<std::int64_t, kAdFormatCount> paidMicros_{4500, 9000, 7000, 1500, 300, 600, 800};
    std::array<std::deque<LoadOutcome>, kAdFormatCount> loadScript_;
    std::array<std::deque<ShowOutcome>, kAdFormatCount> showScript_;
    std::vector<AdRequestRecord> requests_;
    int unanswered_ = 0;
    std::optional<ActiveShow> showing_;
    std::uint64_t nextShowId_ = 1;
    int nextResponse_ = 1;
    std::vector<std::weak_ptr<LocalBannerView>> banners_;
    NativeAdContent nativeContent_;
};

}  // namespace platform
