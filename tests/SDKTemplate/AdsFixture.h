#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SDKTemplate/AdsConfig.h"
#include "SDKTemplate/QORAdsManager.h"
#include "platform/core/Resources.h"
#include "services/SDKConstants.h"
#include "services/SdkFixture.h"

// The ads configuration used by the ads tests, with waterfalls the tests change.
inline nlohmann::json TestAdsConfig() {
    return {
        {"IsTestMode", false},
        {"AndroidAdmobAppOpenId", "app-open"},
        {"AndroidAdmobAppOpenWaterFall", nlohmann::json::array()},
        {"AndroidAdmobBannerId", "banner"},
        {"AndroidAdmobCollapseBannerId", "banner-collapse"},
        {"AndroidAdmobInterstitialId", "inter"},
        {"AndroidAdmobInterstitialIdOpenApp", "inter-open-app"},
        {"AndroidAdmobMECS", "mrec"},
        {"AndroidAdmobRewardedId", "rewarded"},
        {"AndroidAdmobRewardedIdWaterFall", nlohmann::json::array()},
        {"AndroidAdmobRewardedInterstitialId", "rewarded-inter"},
        {"AndroidAdmobNativeAds", nlohmann::json::array()},
        {"AdmobAppOpenIdTest", "test-app-open"},
        {"AdmobBannerAdaptiveIdTest", "test-banner"},
        {"AdmobBannerCollapseIdTest", "test-banner-collapse"},
        {"AdmobInterstitialIdTest", "test-inter"},
        {"AdmobRewardVideoIdTest", "test-rewarded"},
        {"AdmobNativeAdsIdTest", "test-native"},
        {"AdmobRewardInterstitialIdTest", "test-rewarded-inter"},
        {"AndroidAdmobMECSTest", "test-mrec"},
    };
}

// Services with initialised analytics and an ads configuration asset.
class AdsTest : public SdkTest {
protected:
    void SetUp() override {
        SetupServices();
        UseConfig(TestAdsConfig());
    }

    void UseConfig(nlohmann::json document) {
        platform::Resources::RegisterAsset<AdsConfig>(
            SDKConstants::SDK_ADS_CONFIG_NAME,
            [document] { return AdsConfig::FromJson(document, "SDKAdsConfigs.json"); });
    }
    // The loaded asset; readers see a change at their next use.
    AdsConfig& AdsAsset() {
        return *platform::Resources::Load<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME);
    }

    // The ads manager on its own object, past its first frame.
    QORAdsManager* MakeManager() {
        ads = platform::GameObject::Create("QORAdsManager")->AddComponent<QORAdsManager>();
        engine.Step();
        return ads;
    }

    // Runs one Init to its end.
    void RunInit() {
        ads->StartCoroutine(ads->Init());
        engine.Step();
    }

    // Analytics event names that concern ads, in order.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> out;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "event" &&
                (r.name.rfind("ad_", 0) == 0 || r.name.rfind("internet_", 0) == 0))
                out.push_back(r.name);
        return out;
    }

    // The text of a parameter of the last event of that name ("" when missing).
    std::string Param(const std::string& event, const std::string& name) const {
        std::string value;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "event" && r.name == event)
                for (const auto& p : r.params)
                    if (p.name == name)
                        if (auto* s = std::get_if<std::string>(&p.value)) value = *s;
        return value;
    }

    // Loads the client received, as "format unit".
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        for (const auto& r : local->ads().Requests())
            out.push_back(std::string(platform::ToString(r.format)) + " " + r.unitId);
        return out;
    }

    QORAdsManager* ads = nullptr;
};
