/*
 * Brings up the analytics and remote-config clients, copies remote switches into fields and sends
 * events to the analytics and attribution sinks. FirebaseInit starts a dependency check; its
 * answer, on a worker thread, starts a fetch and raises the inited flag, and FetchComplete later
 * refreshes the fields on the main thread. What the worker needs sits in a Shared block held by
 * shared_ptr, while the registered instance and other static values live in an engine extension.
 * Event sending and the integer, string and boolean getters depend on the inited flag.
 */
#include "services/QORFirebaseManager.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "framework/common/NumberParse.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/services/Services.h"
#include "platform/storage/TypedSave.h"
#include "services/EventBus.h"
#include "services/OnFirebaseInitSuccess.h"
#include "services/TrackUser.h"

using platform::Debug;
using platform::Services;

namespace {

// The process-wide values of the manager, kept per engine.
struct FirebaseStatics {
    platform::Ref<QORFirebaseManager> instance;
    platform::Ref<GameInfoSupply> gameInfoSupply;
    bool fetchDataSuccess = false;
    // Created by the first FirstTimeOpened call, not at start-up.
    std::unique_ptr<TrackUser> trackUser;
};

FirebaseStatics& Statics() {
    return platform::Engine::Current().Extension<FirebaseStatics>();
}

bool IsWhite(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

QORFirebaseManager::QORFirebaseManager() : shared_(std::make_shared<Shared>()) {}

// The copy gets its own Shared block, so a check started by the original never marks the copy
// initialised. The fetch counter and cached first day are not copied either, so the copy's first
// finished fetch starts its own follow-up.
QORFirebaseManager::QORFirebaseManager(const QORFirebaseManager& other)
    : platform::Behaviour(other),
      shared_(std::make_shared<Shared>()),
      _time_span_inter_ads(other._time_span_inter_ads),
      _enableBanner(other._enableBanner),
      _enable_interstitial(other._enable_interstitial),
      _requiredVersion(other._requiredVersion),
      _bannerWaterFall(other._bannerWaterFall),
      _time_span_banner_ads(other._time_span_banner_ads),
      _time_span_native_ads(other._time_span_native_ads) {}

QORFirebaseManager* QORFirebaseManager::Instance() {
    // TryCurrent lets callers ask without an engine and get null, whereas Statics needs a current
    // one.
    platform::Engine* engine = platform::Engine::TryCurrent();
    return engine ? engine->Extension<FirebaseStatics>().instance.get() : nullptr;
}

GameInfoSupply* QORFirebaseManager::GameInfoSupply() {
    return Statics().gameInfoSupply.get();
}

// The leading :: is needed because inside the class the plain name finds the static method, not
// the type.
void QORFirebaseManager::SetGameInfoSupply(::GameInfoSupply* supply) {
    Statics().gameInfoSupply = supply;
}

bool QORFirebaseManager::FetchDataSuccess() {
    return Statics().fetchDataSuccess;
}

std::string QORFirebaseManager::FirstTimeOpened() {
    auto& statics = Statics();
    if (!statics.trackUser) statics.trackUser = std::make_unique<TrackUser>();
    return statics.trackUser->FirstOpenedDay();
}

void QORFirebaseManager::Awake() {
    auto& statics = Statics();
    // A second manager leaves before it registers or is made persistent, while a repeated Awake of
    // the registered one passes through.
    if (statics.instance && statics.instance.get() != this) return;
    statics.instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

bool QORFirebaseManager::inited() const {
    // Atomic because the worker thread writes the flag while other code reads it.
    return shared_->inited.load();
}

platform::Routine QORFirebaseManager::FirebaseInit() {
    Debug::Log("QOR Manager FirebaseInit 1");
    // The callback captures this pointer rather than the manager, so the block stays alive even if
    // the manager is destroyed before the check answers.
    std::shared_ptr<Shared> shared = shared_;
    shared->owner = this;
    // Both client pointers must be in place before the check starts, since the worker uses them
    // without asking Services.
    shared->analytics = &Services::Analytics();
    shared->remoteConfig = &Services::RemoteConfig();
    shared->analytics->CheckAndFixDependenciesAsync(
        [shared](platform::DependencyStatus status) { OnDependencyChecked(shared, status); });
    // Waits one frame, not for the check, so inited() may still be false when the start chain goes
    // on.
    co_await platform::NextFrame{};
}

// Runs on a worker thread of the analytics client.
void QORFirebaseManager::OnDependencyChecked(const std::shared_ptr<Shared>& shared,
                                             platform::DependencyStatus status) {
    Debug::Log("QOR Manager FirebaseInit 2");
    if (status != platform::DependencyStatus::Available) {
        shared->inited = false;
        Debug::LogError(std::string("QOR Manager FirebaseInit: could not resolve all analytics "
                                    "dependencies (") +
                        platform::ToString(status) + "); analytics is unsafe to use");
        return;
    }
    Debug::Log("QOR Manager FirebaseInit 3");
    StartFetch(shared);
    shared->analytics->SetAnalyticsCollectionEnabled(true);
    shared->analytics->SetSessionTimeoutDuration(platform::TimeSpan::FromMinutes(30));
    // Set last, so a thread that sees true can rely on the collection and timeout calls having
    // been made.
    shared->inited = true;
}

platform::ServiceTask QORFirebaseManager::StartFetch(const std::shared_ptr<Shared>& shared) {
    Debug::Log("QOR Manager FirebaseInit 4");
    platform::ServiceTask task =
        shared->remoteConfig->FetchAsync(platform::TimeSpan::FromSeconds(5));
    // Reaches the manager through `owner` when the fetch ends; if that gives none, the result is
    // dropped.
    task.ContinueWith([shared](const platform::ServiceTask& done) {
        if (QORFirebaseManager* owner = shared->owner.get()) owner->FetchComplete(done);
    });
    return task;
}

platform::ServiceTask QORFirebaseManager::FetchDataAsync() {
    // Fills in the owner and client itself, so a fetch can be started without FirebaseInit having
    // run.
    shared_->owner = this;
    if (!shared_->remoteConfig) shared_->remoteConfig = &Services::RemoteConfig();
    return StartFetch(shared_);
}

// Ignores the task and takes the outcome from the client's own info.
void QORFirebaseManager::FetchComplete(const platform::ServiceTask& /*task*/) {
    platform::RemoteConfigClient& remote = Services::RemoteConfig();
    const platform::ConfigInfo info = remote.Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                // Shifts the end time by the local offset for the log text only.
                platform::DateTime end = info.throttledEndTime + platform::Clock::LocalOffset();
                Debug::Log("Fetch throttled until " + end.ToString("M/d/yyyy h:mm:ss tt"));
            } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
                Debug::Log("Fetch failed for unknown reason");
            }
            break;
        case platform::LastFetchStatus::Success:
            remote.FetchAndActivateAsync();
            Statics().fetchDataSuccess = true;
            Debug::Log("FetchDataSuccess");
            _requiredVersion = GetStringValue(requiredVersion);
            // Only the number 1 switches interstitials on; a text such as "true" does not parse,
            // reads as 0 and leaves them off.
            _enable_interstitial = GetIntValue(ENABLE_INTERSTITIAL) == 1;
            Debug::Log(std::string("_enable_interstitial: ") +
                       (_enable_interstitial ? "True" : "False"));
            // Replaces the initial 90 with whatever is read, including the fallback 0.
            _time_span_inter_ads = GetIntValue(TIME_SPAN_INTER_ADS);
            Debug::Log(std::string("_enableBanner: ") + (_enableBanner ? "True" : "False"));
            _bannerWaterFall = GetStringValue(bannerWaterFall);
            Debug::Log("BannerWaterFall: " + _bannerWaterFall);
            // Published after the fields are assigned, so a subscriber that reads them gets the
            // values of this fetch.
            EventBus<OnFirebaseInitSuccess>::Publish({true});
            break;
    }
    // Counts every end, whatever its status. The first sees 0 and fetches again, the second sees 1
    // and stops, which keeps the follow-up from looping.
    if (indexFecth_++ == 0) FetchDataAsync();
}

