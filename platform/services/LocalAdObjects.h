/*
 * Declares the concrete ad objects that LocalAds creates and hands out behind the general ad
 * interfaces. Callers use the interface methods, while the public extras, such as TryUse, Loaded
 * and the handler getters, are there for LocalAds to drive the objects and fetch their callbacks.
 * The objects must be owned by a shared_ptr, because they pass shared_from_this() to the client.
 * Identity fields are const and read without locking; flags and callbacks change under the mutex.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/AdClient.h"

namespace platform {

// A forward declaration is enough here, since the header only holds weak pointers to it; the
// source file includes the full type.
class LocalAds;

// The ad objects of the local network. They keep their own flags and callbacks; what they
// do goes through their client, which they do not keep alive.

class LocalFullScreenAd : public FullScreenAd,
                          public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    // Callbacks of one ad, copied out as a set. An empty function means nobody listens, so each
    // must be tested before it is called.
    struct Handlers {
        std::function<void(AdValue)> paid;
        std::function<void()> opened, closed, impression, clicked;
        std::function<void(AdError)> failedToShow;
    };

    LocalFullScreenAd(std::weak_ptr<LocalAds> client, AdFormat format, std::string unitId,
                      std::string response);

    // These getters take no lock because the fields behind them are const after construction.
    AdFormat format() const override { return format_; }
    const std::string& unitId() const override { return unitId_; }
    std::string ResponseInfo() const override { return response_; }
    bool CanShowAd() const override;
    void Destroy() override;
    void SetOnPaid(std::function<void(AdValue)> fn) override;
    void SetOnOpened(std::function<void()> fn) override;
    void SetOnClosed(std::function<void()> fn) override;
    void SetOnFailedToShow(std::function<void(AdError)> fn) override;
    void SetOnImpression(std::function<void()> fn) override;
    void SetOnClicked(std::function<void()> fn) override;

    // Marks the ad as used; false when it was used or destroyed already.
    bool TryUse();
    // A copy as of now; callbacks set or cleared later are not in it.
    Handlers handlers() const;

protected:
    // The reward callback goes to the client with this one show and is not stored in handlers_, so
    // Destroy does not clear it.
    void DoShow(std::function<void(AdReward)> onReward, std::string_view placement) override;

private:
    // Weak so that an ad still held by the game does not keep the client alive; it has to be
    // locked before each use.
    std::weak_ptr<LocalAds> client_;
    const AdFormat format_;
    const std::string unitId_, response_;
    mutable std::mutex mutex_;
    // Both flags go from false to true and stay there; either one ends CanShowAd.
    bool used_ = false, destroyed_ = false;
    Handlers handlers_;
};

class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(AdError)> loadFailed;
        std::function<void(AdValue)> paid;
    };

    LocalBannerView(std::weak_ptr<LocalAds> client, std::string unitId, AdSize size,
                    AdPosition position, float density);

    AdFormat format() const override;
    const std::string& unitId() const override { return unitId_; }
    AdPosition position() const override { return position_; }
    AdSize size() const override { return size_; }
    void Load(AdRequest request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool IsDestroyed() const override;
    std::string ResponseInfo() const override;
    // The size scaled by density: a height of 50 at density 2 gives 100 pixels. It depends on
    // neither loading nor visibility.
    float HeightInPixels() const override { return static_cast<float>(size_.height) * density_; }
    float WidthInPixels() const override { return static_cast<float>(size_.width) * density_; }
    void SetOnLoaded(std::function<void()> fn) override;
    void SetOnLoadFailed(std::function<void(AdError)> fn) override;
    void SetOnPaid(std::function<void(AdValue)> fn) override;

    // An ad arrived: the view shows it unless hidden. False when the view is destroyed.
    bool Loaded(std::string response);
    // True once an ad has loaded, while the view is neither hidden nor destroyed.
    bool visible() const;
    Handlers handlers() const;

private:
    std::weak_ptr<LocalAds> client_;
    const std::string unitId_;
    const AdSize size_;
    const AdPosition position_;
    const float density_;
    mutable std::mutex mutex_;
    // Three separate flags, so that Show and Hide work before an ad has arrived and their effect
    // outlasts a load.
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
    std::string response_;
    Handlers handlers_;
};

class LocalNativeAd : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
public:
    LocalNativeAd(std::weak_ptr<LocalAds> client, NativeAdContent content);

    const NativeAdContent& content() const override { return content_; }
    bool Register(NativeAsset asset, GameObject* object) override;
    int RegisterImages(const std::vector<GameObject*>& objects) override;
    void Destroy() override;
    void SetOnPaid(std::function<void(AdValue)> fn) override;

    // Empty when no callback was set or the ad was destroyed.
    std::function<void(AdValue)> paidHandler() const;

private:
    // Called after a successful registration; reports the impression to the client at most once.
    void Registered();

    std::weak_ptr<LocalAds> client_;
    // Const, so content() can return a reference and the Register methods can read it without the
    // mutex.
    const NativeAdContent content_;
    mutable std::mutex mutex_;
    bool impression_ = false, destroyed_ = false;
    std::function<void(AdValue)> paid_;
};

class LocalNativeAdLoader : public NativeAdLoader,
                            public std::enable_shared_from_this<LocalNativeAdLoader> {
public:
    struct Handlers {
        // Receives shared ownership of the new ad. The loader keeps no reference, so the ad lives
        // on only if the callback or someone else holds it.
        std::function<void(std::shared_ptr<NativeAd>)> loaded;
        std::function<void(AdError)> failed;
    };

    LocalNativeAdLoader(std::weak_ptr<LocalAds> client, std::string unitId);

    const std::string& unitId() const override { return unitId_; }
    void Load(AdRequest request) override;
    void SetOnLoaded(std::function<void(std::shared_ptr<NativeAd>)> fn) override;
    void SetOnFailed(std::function<void(AdError)> fn) override;

    Handlers handlers() const;

private:
    std::weak_ptr<LocalAds> client_;
    const std::string unitId_;
    mutable std::mutex mutex_;
    Handlers handlers_;
};

}  // namespace platform
