/*
 * Gathers the texts that the service layer uses as keys, event names and parameter names, along
 * with a resource folder and an asset name. There is no logic here. A text that keys stored or
 * remotely set data has to stay exactly as it is, because a changed key no longer finds the value
 * kept under the old one.
 */
#pragma once

// Key and event names of the service layer.
struct SDKConstants {
    static constexpr const char* SDK_RESOURCES_PATH = "Assets/SDKTemplate/Resources";
    static constexpr const char* SDK_ADS_CONFIG_NAME = "SDKAdsConfigs";
    // A real word rather than an empty text, so a comparison has to be made against "none".
    static constexpr const char* AD_NETWORK_NAME_NONE = "none";
    static constexpr const char* RC_INTERSTITIAL_INTERVAL_SECONDS = "interstitial_interval_seconds";
    static constexpr const char* RC_DURATION_SLEEP_GAME = "duration_sleep_game";
    // Changing this text would orphan stamps already stored on a device, which would then read as
    // never set.
    static constexpr const char* PREF_INTERSTITIAL_LAST_SHOWN = "inter_last_shown";
    static constexpr const char* RC_INTER_REWARD_DELAY = "interstitial_reward_delay";
    static constexpr const char* PREF_REWARD_LAST_SHOWN = "reward_last_shown";
    // Written in mixed case, unlike the lower-case keys around it; lookups by text have to match
    // this spelling exactly.
    static constexpr const char* EnableAppOpenAds = "EnableAppOpenAds";
    static constexpr const char* InterstitialDelayFirstOpen = "interstitial_first_open_delay";
    static constexpr const char* SaveCountWatchVideo = "count_watch_video";
    static constexpr const char* SaveCountWatchInterstitial = "count_watch_interstitial";
    static constexpr const char* LoadingSceneEvent = "loading_scene";
    static constexpr const char* ButtonClickEvent = "button_click";
    static constexpr const char* PopupShowEvent = "popup_show";
    static constexpr const char* PopupCloseEvent = "popup_close";
    static constexpr const char* TimeDurationParameter = "time_duration";
    static constexpr const char* ScreenNameParameter = "scr_name";
    static constexpr const char* UINameParameter = "ui_name";
    static constexpr const char* LevelStartEvent = "level_start";
    static constexpr const char* LevelEndEvent = "level_end";
    static constexpr const char* LevelWinEvent = "level_win";
    static constexpr const char* LevelLoseEvent = "level_lose";
    static constexpr const char* BoosterUseEvent = "booster_use";
    static constexpr const char* LevelIdParameter = "level_id";
    static constexpr const char* LevelRetryParameter = "level_retry";
    static constexpr const char* GameModeParameter = "game_mode";
    static constexpr const char* TimeEndParameter = "time_end";
    static constexpr const char* StatusParameter = "status";
    // The bare key "name" says nothing about boosters, so its meaning comes from the event it is
    // attached to.
    static constexpr const char* BoosterNameParameter = "name";
    static constexpr const char* AdsVideoClickEvent = "ad_video_click";
    static constexpr const char* PurchaseItemEvent = "purchase_item";
};
