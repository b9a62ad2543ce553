/*
 * Holds the event names and parameter keys that ad and network tracking sends, as fixed texts with
 * no state or logic. The texts leave the program with the events, so renaming a constant is
 * harmless, while changing its text starts a different event or parameter.
 */
#pragma once

// Event and parameter names of the ad and network events.
struct QORTrackingConstants {
    static constexpr const char* FirstOpenedDay = "first_opened_day";
    // Carries the same text as FirstOpenedDay, so the two must change together if both are to go
    // on naming one value.
    static constexpr const char* FirstOpenDayKey = "first_opened_day";
    static constexpr const char* AD_REWARD_POSITION = "position";
    // Rewarded and interstitial ads share the key "position"; only the event name tells which kind
    // of ad a position belongs to.
    static constexpr const char* AD_INTER_POSITION = "position";
    static constexpr const char* AD_INTERSTITIAL_LOAD = "ad_interstitial_load";
    static constexpr const char* AD_INTERSTITIAL_LOAD_SUCCESS = "ad_interstitial_load_success";
    static constexpr const char* AD_INTERSTITIAL_LOAD_FAILED = "ad_interstitial_load_failed";
    static constexpr const char* AD_INTERSTITIAL_SHOW = "ad_interstitial_show";
    static constexpr const char* AD_INTERSTITIAL_SHOW_SUCCESS = "ad_interstitial_show_success";
    static constexpr const char* AD_INTERSTITIAL_SHOW_FAILED = "ad_interstitial_show_failed";
    static constexpr const char* AD_INTERSTITIAL_CLOSE = "ad_interstitial_close";
    // Rewarded ads have no success names here, unlike interstitials, which have one for loading
    // and one for showing.
    static constexpr const char* AD_REWARD_LOAD = "ad_reward_load";
    static constexpr const char* AD_REWARD_LOAD_FAILED = "ad_reward_load_failed";
    static constexpr const char* AD_REWARD_SHOW = "ad_reward_show";
    static constexpr const char* AD_REWARD_SHOW_FAILED = "ad_reward_show_failed";
    static constexpr const char* AD_REWARD_CLOSE = "ad_reward_close";
    static constexpr const char* AD_BANNER_LOAD_SUCCESS = "ad_banner_load_success";
    static constexpr const char* AD_BANNER_LOAD_FAILED = "ad_banner_load_failed";
    static constexpr const char* AD_MREC_LOAD_SUCCESS = "ad_mrec_load_success";
    static constexpr const char* AD_MREC_LOAD_FAILED = "ad_mrec_load_failed";
    static constexpr const char* OnInternetEvent = "internet_on";
    static constexpr const char* OffInternetEvent = "internet_off";
};