int QORFirebaseManager::GetIntValue(std::string_view key) const {
    // The fallback 0 cannot be told apart from a remote value of 0.
    if (key.empty() || !inited()) return 0;
    try {
        const std::string text = Services::RemoteConfig().GetValue(key).StringValue();
        std::int32_t value = 0;
        if (framework::NumberParse::Int32(text, value) != framework::NumberParse::Result::Ok)
            return 0;
        return value;
    } catch (const std::exception& e) {
        Debug::Log(std::string("QOR Exception GetIntValue ") + e.what());
        return 0;
    }
}

std::string QORFirebaseManager::GetStringValue(std::string_view key) const {
    if (key.empty() || !inited()) return {};
    return Services::RemoteConfig().GetValue(key).StringValue();
}

bool QORFirebaseManager::GetBooleanValue(std::string_view key) const {
    if (key.empty() || !inited()) return false;
    return Services::RemoteConfig().GetValue(key).BooleanValue();
}

float QORFirebaseManager::GetFloatValue(std::string_view key) const {
    if (key.empty()) return 0;
    try {
        // Reads the client directly with no inited test, so the result before initialisation is
        // whatever the client holds then.
        const std::string text = Services::RemoteConfig().GetValue(key).StringValue();
        float value = 0;
        if (framework::NumberParse::Float(text, value) != framework::NumberParse::Result::Ok)
            return 0;
        return value;
    } catch (const std::exception& e) {
        Debug::Log(std::string("QOR Exception GetFloatValue") + e.what());
        return 0;
    }
}

