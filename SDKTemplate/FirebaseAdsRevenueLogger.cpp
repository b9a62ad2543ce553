/*
 * Keeps one stored revenue total per ad format. The getters and setters go straight to the
 * preference store on the calling thread, while the add operations share one helper that queues
 * the change for the main thread. A total read right after an add may therefore still be the old
 * one.
 */
#include "SDKTemplate/FirebaseAdsRevenueLogger.h"

#include "SDKTemplate/QORAdsManager.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

// The key is captured as a bare pointer and read later, so it must outlive the queued action; the
// class's string constants do.
void Add(const char* key, float revenue) {
    struct Closure {
        float revenue;
    };
    Closure closure{revenue};
    QORAdsManager::EnqueueOnMainThread([key, closure] {
        // The old total is read inside the queued action, not when the add is requested, so adds
        // waiting together do not overwrite each other. With 1.5 stored, queued adds of 0.25 and
        // 0.5 give 1.75 and then 2.25.
        const float total = PlayerPrefs::GetFloat(key, 0) + closure.revenue;
        PlayerPrefs::SetFloat(key, total);
        FirebaseAdsRevenueLogger::LogUserProperty(key, total);
    });
}

}  // namespace

float FirebaseAdsRevenueLogger::BannerRevenue() {
    return PlayerPrefs::GetFloat(AD_BANNER_REVENUE, 0);
}
// Replaces the total outright. An add still in the queue is applied on top of the new value when
// it runs.
void FirebaseAdsRevenueLogger::SetBannerRevenue(float value) {
    PlayerPrefs::SetFloat(AD_BANNER_REVENUE, value);
}
float FirebaseAdsRevenueLogger::InterRevenue() {
    return PlayerPrefs::GetFloat(AD_INTER_REVENUE, 0);
}
void FirebaseAdsRevenueLogger::SetInterRevenue(float value) {
    PlayerPrefs::SetFloat(AD_INTER_REVENUE, value);
}
float FirebaseAdsRevenueLogger::RewardedRevenue() {
    return PlayerPrefs::GetFloat(AD_REWARDED_REVENUE, 0);
}
void FirebaseAdsRevenueLogger::SetRewardedRevenue(float value) {
    PlayerPrefs::SetFloat(AD_REWARDED_REVENUE, value);
}
float FirebaseAdsRevenueLogger::AppOpenRevenue() {
    return PlayerPrefs::GetFloat(AD_APP_OPEN_REVENUE, 0);
}
void FirebaseAdsRevenueLogger::SetAppOpenRevenue(float value) {
    PlayerPrefs::SetFloat(AD_APP_OPEN_REVENUE, value);
}
float FirebaseAdsRevenueLogger::RewardedInterRevenue() {
    return PlayerPrefs::GetFloat(AD_REWARDED_INTER_REVENUE, 0);
}
void FirebaseAdsRevenueLogger::SetRewardedInterRevenue(float value) {
    PlayerPrefs::SetFloat(AD_REWARDED_INTER_REVENUE, value);
}

void FirebaseAdsRevenueLogger::AddBannerRevenue(float revenue) {
    Add(AD_BANNER_REVENUE, revenue);
}
void FirebaseAdsRevenueLogger::AddInterRevenue(float revenue) {
    Add(AD_INTER_REVENUE, revenue);
}
void FirebaseAdsRevenueLogger::AddRewardedRevenue(float revenue) {
    Add(AD_REWARDED_REVENUE, revenue);
}
void FirebaseAdsRevenueLogger::AddAppOpenRevenue(float revenue) {
    Add(AD_APP_OPEN_REVENUE, revenue);
}
void FirebaseAdsRevenueLogger::AddRewardedInterRevenue(float revenue) {
    Add(AD_REWARDED_INTER_REVENUE, revenue);
}

void FirebaseAdsRevenueLogger::LogUserProperty(std::string_view /*name*/, float /*value*/) {}
