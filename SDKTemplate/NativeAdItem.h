#pragma once

#include <map>
#include <memory>
#include <string>

#include "SDKTemplate/SharedNoAds.h"
#include "platform/core/Component.h"
#include "platform/services/AdClient.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/world/Texture2D.h"

// A native ad in the widget's own labels and pictures: requested each time the widget is
// enabled, unless no-ads is owned, which hides the widget instead.
class NativeAdItem : public platform::Behaviour {
public:
    std::string id;  // the unit outside test mode
    platform::Ref<platform::RawImage> AdIconTexture;
    platform::Ref<platform::RawImage> AdChoices;
    platform::Ref<platform::Text> AdHeadline;
    platform::Ref<platform::Text> AdDescription;
    platform::Ref<platform::Text> adButtonText;
    std::shared_ptr<platform::NativeAd> nativeAd;
    std::shared_ptr<platform::NativeAdLoader> adLoader;

    // The headline's longest shown length, in characters, before "..." is added.
    static constexpr std::size_t kHeadlineLength = 30;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string NativeAdUnitId() const;
    void OnCheckBoughtNoAds();
    void RequestNativeAd();
    void LoadAds();
    void HandleNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad);
    void HandleAdFailedToLoad(const platform::AdError& error);

    // The headline as shown: its first 30 characters and "..." when it is longer.
    static std::string ShownHeadline(const std::string& headline);

private:
    platform::Texture2D* Picture(const platform::NativeImage& image);
    SharedNoAdsListener noAds_;
    std::map<std::string, platform::Ref<platform::Texture2D>> pictures_;
};

// The widget's labels and pictures inside `holder` (of `size`), on a child "NativeAd" that also
// holds the native-ad timer holder.
NativeAdItem* BuildNativeAdItem(platform::Transform& holder, const std::string& unitId,
                                platform::Vector2 size);
