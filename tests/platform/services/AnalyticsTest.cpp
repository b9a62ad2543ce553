/*
 * Checks when analytics events are accepted, dropped, queued and written, and how the log file
 * behaves. Nothing is recorded until a dependency check answers Available, so most tests call
 * Check first or hold the checks and release them by hand. Events may be logged from another
 * thread, but they become records on the main thread when a frame runs. Results are read both from
 * the client's records and from the lines of its file. The last two tests use JsonLinesFile alone,
 * for failed writes and file permissions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "ServicesFixture.h"
#include "platform/core/Log.h"
#include "platform/services/JsonLinesFile.h"

using namespace platform;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    LocalAnalytics& analytics = local->analytics();
    std::filesystem::path File() const { return dir / LocalAnalytics::kFileName; }

    // Starts a check and runs frames until it has answered; returns the status given.
    DependencyStatus Check() {
        // Both values are atomic because the callback runs on the check's own thread. It stores
        // status before done, so once done reads true the status is already set.
        std::atomic<bool> done = false;
        std::atomic<DependencyStatus> status = DependencyStatus::Other;
        Services::Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            status = s;
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done.load(); }));
        return status;
    }
};

}  // namespace

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAnswersAreNotSent) {
    Services::Analytics().LogEvent("early", {{"level_id", 1}});
    Services::Analytics().SetUserProperty("gold", "10");
    RunFor(0.05);  // the check has not answered yet
    Services::Analytics().LogEvent("still_early", {});

    EXPECT_EQ(Check(), DependencyStatus::Available);
    Services::Analytics().LogEvent("level_start", {{"level_id", 1}});

    ASSERT_EQ(analytics.Records().size(), 1u);
    EXPECT_EQ(analytics.Records()[0].name, "level_start");
    // Two events and one user property were refused, 2 + 1 = 3: properties count as dropped too,
    // and none are sent later once the check succeeds.
    EXPECT_EQ(analytics.droppedCount(), 3);
    EXPECT_EQ(ReadLines(File()).size(), 1u);
}

TEST_F(AnalyticsTest, TheCheckAnswersOnItsOwnThreadAfterItsDelay) {
    std::thread::id answeredOn;
    bool answered = false;
    Services::Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus) {
        answeredOn = std::this_thread::get_id();
        answered = true;
    });
    // Brackets the delay: no answer by 0.08 s, an answer by 0.08 + 0.04 = 0.12 s.
    RunFor(0.08);
    EXPECT_FALSE(answered);
    RunFor(0.04);
    EXPECT_TRUE(answered);
    // A default id names no thread, so this shows that the callback really stored one.
    EXPECT_NE(answeredOn, std::thread::id{});
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(analytics.ready());
}

TEST_F(AnalyticsTest, AnEventFromAWorkerThreadIsRecordedOnTheMainThreadInTheNextFrame) {
    // Makes the client ready first; otherwise the event from the other thread would be dropped
    // instead of queued.
    Check();
    // The game's check continuation logs from the client's thread: the client accepts the
    // event there and records it on the main thread.
    analytics.SetHoldDependencyChecks(true);
    Services::Analytics().CheckAndFixDependenciesAsync([](DependencyStatus) {
        Services::Analytics().LogEvent("from_check", {{"n", 1}});
    });
    std::thread other([] { Services::Local().analytics().LogEvent("from_thread", {}); });
    // Joined before the held check is released, which fixes the order of the two events as
    // from_thread, then from_check.
    other.join();
    EXPECT_EQ(analytics.CompleteDependencyChecks(), 1);
    // Both events are accepted by now but wait for a frame, so nothing is recorded until Step
    // runs.
    EXPECT_TRUE(analytics.Records().empty());

    engine.Step();

    auto records = analytics.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "from_thread");
    EXPECT_EQ(records[1].name, "from_check");
    EXPECT_EQ(ReadLines(File()).size(), 2u);
}

TEST_F(AnalyticsTest, AFailedCheckKeepsAnalyticsOffForTheRun) {
    analytics.SetDependencyStatus(DependencyStatus::Missing);
    EXPECT_EQ(Check(), DependencyStatus::Missing);
    Services::Analytics().LogEvent("level_start", {});
    Services::Analytics().SetUserProperty("gold", "5");
    engine.Step();
    EXPECT_FALSE(analytics.ready());
    EXPECT_TRUE(analytics.Records().empty());
    // Refused events must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(AnalyticsTest, HeldChecksAnswerWhenReleasedAndPendingOnesDieWithTheEngine) {
    analytics.SetHoldDependencyChecks(true);
    bool answered = false;
    Services::Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    RunFor(1);
    EXPECT_FALSE(answered);
    EXPECT_EQ(analytics.pendingChecks(), 1);
    EXPECT_EQ(analytics.CompleteDependencyChecks(), 1);
    EXPECT_TRUE(answered);

    // A check still waiting when the engine goes is cancelled, its thread joined.
    int late = 0;
    {
        Engine other;
        // Held so that the check cannot answer by itself before the engine is destroyed at the end
        // of this block.
        Services::Local().analytics().SetHoldDependencyChecks(true);
        Services::Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus) { ++late; });
        other.Step();
    }
    EXPECT_EQ(late, 0);
}

TEST_F(AnalyticsTest, CollectionSwitchAndSessionTimeout) {
    Check();
    Services::Analytics().SetSessionTimeoutDuration(TimeSpan::FromMinutes(30));
    Services::Analytics().LogEvent("a", {});
    // Events logged while collection is off are dropped, not kept back, so turning it on again
    // does not bring them out.
    Services::Analytics().SetAnalyticsCollectionEnabled(false);
    Services::Analytics().LogEvent("dropped", {});
    Services::Analytics().SetAnalyticsCollectionEnabled(true);
    // A gap of 29 minutes is within the 30-minute timeout and keeps session 1; the later gap of 31
    // minutes exceeds it and opens session 2. Each Step lets the engine take in the time that was
    // passed.
    engine.PassTime(29 * 60);
    engine.Step();
    Services::Analytics().LogEvent("b", {});
    engine.PassTime(31 * 60);
    engine.Step();
    Services::Analytics().LogEvent("c", {});

    auto records = analytics.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].session, 1);
    EXPECT_EQ(records[1].session, 1);
    EXPECT_EQ(records[2].session, 2);
    EXPECT_EQ(analytics.droppedCount(), 1);
    EXPECT_EQ(analytics.sessionTimeout().TotalMinutes(), 30);
}

TEST_F(AnalyticsTest, LinesCarryTypedParametersInOrder) {
    Check();
    RunFor(1.0);
    // No frame runs between here and the last log call, so the three lines share this one
    // timestamp.
    double t = LogSeconds(engine.time().realtime);
    Services::Analytics().LogEvent(
        "ad_impression",
        {{"ad_platform", "localnet"}, {"value", 1500}, {"ratio", 1.5}, {"zero", 0.0}});
    Services::Analytics().SetUserProperty("gold_balance", "120");
    Services::Analytics().LogEvent("odd \"text\"", {{"name", "\xff"}});

    auto lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 3u);
    std::string ts = JsonLinesFile::Dump(t);
    // Parameters are written as an array of pairs, which keeps their order. Their types stay
    // visible as well: 1500 has no fraction, while 0.0 keeps its decimal point.
    EXPECT_EQ(lines[0], "{\"t\":" + ts +
                            ",\"kind\":\"event\",\"name\":\"ad_impression\",\"params\":[["
                            "\"ad_platform\",\"localnet\"],[\"value\",1500],[\"ratio\",1.5],["
                            "\"zero\",0.0]]}");
    EXPECT_EQ(lines[1], "{\"t\":" + ts +
                            ",\"kind\":\"user_property\",\"name\":\"gold_balance\",\"params\":[["
                            "\"value\",\"120\"]]}");
    // Text that is not UTF-8 is written with a replacement character, never lost or thrown.
    EXPECT_EQ(lines[2], "{\"t\":" + ts +
                            ",\"kind\":\"event\",\"name\":\"odd \\\"text\\\"\",\"params\":[["
                            "\"name\",\"\xef\xbf\xbd\"]]}");
    EXPECT_EQ(analytics.UserProperty("gold_balance"), "120");

    auto record = analytics.Events("ad_impression").at(0);
    // std::get throws if the variant holds another type, so this checks the stored type as well as
    // the value.
    EXPECT_EQ(std::get<std::int64_t>(record.params[1].value), 1500);
    EXPECT_EQ(std::get<double>(record.params[2].value), 1.5);
}

TEST_F(AnalyticsTest, TheCheckContinuationCanStartAFetchThatEndsOnTheMainThread) {
    // Atomic because the check's thread sets it while the main thread polls it. The fetch
    // continuation is expected on the main thread, the same one that reads continuationThread.
    std::atomic<bool> started = false;
    std::thread::id continuationThread;
    Services::Analytics().CheckAndFixDependenciesAsync([&](DependencyStatus) {
        Services::Analytics().SetAnalyticsCollectionEnabled(true);
        Services::RemoteConfig()
            .FetchAsync(TimeSpan::FromSeconds(5))
            .ContinueWith([&](const ServiceTask& task) {
                continuationThread = std::this_thread::get_id();
                EXPECT_TRUE(task.IsCompletedSuccessfully());
            });
        started = true;
    });
    EXPECT_TRUE(RunUntil([&] { return started.load(); }));
    // The default id serves as "not run yet", so the wait ends once the continuation has stored a
    // real one.
    EXPECT_TRUE(RunUntil([&] { return continuationThread != std::thread::id{}; }));
    EXPECT_EQ(continuationThread, std::this_thread::get_id());
}

// A line that cannot be written is reported once, on the console and on standard error.
TEST(JsonLinesFileFailure, AFailedAppendIsReportedOnce) {
    // Two kinds of failure: /dev/full can be opened but refuses writes as if the disk were full,
    // and /proc/version is a file, so no folder can exist below it.
    for (const char* path : {"/dev/full", "/proc/version/not-a-folder/x.jsonl"}) {
        SCOPED_TRACE(path);
        JsonLinesFile file(path);
        LogCapture log;
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i) file.Append({{"kind", "event"}, {"n", i}});
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.Count("Cannot append to"), 1);
        size_t first = err.find("Cannot append to");
        // Must stop here when nothing is found: npos + 1 wraps to 0, and the search for a second
        // report would then pass for the wrong reason.
        ASSERT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find("Cannot append to", first + 1), std::string::npos) << err;
    }
}

TEST(JsonLinesFileFailure, TheFileIsOwnerOnlyWhateverTheUmask) {
    TempDir dir{"tallyfold-services"};
    // With an empty umask nothing is masked off, so the 0600 below has to come from the class
    // itself. The mask is process-wide and is restored before the first assertion that could
    // return early.
    const mode_t previous = ::umask(0);
    {
        JsonLinesFile file(dir / "log.jsonl");
        file.Append({{"kind", "event"}});
    }
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "log.jsonl").c_str(), &st), 0);
    // The mask 0777 strips the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadLines(dir / "log.jsonl").size(), 1u);
}
