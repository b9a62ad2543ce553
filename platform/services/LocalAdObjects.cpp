/*
 * Holds the state of the local ads: full-screen ads, banner views, native ads and their loader.
 * Each object guards its flags and callbacks with its own mutex and passes loads, shows and
 * impressions to LocalAds through a weak pointer, handing over a shared pointer to itself.
 * LocalAds later reports back by taking a copy of the callbacks and running it outside the
 * object's lock. LocalAds may call into a full-screen ad while holding its own mutex, so these
 * objects must not call the client while holding theirs.
 */
#include "platform/services/LocalAdObjects.h"

#include <utility>

#include "platform/services/LocalAds.h"

namespace platform {

// ---------------------------------------------------------------------------- full screen

LocalFullScreenAd::LocalFullScreenAd(std::weak_ptr<LocalAds> client, AdFormat format,
                                     std::string unitId, std::string response)
    : client_(std::move(client)),
      format_(format),
      unitId_(std::move(unitId)),
      response_(std::move(response)) {}

// The answer can be out of date at once if another thread uses or destroys the ad; TryUse is the
// call that decides.
bool LocalFullScreenAd::CanShowAd() const {
    std::lock_guard lock(mutex_);
    return !used_ && !destroyed_;
}

// With the client gone this does nothing, and neither the reward nor a handler runs. No lock is
// held here, because ShowAd comes back into CanShowAd and TryUse, which take it.
void LocalFullScreenAd::DoShow(std::function<void(AdReward)> onReward, std::string_view placement) {
    if (auto client = client_.lock())
        client->ShowAd(shared_from_this(), std::move(onReward), std::string(placement));
}

void LocalFullScreenAd::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    // Dropping the callbacks silences deliveries that are already queued, since those fetch the
    // handlers when they run. It also releases whatever the callbacks captured.
    handlers_ = {};
}

// Test and set happen under one lock, so of two competing callers one gets true. Nothing resets
// the flag: an ad can be used once.
bool LocalFullScreenAd::TryUse() {
    std::lock_guard lock(mutex_);
    if (used_ || destroyed_) return false;
    used_ = true;
    return true;
}

// Returns a copy, so the caller can run a callback without the mutex held and that callback may
// call back into this ad.
LocalFullScreenAd::Handlers LocalFullScreenAd::handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

void LocalFullScreenAd::SetOnPaid(std::function<void(AdValue)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.paid = std::move(fn);
}
void LocalFullScreenAd::SetOnOpened(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    handlers_.opened = std::move(fn);
}
void LocalFullScreenAd::SetOnClosed(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    handlers_.closed = std::move(fn);
}
void LocalFullScreenAd::SetOnFailedToShow(std::function<void(AdError)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.failedToShow = std::move(fn);
}
void LocalFullScreenAd::SetOnImpression(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    handlers_.impression = std::move(fn);
}
void LocalFullScreenAd::SetOnClicked(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    handlers_.clicked = std::move(fn);
}

// ---------------------------------------------------------------------------- banner

LocalBannerView::LocalBannerView(std::weak_ptr<LocalAds> client, std::string unitId, AdSize size,
                                 AdPosition position, float density)
    : client_(std::move(client)),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position),
      density_(density) {}

// The format follows from the size alone, so a medium rectangle has its own load script and paid
// value in the client.
AdFormat LocalBannerView::format() const {
    return size_ == AdSize::MediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
}

void LocalBannerView::Load(AdRequest request) {
    if (IsDestroyed()) return;
    if (auto client = client_.lock()) client->LoadBanner(shared_from_this(), std::move(request));
}

void LocalBannerView::Show() {
    // Hiding is kept apart from loading: a view hidden before its ad arrives stays hidden after
    // Loaded, until Show is called.
    std::lock_guard lock(mutex_);
    hidden_ = false;
}

void LocalBannerView::Hide() {
    std::lock_guard lock(mutex_);
    hidden_ = true;
}

void LocalBannerView::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    handlers_ = {};
}

bool LocalBannerView::IsDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