void QORFirebaseManager::SetFirebaseProperty(std::string_view name, std::string_view value) {
    QORFirebaseManager* manager = Instance();
    // A property set too early is dropped, not queued, so the caller has to set it again later.
    if (manager && manager->inited()) Services::Analytics().SetUserProperty(name, value);
}

void QORFirebaseManager::LogEventProxy(const SendEventOptions& options, std::string_view key,
                                       const EventArgs& parameter) {
    if (QORFirebaseManager* manager = Instance()) manager->LogEvent(options, key, parameter);
}

void QORFirebaseManager::LogEvent(LogEventOption logEventOption, std::string_view key,
                                  const EventArgs& parameter) {
    // Returns before the key is logged, unlike the overload below, which logs it first.
    if (!inited()) return;
    SendEventOptions options;
    options.appsFlyer =
        logEventOption == LogEventOption::BOTH || logEventOption == LogEventOption::APPFLYER;
    options.firebase =
        logEventOption == LogEventOption::BOTH || logEventOption == LogEventOption::FIREBASE;
    // With this off, integers and reals reach analytics as text too.
    options.numberFormat = false;
    LogEvent(options, key, parameter);
}

// Trims all white space at the ends but replaces only spaces inside: " level up " becomes
// "level_up", while an inner tab stays. A key of blanks alone becomes "".
std::string QORFirebaseManager::NormalizeKey(std::string_view key) {
    size_t begin = 0, end = key.size();
    while (begin < end && IsWhite(key[begin])) ++begin;
    while (end > begin && IsWhite(key[end - 1])) --end;
    std::string out(key.substr(begin, end - begin));
    for (char& c : out)
        if (c == ' ') c = '_';
    return out;
}

void QORFirebaseManager::LogEvent(const SendEventOptions& options, std::string_view rawKey,
                                  const EventArgs& parameter) {
    const std::string key = NormalizeKey(rawKey);
    Debug::Log(key);
    if (!inited()) return;
    Debug::Log("Log event start: " + key);

    std::vector<platform::AnalyticsParameter> analytics;
    // Goes to analytics only; the attribution list holds just the caller's pairs.
    analytics.emplace_back(first_opened_day, FirstTimeOpened());
    platform::TextParameters attribution;
    // Keeps names unique for attribution: a repeated name takes the later text but keeps its first
    // position. For level, 1, level, 2 attribution gets level once with "2", while analytics gets
    // both entries.
    auto put = [&attribution](const std::string& name, std::string text) {
        for (auto& entry : attribution)
            if (entry.first == name) return void(entry.second = std::move(text));
        attribution.emplace_back(name, std::move(text));
    };
    // Steps over name and value together. With three arguments the pass at i = 2 finds a name
    // without a value and takes the else branch.
    for (size_t i = 0; i < parameter.size(); i += 2) {
        const std::string name = parameter[i].Text();
        if (i + 1 < parameter.size()) {
            const EventArg& value = parameter[i + 1];
            if (options.numberFormat && value.IsInteger())
                analytics.emplace_back(name, value.AsInteger());
            else if (options.numberFormat && value.IsReal())
                analytics.emplace_back(name, value.AsReal());
            else
                analytics.emplace_back(name, value.Text());
            // Attribution gets text whatever numberFormat says.
            put(name, value.Text());
        } else {
            analytics.emplace_back(name, std::string());
            put(name, std::string());
            Debug::LogWarning("Missing value for parameter: " + name);
        }
    }

    if (options.appsFlyer) {
        std::string text;
        for (const auto& [name, value] : attribution) text += ";" + name + " : " + value;
        Debug::Log("Log event to attribution: " + key + " " + text);
        Services::Attribution().SendEvent(key, attribution);
    }
    if (options.firebase) {
        Debug::Log("Log event to analytics: " + key);
        // The list is moved away here, so nothing after this may use it; the closing log line
        // reads `parameter` instead.
        Services::Analytics().LogEvent(key, std::move(analytics));
    }
    std::string all;
    for (size_t i = 0; i < parameter.size(); ++i) {
        if (i) all += ", ";
        all += parameter[i].Text();
    }
    Debug::Log("Log event success: " + key + " + params: " + all);
}

std::string QORFirebaseManager::GetFirstDayOpen() {
    // Looks in the field first, then in the save store, and only then takes the current day. The
    // field spares later calls the store lookup.
    if (firstDayOpen.empty()) {
        if (platform::TypedSave::HasKey(QORFirebaseManager::first_opened_day)) {
            firstDayOpen = platform::TypedSave::GetString(first_opened_day);
        } else {
            firstDayOpen = platform::Clock::UtcNow().ToString("yyyyMMdd");
            // Saved at once so that later runs return the day of this first call and not their
            // own.
            platform::TypedSave::Set(first_opened_day, firstDayOpen);
        }
    }
    Debug::Log("firstDayOpen " + firstDayOpen);
    return firstDayOpen;
}

void QORFirebaseManager::TrackingEventAds(std::string_view /*key*/,
                                          const platform::TextParameters& /*data*/) {}
