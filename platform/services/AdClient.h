#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

enum class AdFormat {
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    AppOpen,
    Banner,
    MediumRectangle,
    Native,
};
inline constexpr int kAdFormatCount = 7;

// "interstitial", "rewarded", "rewarded_interstitial", "app_open", "banner", "mrec", "native"
const char* ToString(AdFormat format);

// How the local network answers loads: every load fills, every load fails with "no fill",
// or no load ever answers (the program's --ads fill|nofill|none).
enum class AdFillMode { Fill, NoFill, None };
const char* ToString(AdFillMode mode);
bool ParseAdFillMode(std::string_view text, AdFillMode& out);

struct AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAdAlreadyUsed = 4;
    static constexpr int kAnotherAdShowing = 5;

    int code = kInternalError;
    std::string message;

    static AdError FromCode(int code);  // with the client's message for that code
    // "Code: 3, Message: No fill."
    std::string ToString() const;
    friend bool operator==(const AdError&, const AdError&) = default;
};

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

// A paid event: revenue in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    AdValuePrecision precision = AdValuePrecision::Precise;
};

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

enum class AdPosition { Top, Bottom };
const char* ToString(AdPosition position);

// A size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    static AdSize MediumRectangle() { return {300, 250}; }
    // The anchored adaptive banner of a width: 15% of the width, within 50 to 90.
    static AdSize AnchoredAdaptive(int width);
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// Callbacks of the ad objects run on the main thread or on the client's worker thread, as set
// with AdClient::SetDeliverOnMainThread. Setting a callback to empty removes it. Object
// operations are safe from any thread.

// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad. It can be shown
// once; a shown ad ends with exactly one of closed or failed-to-show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual std::string ResponseInfo() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // `placement` only names where the game shows it (the front end shows it).
    void Show(std::string_view placement = {}) { DoShow({}, placement); }
    // For the rewarded formats: onReward runs when the reward is earned, before closed.
    void Show(std::function<void(AdReward)> onReward, std::string_view placement = {}) {
        DoShow(std::move(onReward), placement);
    }
    virtual void Destroy() = 0;

    virtual void SetOnPaid(std::function<void(AdValue)> fn) = 0;
    virtual void SetOnOpened(std::function<void()> fn) = 0;
    virtual void SetOnClosed(std::function<void()> fn) = 0;
    virtual void SetOnFailedToShow(std::function<void(AdError)> fn) = 0;
    virtual void SetOnImpression(std::function<void()> fn) = 0;
    virtual void SetOnClicked(std::function<void()> fn) = 0;

protected:
    virtual void DoShow(std::function<void(AdReward)> onReward, std::string_view placement) = 0;
};

// A banner or medium-rectangle view. It becomes visible by itself when its ad loads, unless
// hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual AdFormat format() const = 0;  // Banner, or MediumRectangle for that size
    virtual const std::string& unitId() const = 0;
    virtual AdPosition position() const = 0;
    virtual AdSize size() const = 0;
    virtual void Load(AdRequest request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::string ResponseInfo() const = 0;
    virtual float HeightInPixels() const = 0;
    virtual float WidthInPixels() const = 0;

    virtual void SetOnLoaded(std::function<void()> fn) = 0;
    virtual void SetOnLoadFailed(std::function<void(AdError)> fn) = 0;
    virtual void SetOnPaid(std::function<void(AdValue)> fn) = 0;
};

// A picture of a native ad: a placeholder name and its size in pixels.
struct NativeImage {
    std::string name;
    int width = 0;
    int height = 0;
    friend bool operator==(const NativeImage&, const NativeImage&) = default;
};

enum class NativeAsset { Headline, Body, CallToAction, Icon, AdChoicesLogo };

// The content of a native ad.
struct NativeAdContent {
    std::string headline = "Tallyfold partner";
    std::string body = "A sample native ad of the local network.";
    std::string callToAction = "Open";
    std::optional<NativeImage> icon = NativeImage{"native/icon", 128, 128};
    std::vector<NativeImage> images = {NativeImage{"native/image", 1200, 628}};
    std::optional<NativeImage> adChoicesLogo = NativeImage{"native/adchoices", 40, 40};
};

class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const NativeAdContent& content() const = 0;
    // Registers the scene object that shows an asset; false for a null object or an asset
    // the ad does not have. The first registration counts as the impression (paid event).
    virtual bool Register(NativeAsset asset, GameObject* object) = 0;
    // Registers the objects that show the images; returns how many were registered.
    virtual int RegisterImages(const std::vector<GameObject*>& objects) = 0;
    virtual void Destroy() = 0;
    virtual void SetOnPaid(std::function<void(AdValue)> fn) = 0;
};

class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    virtual const std::string& unitId() const = 0;
    virtual void Load(AdRequest request) = 0;
    virtual void SetOnLoaded(std::function<void(std::shared_ptr<NativeAd>)> fn) = 0;
    virtual void SetOnFailed(std::function<void(AdError)> fn) = 0;
};

// The advertising network client. Calls are safe from any thread.
class AdClient {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdClient() = default;

    // Starts the client; `onStarted` runs once it has started.
    virtual void Initialize(std::function<void()> onStarted) = 0;
    // Where callbacks run: on the main thread, or (the default) on the client's worker thread.
    virtual void SetDeliverOnMainThread(bool mainThread) = 0;
    // Loads a full-screen ad of an interstitial, rewarded, rewarded-interstitial or app-open
    // unit; `done` gets the ad or an error (never both, never neither), or never runs when the
    // network does not answer.
    virtual void Load(AdFormat format, std::string unitId, AdRequest request,
                      LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(std::string unitId) = 0;
    // The anchored adaptive banner size at the full screen width. Main thread.
    virtual AdSize FullWidthAdaptiveBannerSize() const = 0;
};

}  // namespace platform
