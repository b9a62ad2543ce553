/*
 * Checks how configuration values travel from a server file in the test's directory to the game. A
 * fetch reads them into a set of their own, an activation makes that set the one GetValue reads
 * and stores it in a cache file, and a restart loads the cache. Fetches and activations return
 * tasks that end as frames run, so the tests wait with Await or step a second engine themselves.
 * Cache expiry, failed fetches and writes, continuations and files that cannot be read are covered
 * too.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "platform/core/Log.h"
#include "platform/storage/DurableWrites.h"

using namespace platform;

namespace {

class RemoteConfigTest : public ServicesTest {
protected:
    // config steers the local service, with its server values, fetch outcomes and throttling,
    // while client is the interface a game reads through.
    LocalRemoteConfig& config = local->remoteConfig();
    RemoteConfigClient& client = Services::RemoteConfig();

    // The file plays the server. A fetch that is not answered from earlier values reads it anew,
    // so rewriting it changes what the next such fetch brings.
    void WriteServer(const std::string& json) {
        WriteFile(dir / LocalRemoteConfig::kFileName, json);
    }

    // Runs frames until the task ends; false when it never does within the limit.
    bool Await(const ServiceTask& task, double limit = 5) {
        return RunUntil([&] { return task.IsCompleted(); }, limit);
    }
};

}  // namespace

TEST_F(RemoteConfigTest, WithoutAServerFileEveryKeyIsAbsent) {
    auto task = client.FetchAndActivateAsync();
    ASSERT_TRUE(Await(task));
    // A missing server file counts as a server with no values, not as a failure. GetValue still
    // returns an object for an absent key, whose readings are empty, 0 and false.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    ConfigValue value = client.GetValue("enable_interstitial");
    EXPECT_FALSE(value.HasValue());
    EXPECT_EQ(value.StringValue(), "");
    EXPECT_EQ(value.LongValue(), 0);
    EXPECT_FALSE(value.BooleanValue());
    EXPECT_TRUE(client.Keys().empty());
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, FetchedValuesStayApartUntilActivated) {
    WriteServer(R"({"enable_interstitial":1,"banner_waterfall":"a,b","ratio":1.5,"on":true})");
    auto fetch = client.FetchAsync(TimeSpan::FromSeconds(5));
    ASSERT_TRUE(Await(fetch));
    // Values are kept as text whatever their JSON type: the number 1 becomes "1" and true becomes
    // "true". The typed readings parse that text.
    EXPECT_EQ(config.FetchedValues().at("enable_interstitial"), "1");
    EXPECT_FALSE(client.GetValue("enable_interstitial").HasValue());

    auto activate = client.ActivateAsync();
    ASSERT_TRUE(Await(activate));
    // The result tells whether newly fetched values were put in force, which is a separate matter
    // from the task having ended well.
    EXPECT_TRUE(activate.result());
    EXPECT_EQ(client.GetValue("enable_interstitial").LongValue(), 1);
    EXPECT_EQ(client.GetValue("banner_waterfall").StringValue(), "a,b");
    EXPECT_EQ(client.GetValue("ratio").DoubleValue(), 1.5);
    EXPECT_EQ(client.GetValue("on").StringValue(), "true");
    EXPECT_EQ(client.GetValue("on").source(), ValueSource::RemoteValue);

    auto again = client.ActivateAsync();
    ASSERT_TRUE(Await(again));
    EXPECT_FALSE(again.result());  // nothing new
}

TEST_F(RemoteConfigTest, TypedReadings) {
    struct Case {
        const char* text;
        std::int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // A long reading needs a whole integer, with an optional sign and blanks around it: "1.0"
    // gives 0 as a long but 1 as a double, and "2.5e3" gives 0 and 2500. Trailing letters spoil
    // both, as in "12abc". The boolean goes by the text and not by the number, so "+7" reads as 7
    // but is false, while "YES" and "on" are true with a number of 0.
    const Case cases[] = {
        {"1", 1, 1, true},         {" -12 ", -12, -12, false}, {"+7", 7, 7, false},
        {"1.0", 0, 1, false},      {"true", 0, 0, true},       {"YES", 0, 0, true},
        {"", 0, 0, false},         {"12abc", 0, 0, false},     {"+-3", 0, 0, false},
        {"2.5e3", 0, 2500, false}, {"on", 0, 0, true},         {"0", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.LongValue(), c.asLong);
        EXPECT_EQ(value.DoubleValue(), c.asDouble);
        EXPECT_EQ(value.BooleanValue(), c.asBool);
    }
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryDoesNotReachTheServer) {
    WriteServer(R"({"k":"1"})");
    ASSERT_TRUE(Await(client.FetchAsync(TimeSpan::FromSeconds(5))));
    WriteServer(R"({"k":"2"})");
    // No 5 s have passed since the first fetch, so this one ends well without reading the file: k
    // stays "1" although the file now says "2".
    ASSERT_TRUE(Await(client.FetchAsync(TimeSpan::FromSeconds(5))));
    EXPECT_EQ(config.serverFetchCount(), 1);
    EXPECT_EQ(config.FetchedValues().at("k"), "1");

    RunFor(5);
    ASSERT_TRUE(Await(client.FetchAsync(TimeSpan::FromSeconds(5))));
    EXPECT_EQ(config.serverFetchCount(), 2);
    EXPECT_EQ(config.FetchedValues().at("k"), "2");
}

TEST_F(RemoteConfigTest, FailedFetchesReportTheirReasonAndKeepTheValues) {
    config.SetServerValues({{"k", "1"}});
    // Activated first, so that the last reading of k can show that the failures in between left
    // the active values alone.
    ASSERT_TRUE(Await(client.FetchAndActivateAsync()));

    config.ThrottleFor(TimeSpan::FromMinutes(10));
    // Taken before another frame runs, so the clock still stands where it stood when ThrottleFor
    // set its end.
    DateTime end = engine.UtcNow().AddMinutes(10);
    // A zero expiry sends the fetch to the server. With a longer one the success above could
    // answer it and hide the failure.
    auto throttled = client.FetchAsync(TimeSpan{});
    // Await is true for a faulted task as well: completed means ended, not succeeded.
    ASSERT_TRUE(Await(throttled));
    EXPECT_TRUE(throttled.IsFaulted());
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(client.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(client.Info().throttledEndTime, end);

    // A zero span lifts the throttling, so the next failure is reported as Error and not as
    // Throttled.
    config.ThrottleFor(TimeSpan{});
    config.SetFetchOutcome(FetchOutcome::Fail);
    ASSERT_TRUE(Await(client.FetchAsync(TimeSpan{})));
    EXPECT_EQ(client.Info().lastFetchFailureReason, FetchFailureReason::Error);

    config.SetFetchOutcome(FetchOutcome::Serve);
    local->device().SetReachability(Reachability::None);
    ASSERT_TRUE(Await(client.FetchAsync(TimeSpan{})));
    EXPECT_EQ(client.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(client.GetValue("k").StringValue(), "1");

    local->device().SetReachability(Reachability::Wifi);
    config.SetFetchOutcome(FetchOutcome::NoAnswer);
    auto pending = client.FetchAsync(TimeSpan{});
    // With NoAnswer the task stays open: 10 s of frames do not end it, and the status remains
    // Pending.
    EXPECT_FALSE(Await(pending, 10));
    EXPECT_EQ(client.Info().lastFetchStatus, LastFetchStatus::Pending);
}

TEST_F(RemoteConfigTest, ABrokenServerFileFailsTheFetch) {
    WriteServer("{not json");
    LogCapture log;
    auto task = client.FetchAsync(TimeSpan{});
    ASSERT_TRUE(Await(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(client.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(log.Count("remote_config.json is not a JSON object"), 1);
}

TEST_F(RemoteConfigTest, ActiveValuesSurviveARestart) {
    WriteServer(R"({"time_span_inter_ads":"45"})");
    ASSERT_TRUE(Await(client.FetchAndActivateAsync()));
    {
        Engine next;
        Services::Setup({.dataDir = dir.path()});
        // No fetch is made on the new engine, so 45 can only come from the cache file.
        EXPECT_EQ(Services::RemoteConfig().GetValue("time_span_inter_ads").LongValue(), 45);
    }
}

// The cache file is written only when the active values differ from what it holds: no file
// holds no values, and a restart reads back what it holds.
TEST_F(RemoteConfigTest, TheCacheIsRewrittenOnlyWhenItsValuesChange) {
    const auto cache = dir / LocalRemoteConfig::kActiveFileName;
    auto activateWrites = [&] {
        const long before = DurableWrites::Count();
        // The zero expiry makes the fetch read the server file each time, so a count of 0 below
        // means that the values were equal, not that the fetch was skipped.
        EXPECT_TRUE(Await(client.FetchAsync(TimeSpan{})));
        EXPECT_TRUE(Await(client.ActivateAsync()));
        return DurableWrites::Count() - before;
    };
    // A restart that fetches and activates: the writes it made.
    auto restartWrites = [&] {
        Engine next;
        Services::Setup({.dataDir = dir.path()});
        // Counted from after Setup, so only the writes of the fetch and the activation are
        // measured.
        const long before = DurableWrites::Count();
        ServiceTask task = Services::RemoteConfig().FetchAndActivateAsync();
        // Bounded to 600 frames, so a task that never ends fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) next.Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(Services::RemoteConfig().GetValue("time_span_inter_ads").LongValue(), 45);
        return DurableWrites::Count() - before;
    };
    // Each step builds on the cache left by the one before, so their order matters: no file, then
    // 45 written once, then equal values, then a file that has to be replaced.
    EXPECT_EQ(activateWrites(), 0) << "no server values, no file";
    EXPECT_FALSE(std::filesystem::exists(cache));
    WriteServer(R"({"time_span_inter_ads":"45"})");
    EXPECT_EQ(activateWrites(), 1);
    EXPECT_EQ(activateWrites(), 0) << "the same values again";
    EXPECT_EQ(restartWrites(), 0) << "a restart with the values the file holds";
    WriteFile(cache, "not json");
    EXPECT_EQ(restartWrites(), 1) << "an unreadable file is written anew";
    EXPECT_NE(ReadFile(cache).find("45"), std::string::npos);
}

TEST_F(RemoteConfigTest, ContinuationsRunOnTheMainThreadOnceEach) {
    std::thread::id ranOn;
    int runs = 0;
    ServiceTask task;
    // Started on another thread so that a continuation running there would be noticed. The join
    // must come before task is used again, or two threads would touch it at once.
    std::thread worker([&] { task = client.FetchAsync(TimeSpan{}); });
    worker.join();
    task.ContinueWith([&](const ServiceTask&) {
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // Added after the end, from the main thread: runs at once.
    task.ContinueWith([&](const ServiceTask&) { ++runs; });
    // One run comes from the awaited end and one from the late continuation; the further second of
    // frames shows that neither runs again.
    EXPECT_EQ(runs, 2);
    RunFor(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(RemoteConfigTest, AFailedCacheWriteKeepsTheOldCache) {
    WriteServer(R"({"time_span_inter_ads":"45"})");
    ASSERT_TRUE(Await(client.FetchAndActivateAsync()));
    const auto cache = dir / LocalRemoteConfig::kActiveFileName;
    const std::string before = ReadFile(cache);
    ASSERT_NE(before.find("45"), std::string::npos);

    for (const char* step : {"write", "flush", "rename"}) {
        SCOPED_TRACE(step);
        // Each round serves the name of its step as a new value, so there is something to activate
        // and a write is attempted.
        WriteServer(std::string(R"({"time_span_inter_ads":")") + step + "\"}");
        ::setenv("TALLYFOLD_FAIL_AT_WRITE", (std::string("1:") + step).c_str(), 1);
        // Makes DurableWrites take up the variable just set. The call after unsetenv does the same
        // for its removal, so that the forced failure does not reach later rounds or tests.
        DurableWrites::ReloadSettings();
        LogCapture log;
        ASSERT_TRUE(Await(client.FetchAsync(TimeSpan{})));
        auto activate = client.ActivateAsync();
        ASSERT_TRUE(Await(activate));
        // The activation still reports new values although its cache write failed; the failure is
        // only logged, and the old file stays as it was.
        EXPECT_TRUE(activate.result());
        ::unsetenv("TALLYFOLD_FAIL_AT_WRITE");
        DurableWrites::ReloadSettings();
        EXPECT_EQ(log.Count("the cache was not updated"), 1);
        EXPECT_EQ(ReadFile(cache), before);
    }
    {
        Engine next;
        Services::Setup({.dataDir = dir.path()});
        // The restart goes back to 45, the last value that reached the cache. The text "rename"
        // from the last round would read as 0.
        EXPECT_EQ(Services::RemoteConfig().GetValue("time_span_inter_ads").LongValue(), 45);
    }
}

// Whatever stands in place of either file (too deep, too large, a folder, a link, a device)
// is refused with the file named: the start goes on with no active values, the fetch fails or
// finds none, and nothing is followed through a link or read without end.
TEST_F(RemoteConfigTest, AFileThatCannotBeOneIsRefusedWithItsName) {
    // The link case points here. If the link were followed, the value would read as 45 and fail
    // the check for 0 below.
    WriteFile(dir / "elsewhere.json", R"({"time_span_inter_ads":"45"})");
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    // The huge case is valid JSON with 2 << 20, that is 2,097,152, letters in one value, so only
    // its size can be refused. The deep case has balanced brackets, so it is the 50000 levels that
    // matter.
    const std::vector<Case> cases = {
        {"deep",
         [](const auto& p) { WriteFile(p, std::string(50000, '[') + std::string(50000, ']')); },
         "is not a JSON object"},
        {"huge",
         [](const auto& p) { WriteFile(p, "{\"k\":\"" + std::string(2 << 20, 'x') + "\"}"); },
         "is larger than"},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "is a directory"},
        {"endless link", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "is a link"},
        {"link",
         [this](const auto& p) { std::filesystem::create_symlink(dir / "elsewhere.json", p); },
         "is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are replaced before Setup, because the cache is read at the start and the
        // server file at the fetch.
        for (const char* name : {LocalRemoteConfig::kActiveFileName, LocalRemoteConfig::kFileName})
            c.make(dir / name);
        {
            LogCapture log;
            Engine next;
            Services::Setup({.dataDir = dir.path()});
            RemoteConfigClient& remote = Services::RemoteConfig();
            EXPECT_TRUE(remote.Keys().empty());
            auto task = remote.FetchAsync(TimeSpan{});
            next.Advance(2);
            EXPECT_TRUE(task.IsCompleted());
            auto activate = remote.ActivateAsync();
            next.Advance(2);
            ASSERT_TRUE(activate.IsCompleted());
            EXPECT_EQ(remote.GetValue("time_span_inter_ads").LongValue(), 0);
            for (const char* name :
                 {LocalRemoteConfig::kActiveFileName, LocalRemoteConfig::kFileName}) {
                const std::string named = (dir / name).string();
                bool found = false;
                // A single entry must hold both the path and the reason, so a message about one
                // file cannot pass for the other.
                for (const auto& entry : log.Entries())
                    found = found || (entry.message.find(named) != std::string::npos &&
                                      entry.message.find(c.says) != std::string::npos);
                EXPECT_TRUE(found) << name;
            }
        }
        // remove_all clears the folder case too, and it removes a link itself rather than its
        // target, so the next case finds both names free and elsewhere.json stays.
        for (const char* name : {LocalRemoteConfig::kActiveFileName, LocalRemoteConfig::kFileName})
            std::filesystem::remove_all(dir / name);
    }
    // The content is unchanged, so the activations wrote nothing through the link either.
    EXPECT_EQ(ReadFile(dir / "elsewhere.json"), R"({"time_span_inter_ads":"45"})");
}
