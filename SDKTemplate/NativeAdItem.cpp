/*
 * Requests a native ad and writes its content into the widget's labels and pictures. Enabling the
 * widget checks no-ads, and unless that is owned it creates a loader, sets its handlers and starts
 * the load. Results come back through OnMain to the two Handle methods, which run on the main
 * thread. Each filled object is also registered with the ad under its asset kind.
 */
#include "SDKTemplate/NativeAdItem.h"

#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "framework/common/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/world/PictureLibrary.h"
#include "services/GameGlobalManager.h"

using platform::Debug;
using platform::NativeAsset;

namespace {

// The loader's notifications may come from the ad client's thread: they reach the widget on
// the main thread, and not at all once it is gone.
void OnMain(platform::Ref<NativeAdItem> item, std::function<void(NativeAdItem&)> fn) {
    // The reference is resolved when the call runs, not when it is queued, so a widget destroyed
    // in between is skipped.
    auto run = [item, fn = std::move(fn)] {
        if (NativeAdItem* alive = item.get()) fn(*alive);
    };
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (!engine) return;
    if (engine->IsMainThread())
        run();
    else
        engine->Post(std::move(run));
}

}  // namespace

void NativeAdItem::OnEnable() {
    // Listening starts before the check because the check may deactivate the object, and the
    // matching OnDisable is what stops the listener.
    noAds_.Listen([this](bool) { OnCheckBoughtNoAds(); });
    OnCheckBoughtNoAds();
}

void NativeAdItem::OnDisable() {
    noAds_.Stop();
}

void NativeAdItem::OnDestroy() {
    if (!adLoader) return;
    // The handlers are detached before the reference is dropped, so a load still in flight finds
    // none even if the loader is held elsewhere.
    adLoader->SetOnLoaded({});
    adLoader->SetOnFailed({});
    adLoader.reset();
}

std::string NativeAdItem::NativeAdUnitId() const {
    const AdsConfig& config = SDKAdsConfigLoader::AdsConfigs();
    return config.IsTestMode ? config.AdmobNativeAdsIdTest : id;
}

void NativeAdItem::OnCheckBoughtNoAds() {
    // This also runs when the flag changes while the widget is on screen, so buying no-ads hides a
    // shown ad. Nothing in this class activates the object again.
    if (GameGlobalManager::isNoAds()) {
        gameObject().SetActive(false);
        return;
    }
    RequestNativeAd();
}

void NativeAdItem::RequestNativeAd() {
    adLoader = platform::Services::Ads().CreateNativeLoader(NativeAdUnitId());
    platform::Ref<NativeAdItem> self = this;
    // Both handlers are in place before LoadAds, so even a result delivered during the call to
    // Load is not lost.
    adLoader->SetOnLoaded([self](std::shared_ptr<platform::NativeAd> ad) {
        OnMain(self, [ad](NativeAdItem& item) { item.HandleNativeAdLoaded(ad); });
    });
    adLoader->SetOnFailed([self](platform::AdError error) {
        OnMain(self, [error](NativeAdItem& item) { item.HandleAdFailedToLoad(error); });
    });
    LoadAds();
}

void NativeAdItem::LoadAds() {
    // Does nothing until RequestNativeAd has made a loader.
    if (adLoader) adLoader->Load(platform::AdRequest{});
}

void NativeAdItem::HandleAdFailedToLoad(const platform::AdError& error) {
    // A failure is only logged. The next request comes when the widget is enabled again or the
    // no-ads listener fires.
    Debug::Log("Native ad failed to load: " + error.message);
}

std::string NativeAdItem::ShownHeadline(const std::string& headline) {
    // Counting characters instead of bytes keeps the cut from splitting a multi-byte character. A
    // headline of 30 characters is returned as it is; one of 31 becomes its first 30 plus three
    // dots.
    if (framework::Utf8::Length(headline) <= kHeadlineLength) return headline;
    return std::string(framework::Utf8::Prefix(headline, kHeadlineLength)) + "...";
}

platform::Texture2D* NativeAdItem::Picture(const platform::NativeImage& image) {
    // Textures are kept by picture name and reused while the size matches. A picture that returns
    // under the same name at 128x128 after 64x64 gets a new texture, which replaces the kept one.
    platform::Ref<platform::Texture2D>& kept = pictures_[image.name];
    platform::Texture2D* texture = kept.get();
    if (!texture || texture->width() != image.width || texture->height() != image.height) {
        texture = platform::Texture2D::Create(image.width, image.height, image.name);
        // The ad brings its picture's name and size only: show the placeholder of that name.
        texture->SetPixels32(
            platform::PictureLibrary::MakePlaceholder(image.name, image.width, image.height)
                ->GetPixels32());
        texture->Apply();
        kept = texture;
    }
    return texture;
}

void NativeAdItem::HandleNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad) {
    Debug::Log("Native ad loaded.");
    // Held in a member so the ad outlives this call. A null ad drops the previous one but leaves
    // the labels and pictures as they were.
    nativeAd = std::move(ad);
    if (!nativeAd) return;
    const platform::NativeAdContent& content = nativeAd->content();

    if (platform::Text* label = adButtonText.get()) {
        label->SetText(content.callToAction);
        if (!nativeAd->Register(NativeAsset::CallToAction, &label->gameObject()))
            Debug::Log("error registering adButtonText");
    }

    if (platform::RawImage* icon = AdIconTexture.get()) {
        // The icon is preferred; an ad without one shows its first image in the same place,
        // registered as an image instead. RegisterImages returns a number, so zero or less is the
        // failure there. With neither, the earlier picture stays.
        if (content.icon) {
            icon->SetTexture(Picture(*content.icon));
            if (!nativeAd->Register(NativeAsset::Icon, &icon->gameObject()))
                Debug::Log("error registering icon");
        } else if (!content.images.empty()) {
            icon->SetTexture(Picture(content.images.front()));
            if (nativeAd->RegisterImages({&icon->gameObject()}) <= 0)
                Debug::Log("error registering icon");
        }
    }

    if (SDKAdsConfigLoader::AdsConfigs().IsTestMode) {
        if (platform::RawImage* choices = AdChoices.get()) choices->gameObject().SetActive(false);
    } else if (platform::RawImage* choices = AdChoices.get()) {
        const bool hasLogo = content.adChoicesLogo.has_value();
        // An ad without a logo clears the picture and hides its object, so the logo of an earlier
        // ad does not linger.
        choices->SetTexture(hasLogo ? Picture(*content.adChoicesLogo) : nullptr);
        choices->gameObject().SetActive(hasLogo);
        Debug::Log(std::string("Native ad loaded. with ") + (hasLogo ? "True" : "False") +
                   " ad choice");
        if (!nativeAd->Register(NativeAsset::AdChoicesLogo, &choices->gameObject()))
            Debug::Log("error registering ad choices logo");
    }

    if (platform::Text* headline = AdHeadline.get()) {
        headline->SetText(ShownHeadline(content.headline));
        if (!nativeAd->Register(NativeAsset::Headline, &headline->gameObject()))
            Debug::Log("error headline");
    }

    if (platform::Text* body = AdDescription.get()) {
        body->SetText(content.body);
        if (!nativeAd->Register(NativeAsset::Body, &body->gameObject()))
            Debug::Log("error bodytext");
    }
}
