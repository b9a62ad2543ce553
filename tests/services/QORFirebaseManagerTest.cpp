/*
 * Checks how QORFirebaseManager starts up, sends events to the analytics and attribution clients
 * and reads remote values, and how the first-opened day is stored. The cases built on SdkTest run
 * the manager's start-up coroutine on a fixed clock, then inspect the client records, the captured
 * log or the stores. StartAnalytics makes the service clients only while `local` is null, so after
 * an explicit SetupServices the remote values handed to StartAnalytics are ignored. It does not
 * start attribution, so tests that look at attribution records start that client themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/services/Services.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/OnFirebaseInitSuccess.h"
#include "services/QORFirebaseManager.h"
#include "services/TrackUser.h"

using namespace platform;

namespace {

using Params = std::vector<AnalyticsParameter>;

class FirebaseTest : public SdkTest {
protected:
    // Leaves out records of other kinds, such as user properties, so sizes and indexes in the
    // tests count events alone.
    std::vector<AnalyticsRecord> Events() const {
        std::vector<AnalyticsRecord> out;
        for (auto& r : local->analytics().Records())
            if (r.kind == "event") out.push_back(r);
        return out;
    }
};

// Adds up the success flag instead of counting calls: an announcement of a failed start would
// leave `heard` at 0, just as no announcement would.
struct Listener : IEventBusListener<OnFirebaseInitSuccess> {
    int heard = 0;
    void OnEventRaised(const OnFirebaseInitSuccess& n) override { heard += n.isInitSuccess; }
};

}  // namespace

TEST_F(FirebaseTest, AnEventBeforeAnalyticsIsReadyIsDroppedAfterItsKeyIsLogged) {
    SetupServices();
    firebase = GameObject::Create("m")->AddComponent<QORFirebaseManager>();
    // The engine is not stepped until RunUntil below, so `inited` is still false when the first
    // event is logged.
    firebase->StartCoroutine(firebase->FirebaseInit());
    LogCapture log;
    QORFirebaseManager::LogEventProxy({}, "early event", {"a", 1});
    EXPECT_FALSE(firebase->inited());
    // The key is normalised and logged ahead of the readiness test, so its underscored form shows
    // up even though the event goes no further.
    EXPECT_EQ(log.Count("early_event"), 1);
    EXPECT_EQ(log.Count("Log event start"), 0);

    ASSERT_TRUE(RunUntil([&] { return firebase->inited(); }));
    QORFirebaseManager::LogEventProxy({}, "late", {});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "late");
    EXPECT_EQ(local->analytics().droppedCount(), 0) << "the early event never reached the client";
}

TEST_F(FirebaseTest, KeyNormalisationFirstOpenedDayAndParameterPairing) {
    StartAnalytics();
    local->attribution().Start();
    LogCapture log;
    // The outer spaces are trimmed and the inner one becomes an underscore. The list is read as
    // name, value, name, value, so the odd third entry is a name without a value: it is sent with
    // empty text and a warning is logged.
    GameGlobalManager::LogEventProxy(" level start ", {"pack_id", 3, "time_duration"});

    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_start");
    // The first-opened day is put in front of the caller's parameters for analytics only; the
    // attribution record below lacks it. The format is day/month/year, so 5 March 2024 gives
    // 05/03/2024.
    EXPECT_EQ(
        events[0].params,
        (Params{{"first_opened_day", "05/03/2024"}, {"pack_id", "3"}, {"time_duration", ""}}));
    EXPECT_EQ(log.Count("Missing value for parameter: time_duration"), 1);
    auto sent = local->attribution().Records();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "level_start");
    EXPECT_EQ(sent[0].params, (TextParameters{{"pack_id", "3"}, {"time_duration", ""}}));
    // The success line prints the flat list as the caller passed it, without the empty value
    // filled in for time_duration.
    EXPECT_EQ(log.Count("Log event success: level_start + params: pack_id, 3, time_duration"), 1);
}

TEST_F(FirebaseTest, NumberFormatSendsNumbersToAnalyticsAndInvariantTextToAttribution) {
    StartAnalytics();
    local->attribution().Start();
    SendEventOptions options;
    options.numberFormat = true;
    // One pair for each kind of value. The int widens to 64 bits and the float to double (0.25 is
    // exact in binary, so it compares equal), while the bool stays the text "True" even with
    // numberFormat on. A null name and a null value both become empty text.
    QORFirebaseManager::LogEventProxy(
        options, "ad_impression",
        {"n", 3, "r", 1.5, "f", 0.25f, "t", true, "s", "x", nullptr, nullptr});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].params, (Params{{"first_opened_day", "05/03/2024"},
                                          {"n", std::int64_t{3}},
                                          {"r", 1.5},
                                          {"f", 0.25},
                                          {"t", "True"},
                                          {"s", "x"},
                                          {"", ""}}));
    EXPECT_EQ(local->attribution().Records().at(0).params,
              (TextParameters{
                  {"n", "3"}, {"r", "1.5"}, {"f", "0.25"}, {"t", "True"}, {"s", "x"}, {"", ""}}));

    // Without it, numbers travel as text.
    QORFirebaseManager::LogEventProxy({}, "plain", {"n", 3, "r", 1.5});
    EXPECT_EQ(Events().back().params,
              (Params{{"first_opened_day", "05/03/2024"}, {"n", "3"}, {"r", "1.5"}}));
}

TEST_F(FirebaseTest, TheLogOptionPicksTheSinks) {
    StartAnalytics();
    local->attribution().Start();
    struct Case {
        LogEventOption option;
        bool analytics, attribution;
    };
    for (Case c :
         {Case{LogEventOption::BOTH, true, true}, Case{LogEventOption::FIREBASE, true, false},
          Case{LogEventOption::APPFLYER, false, true}}) {
        // Records pile up over the loop, so each case is measured as growth from the counts taken
        // just before its call.
        size_t events = Events().size(), sent = local->attribution().Records().size();
        firebase->LogEvent(c.option, "e", {"k", 1});
        EXPECT_EQ(Events().size() - events, c.analytics ? 1u : 0u);
        EXPECT_EQ(local->attribution().Records().size() - sent, c.attribution ? 1u : 0u);
    }
}

TEST_F(FirebaseTest, TheFirstOpenDayIsWrittenOncePerInstall) {
    StartAnalytics();
    QORFirebaseManager::LogEventProxy({}, "a", {});
    EXPECT_EQ(prefs.GetString("qor_first_opened_day"), "05/03/2024");

    // With the clock moved on to 1 April, a day worked out afresh for each event would give
    // 01/04/2024 for "b".
    engine.SetUtcNow(DateTime::FromParts(2024, 4, 1, 9, 0, 0, 0, DateTimeKind::Utc));
    QORFirebaseManager::LogEventProxy({}, "b", {});
    for (const auto& e : Events())
        EXPECT_EQ(e.params.front(), (AnalyticsParameter{"first_opened_day", "05/03/2024"}));
}

TEST(TrackUserTest, AStoredDayIsKeptAndABlankOneIsReplaced) {
    Engine engine;
    PreferenceStore prefs;
    PlayerPrefs::Scope scope(prefs);
    Clock::SetUtcNow(DateTime::FromParts(2025, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc));
    Clock::SetLocalOffsetMinutes(120);  // already 1 January locally: the UTC date counts
    // Text made only of spaces counts as no stored day, so it is replaced and the new day is
    // written back to the store.
    prefs.SetString(TrackUser::KEY_SAVE, "  ");
    TrackUser fresh;
    EXPECT_EQ(fresh.FirstOpenedDay(), "31/12/2025");
    EXPECT_EQ(prefs.GetString(TrackUser::KEY_SAVE), "31/12/2025");

    prefs.SetString(TrackUser::KEY_SAVE, "02/01/2020");
    // A second object is built after the store has changed, so its answer has to come from the
    // store. The old day is returned as it stands, whatever the clock says.
    TrackUser stored;
    EXPECT_EQ(stored.FirstOpenedDay(), "02/01/2020");
}

TEST_F(FirebaseTest, RemoteIntegersParseDecimalTextOnly) {
    StartAnalytics({{"one", "1"},
                    {"minus", " -7 "},
                    {"real", "1.0"},
                    {"word", "true"},
                    {"big", "2147483648"},
                    {"plus", "+12"}});
    struct Case {
        const char* key;
        int expected;
    };
    // Surrounding spaces and a leading sign are accepted. A decimal point, a word, an absent or
    // empty key, and 2147483648, one above the largest int, all give 0, so a caller cannot tell
    // these from a real 0.
    for (Case c : {Case{"one", 1}, Case{"minus", -7}, Case{"real", 0}, Case{"word", 0},
                   Case{"missing", 0}, Case{"big", 0}, Case{"plus", 12}, Case{"", 0}})
        EXPECT_EQ(firebase->GetIntValue(c.key), c.expected) << c.key;
    // The string getter returns the text untrimmed, although the integer getter accepts the same
    // value as -7.
    EXPECT_EQ(firebase->GetStringValue("minus"), " -7 ");
    EXPECT_TRUE(firebase->GetBooleanValue("word"));
    EXPECT_FLOAT_EQ(firebase->GetFloatValue("real"), 1.0f);
    EXPECT_FLOAT_EQ(firebase->GetFloatValue("word"), 0.0f);
}

TEST_F(FirebaseTest, BeforeTheCheckAnswersTheGettersGiveTheirFallbacks) {
    // These values count as activated in an earlier run, so they are there before any fetch. The
    // 0, empty text and false below therefore come from the wait for the dependency check, not
    // from missing keys.
    SetupServices({{"one", "1"}, {"real", "2.5"}});
    firebase = GameObject::Create("m")->AddComponent<QORFirebaseManager>();
    EXPECT_EQ(firebase->GetIntValue("one"), 0);
    EXPECT_EQ(firebase->GetStringValue("one"), "");
    EXPECT_FALSE(firebase->GetBooleanValue("one"));
    EXPECT_FLOAT_EQ(firebase->GetFloatValue("real"), 2.5f) << "the real getter does not wait";
}

TEST_F(FirebaseTest, TheRemoteSwitchesAreReadAtASuccessfulFetch) {
    struct Case {
        const char* enable;
        bool expected;
    };
    // The switch is on only for a text that reads as the integer 1. "true" leaves it off, although
    // GetBooleanValue accepts that word.
    for (Case c : {Case{"1", true}, Case{"true", false}, Case{"1.0", false}, Case{"0", false}}) {
        SCOPED_TRACE(c.enable);
        // Each case runs on its own engine. StartAnalytics and RunUntil work through
        // Engine::Current, so they follow this one and not the fixture's.
        Engine scoped(Config());
        // Without this reset StartAnalytics would skip SetupServices, and the case would run on
        // the previous case's values.
        local = nullptr;
        // The scratch directory is shared by all cases, so the values activated by the last one
        // are deleted first.
        std::filesystem::remove(dir / LocalRemoteConfig::kActiveFileName);
        StartAnalytics({{"enable_interstitial", c.enable}, {"banner_waterfall", "a,b"}});
        EXPECT_EQ(firebase->EnableInterstitial(), c.expected);
        EXPECT_EQ(firebase->GetTimeSpanInterAds(), 0) << "a missing key replaces the start value";
        EXPECT_EQ(firebase->GetBannerConfig(), "a,b");
        EXPECT_TRUE(QORFirebaseManager::FetchDataSuccess());
        local = nullptr;
    }
}

TEST_F(FirebaseTest, TheFirstCompletionStartsExactlyOneMoreFetch) {
    SetupServices();
    Listener listener;
    EventBus<OnFirebaseInitSuccess>::Subscribe(listener);
    // Set before the start-up so that both fetches are refused.
    local->remoteConfig().ThrottleFor(TimeSpan::FromMinutes(10));
    LogCapture log;
    StartAnalytics();
    // StartAnalytics returns once the index reaches 2. The extra 20 seconds give a third fetch
    // time to show up if the second completion started one.
    engine.Advance(20);
    EXPECT_EQ(firebase->indexFecth(), 2);
    EXPECT_EQ(log.Count("QOR Manager FirebaseInit 4"), 2);
    // The local time zone is UTC: 10:00 plus the start-up and ten minutes.
    EXPECT_EQ(log.Count("Fetch throttled until 3/5/2024 10:10:"), 2);
    EXPECT_EQ(listener.heard, 0);
    EXPECT_FALSE(QORFirebaseManager::FetchDataSuccess());
    EventBus<OnFirebaseInitSuccess>::Unsubscribe(listener);
}

TEST_F(FirebaseTest, SuccessfulFetchesAnnounceThemselves) {
    SetupServices();
    // Subscribed before StartAnalytics, because announcements can already come while that call
    // steps the engine.
    Listener listener;
    EventBus<OnFirebaseInitSuccess>::Subscribe(listener);
    StartAnalytics();
    engine.Advance(5);
    EXPECT_EQ(listener.heard, 2);
    EXPECT_EQ(local->remoteConfig().serverFetchCount(), 1) << "the re-fetch is served from cache";
    EventBus<OnFirebaseInitSuccess>::Unsubscribe(listener);
}

TEST_F(FirebaseTest, AFailedCheckLeavesAnalyticsOffForTheRun) {
    // Called first, so the empty map passed to StartAnalytics below has no effect and "one" keeps
    // its value.
    SetupServices({{"one", "1"}});
    LogCapture log;
    StartAnalytics({}, DependencyStatus::Missing);
    EXPECT_FALSE(firebase->inited());
    EXPECT_EQ(log.Count("QOR Manager FirebaseInit: could not resolve"), 1);
    EXPECT_EQ(log.Count("QOR Manager FirebaseInit 4"), 0) << "no fetch";
    QORFirebaseManager::LogEventProxy({}, "level start", {});
    QORFirebaseManager::SetFirebaseProperty("soft", "1");
    EXPECT_EQ(log.Count("level_start"), 1);
    EXPECT_TRUE(local->analytics().Records().empty());
    // "one" holds an activated "1", but after a failed check the integer getter goes on giving its
    // fallback.
    EXPECT_EQ(firebase->GetIntValue("one"), 0);
}

TEST_F(FirebaseTest, UserPropertiesAreSetOnlyOnceInitialised) {
    SetupServices();
    firebase = GameObject::Create("m")->AddComponent<QORFirebaseManager>();
    // A property set this early is discarded, not queued: only "2" appears in the records at the
    // end.
    QORFirebaseManager::SetFirebaseProperty("soft", "1");
    firebase->StartCoroutine(firebase->FirebaseInit());
    ASSERT_TRUE(RunUntil([&] { return firebase->inited(); }));
    QORFirebaseManager::SetFirebaseProperty("soft", "2");
    EXPECT_EQ(PropertyValues("soft"), std::vector<std::string>{"2"});
}

TEST_F(FirebaseTest, TheFirstManagerStaysRegisteredAndSurvivesSceneLoads) {
    SetupServices();
    auto* first = GameObject::Create("a")->AddComponent<QORFirebaseManager>();
    auto* second = GameObject::Create("b")->AddComponent<QORFirebaseManager>();
    EXPECT_EQ(QORFirebaseManager::Instance(), first);
    EXPECT_EQ(first->gameObject().scene(), &engine.survivorScene());
    EXPECT_NE(second->gameObject().scene(), &engine.survivorScene()) << "a later copy stays put";
    // A frame passes before the count, so a removal put off to the end of the frame would show.
    engine.Step();
    EXPECT_EQ(FindObjectsOfType<QORFirebaseManager>().size(), 2u) << "neither is removed";
}

// This day is separate from the one TrackUser keeps: it lives in the save store under another key,
// as year, month and day without separators.
TEST_F(FirebaseTest, TheSaveStoreFirstOpenDayIsMadeOnce) {
    SetupServices();
    firebase = GameObject::Create("m")->AddComponent<QORFirebaseManager>();
    EXPECT_EQ(firebase->GetFirstDayOpen(), "20240305");
    EXPECT_EQ(save.GetString("first_opened_day"), "20240305");
    save.SetString("first_opened_day", "20200101");
    EXPECT_EQ(firebase->GetFirstDayOpen(), "20240305") << "cached for the run";
}
