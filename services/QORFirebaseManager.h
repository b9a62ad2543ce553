#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/ServiceTask.h"
#include "services/EventArg.h"
#include "services/GameInfoSupply.h"
#include "services/LogEventOption.h"
#include "services/SendEventOptions.h"

namespace platform {
class RemoteConfigClient;
}

// The one component that talks to the analytics and remote-configuration clients, and that
// forwards every event to the attribution client too. It sits on an object of the splash
// scene: the first manager to wake registers itself and survives scene loads; a later one
// stays unregistered.
//
// Until the analytics client's dependency check has answered Available (on a worker thread,
// after FirebaseInit), the manager is not initialised: events are dropped after their key is
// logged, user properties are not set and the remote getters give their fallbacks. A failed
// check leaves it so for the run.
class QORFirebaseManager : public platform::Behaviour {
public:
    static constexpr const char* TIME_SPAN_INTER_ADS = "time_span_inter_ads";
    static constexpr const char* ENABLE_BANNER = "enable_banner";
    static constexpr const char* ENABLE_INTERSTITIAL = "enable_interstitial";
    static constexpr const char* requiredVersion = "required_version";
    static constexpr const char* first_opened_day = "first_opened_day";
    static constexpr const char* bannerWaterFall = "banner_waterfall";
    static constexpr const char* BannerIntervalSeconds = "banner_interval_seconds";
    static constexpr const char* NativeAdsIntervalSeconds = "nativeads_interval_seconds";

    QORFirebaseManager();
    // A copy starts uninitialised and unregistered.
    QORFirebaseManager(const QORFirebaseManager& other);

    // The registered manager of the current engine, or none (never created on demand).
    static QORFirebaseManager* Instance();
    // The source of the ad "position" parameters (the service facade registers itself).
    static ::GameInfoSupply* GameInfoSupply();
    static void SetGameInfoSupply(::GameInfoSupply* supply);
    // A fetch has completed successfully in this run; nothing reads it.
    static bool FetchDataSuccess();
    // The first-open day of the install ("dd/MM/yyyy", UTC).
    static std::string FirstTimeOpened();

    void Awake() override;

    // The analytics step of the start chain: starts the dependency check and ends a frame
    // later; the check goes on in the background and, when it answers Available, starts the
    // remote fetch, switches collection on, sets a 30-minute session timeout and marks the
    // manager initialised.
    platform::Routine FirebaseInit();
    // Starts a fetch (cache expiry 5 s); its end runs FetchComplete on the main thread.
    platform::ServiceTask FetchDataAsync();
    // The end of a fetch: reads the remote switches on success; the first end starts exactly
    // one more fetch.
    void FetchComplete(const platform::ServiceTask& task);

    bool inited() const;
    int indexFecth() const { return indexFecth_; }

    // The remote value's text as a decimal 32-bit integer (blanks around and a sign allowed);
    // 0 for an empty key, before initialisation, and for text that does not parse.
    int GetIntValue(std::string_view key) const;
    // "" for an empty key and before initialisation.
    std::string GetStringValue(std::string_view key) const;
    // The client's boolean reading; false for an empty key and before initialisation.
    bool GetBooleanValue(std::string_view key) const;
    // The text as a 32-bit real; 0 for an empty key or text that does not parse. It does not
    // look at the initialisation.
    float GetFloatValue(std::string_view key) const;

    int GetTimeSpanInterAds() const { return _time_span_inter_ads; }
    bool EnableBanner() const { return _enableBanner; }
    bool EnableInterstitial() const { return _enable_interstitial; }
    int GetTimeSpanBannerAds() const { return _time_span_banner_ads; }
    int GetTimeSpanNativeAds() const { return _time_span_native_ads; }
    const std::string& GetBannerConfig() const { return _bannerWaterFall; }
    const std::string& GetRequiredVersion() const { return _requiredVersion; }

    // Sets a user property once the registered manager is initialised; else nothing.
    static void SetFirebaseProperty(std::string_view name, std::string_view value);
    // The registered manager's LogEvent; nothing without one.
    static void LogEventProxy(const SendEventOptions& options, std::string_view key,
                              const EventArgs& parameter);

    // Nothing before initialisation; otherwise the event to the sinks `logEventOption` names,
    // every value as text.
    void LogEvent(LogEventOption logEventOption, std::string_view key, const EventArgs& parameter);
    // Sends one event. The key is trimmed and its blanks become "_". The parameter array
    // alternates names and values: the analytics sink gets ("first_opened_day", day) and then
    // the pairs in order, the attribution sink the pairs as texts; a name without a value is
    // sent with "" and a warning. With numberFormat on, integers and reals reach analytics as
    // numbers. Dropped (after the key is logged) before initialisation.
    void LogEvent(const SendEventOptions& options, std::string_view key,
                  const EventArgs& parameter);

    // The save-store first-open day ("yyyyMMdd", UTC), made and saved on first use.
    std::string GetFirstDayOpen();
    void TrackingEventAds(std::string_view key, const platform::TextParameters& data);

    // The event key as sent: trimmed, blanks inside replaced by "_".
    static std::string NormalizeKey(std::string_view key);

private:
    // What the worker-thread continuation of the dependency check may touch.
    struct Shared {
        std::atomic<bool> inited{false};
        platform::AnalyticsClient* analytics = nullptr;        // set before the check starts
        platform::RemoteConfigClient* remoteConfig = nullptr;  // set before the check starts
        platform::Ref<QORFirebaseManager> owner;               // main thread only
    };
    static void OnDependencyChecked(const std::shared_ptr<Shared>& shared,
                                    platform::DependencyStatus status);
    static platform::ServiceTask StartFetch(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    int indexFecth_ = 0;
    std::string firstDayOpen;
    int _time_span_inter_ads = 90;
    bool _enableBanner = true;
    bool _enable_interstitial = false;
    std::string _requiredVersion;
    std::string _bannerWaterFall;
    int _time_span_banner_ads = 20;
    int _time_span_native_ads = 20;
};
