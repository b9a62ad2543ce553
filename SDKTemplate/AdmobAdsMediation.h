#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SDKTemplate/BaseAdsMediation.h"
#include "SDKTemplate/ILogImpression.h"
#include "platform/services/AdClient.h"

namespace platform {
class Engine;
}

// The adapter over the advertising network client: picks each request's ad unit from the ads
// configuration, holds at most one ad per format, holds interstitial and rewarded loads back
// until the client has started, and turns the client's callbacks into the base's
// notifications (on whatever thread the client used).
//
// Operations are called on the main thread. The ad objects a load completion stores are the
// only values the client's thread writes; they are held atomically.
class AdmobAdsMediation : public BaseAdsMediation,
                          public std::enable_shared_from_this<AdmobAdsMediation> {
public:
    // On the current engine's ad client.
    AdmobAdsMediation();
    explicit AdmobAdsMediation(platform::AdClient& client);
    ~AdmobAdsMediation() override;

    void Init() override;
    void InitInterstitial() override {}
    void InitRewardedAds() override {}
    void InitRewardedInterstitialAds() override {}

    bool IsInterstitialAvailable() override;
    bool IsRewardedAdsAvailable() override;
    bool IsRewardedInterstitialAvailable() override;

    void LoadInterstitial() override;
    void LoadRewardedAds() override;
    void LoadRewardedInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewardedAds(const std::string& placement) override;
    void ShowRewardedInterstitial(const std::string& placement) override;

    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    void DestroyBanner() override {}
    void ShowMrec(BannerPosition position) override;
    void HideMrec() override;
    void DestroyMrec() override {}

    std::string BannerAdUnitId() const;
    std::string CollapseBannerAdUnitId() const;
    std::string MrecAdUnitId() const;
    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;
    std::string RewardedInterstitialAdUnitId() const;

    bool IsAdaptiveBanner = false;
    std::string BannerId;
    std::string CollapseBannerId;
    // The next interstitial load asks for the open-app unit.
    bool IsInterstitialOpen = false;

    // Receives the paid events; none by default.
    void SetLogImpression(ILogImpression* logger) { logImpression_.store(logger); }

    bool isInitialized() const { return isInitialized_.load(); }
    bool isBannerLoaded() const { return isBannerLoaded_; }
    bool isMrecLoaded() const { return isMrecLoaded_; }
    int pendingCount() const { return static_cast<int>(pendingActions_.size()); }
    const std::shared_ptr<platform::BannerView>& bannerView() const { return bannerView_; }
    const std::shared_ptr<platform::BannerView>& mrecView() const { return mrecView_; }

private:
    void InitAdsFormats();
    void DoLoadingInterstitial();
    void DoLoadingRewardedAds();
    void LoadBanner(BannerPosition position);
    void LoadMrec(BannerPosition position);
    void InitMrec(BannerPosition position);
    void PaidEvent(const platform::AdValue& value, const char* format);
    std::weak_ptr<AdmobAdsMediation> Weak() { return weak_from_this(); }

    platform::AdClient& client_;
    platform::Engine* engine_;
    std::shared_ptr<platform::BannerView> bannerView_;
    std::atomic<std::shared_ptr<platform::FullScreenAd>> interstitialAd_;
    std::atomic<std::shared_ptr<platform::FullScreenAd>> rewardedAd_;
    std::atomic<std::shared_ptr<platform::FullScreenAd>> rewardedInterstitialAd_;
    std::shared_ptr<platform::BannerView> mrecView_;
    bool isBannerLoaded_ = false;
    bool isMrecLoaded_ = false;
    std::vector<std::function<void()>> pendingActions_;
    std::atomic<bool> isInitialized_ = false;
    std::atomic<ILogImpression*> logImpression_ = nullptr;
    int _indexRewardAdsPosition = 0;
};
