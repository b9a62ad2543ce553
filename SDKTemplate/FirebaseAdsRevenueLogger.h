#pragma once

#include <string_view>

// Running totals of ad revenue per format (currency units, single precision) in the
// preference store. The add operations may be called from any thread: the change is queued
// onto the main thread through the ads manager's queue.
class FirebaseAdsRevenueLogger {
public:
    static constexpr const char* AD_BANNER_REVENUE = "ad_banner_revenue";
    static constexpr const char* AD_INTER_REVENUE = "ad_inter_revenue";
    static constexpr const char* AD_REWARDED_REVENUE = "ad_rewarded_revenue";
    static constexpr const char* AD_APP_OPEN_REVENUE = "ad_app_open_revenue";
    static constexpr const char* AD_REWARDED_INTER_REVENUE = "ad_rewarded_inter_revenue";

    static float BannerRevenue();
    static void SetBannerRevenue(float value);
    static float InterRevenue();
    static void SetInterRevenue(float value);
    static float RewardedRevenue();
    static void SetRewardedRevenue(float value);
    static float AppOpenRevenue();
    static void SetAppOpenRevenue(float value);
    static float RewardedInterRevenue();
    static void SetRewardedInterRevenue(float value);

    static void AddBannerRevenue(float revenue);
    static void AddInterRevenue(float revenue);
    static void AddRewardedRevenue(float revenue);
    static void AddAppOpenRevenue(float revenue);
    static void AddRewardedInterRevenue(float revenue);

    // Receives each new total; reports nothing.
    static void LogUserProperty(std::string_view name, float value);
};