std::string LocalBannerView::ResponseInfo() const {
    std::lock_guard lock(mutex_);
    return response_;
}

// The destroyed check and the update share one lock, so a view destroyed while its load was
// pending does not become loaded.
bool LocalBannerView::Loaded(std::string response) {
    std::lock_guard lock(mutex_);
    if (destroyed_) return false;
    loaded_ = true;
    response_ = std::move(response);
    return true;
}

bool LocalBannerView::visible() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !hidden_ && !destroyed_;
}

LocalBannerView::Handlers LocalBannerView::handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

void LocalBannerView::SetOnLoaded(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    handlers_.loaded = std::move(fn);
}
void LocalBannerView::SetOnLoadFailed(std::function<void(AdError)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.loadFailed = std::move(fn);
}
void LocalBannerView::SetOnPaid(std::function<void(AdValue)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.paid = std::move(fn);
}

// ---------------------------------------------------------------------------- native

LocalNativeAd::LocalNativeAd(std::weak_ptr<LocalAds> client, NativeAdContent content)
    : client_(std::move(client)), content_(std::move(content)) {}

// Tells whether the ad has the asset being registered. A null object or an asset missing from the
// content gives false and does not count towards the impression.
bool LocalNativeAd::Register(NativeAsset asset, GameObject* object) {
    if (!object) return false;
    bool has = true;
    switch (asset) {
        case NativeAsset::Headline:
            has = !content_.headline.empty();
            break;
        case NativeAsset::Body:
            has = !content_.body.empty();
            break;
        case NativeAsset::CallToAction:
            has = !content_.callToAction.empty();
            break;
        case NativeAsset::Icon:
            has = content_.icon.has_value();
            break;
        case NativeAsset::AdChoicesLogo:
            has = content_.adChoicesLogo.has_value();
            break;
    }
    if (has) Registered();
    return has;
}

int LocalNativeAd::RegisterImages(const std::vector<GameObject*>& objects) {
    int count = 0;
    // Objects and images pair up by index, and a null object leaves its image unregistered without
    // shifting the rest. Three objects with the second null, against two images, give 1.
    for (size_t i = 0; i < objects.size() && i < content_.images.size(); ++i)
        if (objects[i]) ++count;
    if (count) Registered();
    return count;
}

// The first successful registration of an asset or image makes the impression; later ones return
// early, as does a destroyed ad.
void LocalNativeAd::Registered() {
    {
        std::lock_guard lock(mutex_);
        if (impression_ || destroyed_) return;
        impression_ = true;
    }
    // The inner block has released the mutex by now, so the client is called unlocked.
    if (auto client = client_.lock()) client->NativeImpression(shared_from_this());
}

void LocalNativeAd::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    // An impression already queued finds no callback after this and reports nothing.
    paid_ = nullptr;
}

void LocalNativeAd::SetOnPaid(std::function<void(AdValue)> fn) {
    std::lock_guard lock(mutex_);
    paid_ = std::move(fn);
}

std::function<void(AdValue)> LocalNativeAd::paidHandler() const {
    std::lock_guard lock(mutex_);
    return paid_;
}

LocalNativeAdLoader::LocalNativeAdLoader(std::weak_ptr<LocalAds> client, std::string unitId)
    : client_(std::move(client)), unitId_(std::move(unitId)) {}

// The loader keeps no record of pending loads, so each call is a request of its own and is
// answered separately.
void LocalNativeAdLoader::Load(AdRequest request) {
    if (auto client = client_.lock()) client->LoadNative(shared_from_this(), std::move(request));
}

void LocalNativeAdLoader::SetOnLoaded(std::function<void(std::shared_ptr<NativeAd>)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.loaded = std::move(fn);
}

void LocalNativeAdLoader::SetOnFailed(std::function<void(AdError)> fn) {
    std::lock_guard lock(mutex_);
    handlers_.failed = std::move(fn);
}

// The client calls this when an answer is due, so callbacks set after Load but before the answer
// still receive it.
LocalNativeAdLoader::Handlers LocalNativeAdLoader::handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

}  // namespace platform
