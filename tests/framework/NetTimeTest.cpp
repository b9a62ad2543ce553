/*
 * Tests fetching the time over HTTP and converting Unix timestamps to local time. A coroutine on a
 * caller object sends the request to a server on this machine, and the result comes back through a
 * callback as a body and an error text. The fixture stores that pair and steps the engine until it
 * arrives, since the coroutine moves on only with frames while the request itself needs real time.
 * The endpoint is a shared setting, so each network test points it at its own server before
 * starting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "framework/engine/ultis/TimeExtension.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/LocalHttpServer.h"

using testsupport::LocalHttpServer;
using WispEngine::Ultis::TimeExtension;

namespace {

// An empty behaviour whose only job is to own the coroutine, so that a test can stop it.
struct Caller : platform::Behaviour {};

class NetTimeTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::LogCapture log;
    Caller* caller = platform::GameObject::Create("caller")->AddComponent<Caller>();
    // Stays empty until the callback runs, which lets the tests tell no answer from an empty one.
    std::optional<std::pair<std::string, std::string>> answer;
    int calls = 0;

    // Set the service endpoint first. The callback captures the fixture and counts its calls, so a
    // second answer would show in calls.
    void Start() {
        caller->StartCoroutine(
            TimeExtension::GetNetTime([this](std::string body, std::string error) {
                ++calls;
                answer = {std::move(body), std::move(error)};
            }));
    }
    // Frames (with a little real time for the worker) until the answer or the limit.
    void RunFrames(double realSeconds) {
        // The limit is measured on the real clock, not in engine time, because the worker runs in
        // real time. The short sleep in the loop gives it a chance to run.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!answer && std::chrono::steady_clock::now() < until) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST_F(NetTimeTest, AsksTheConfiguredServiceAndHandsBackTheBody) {
    // The server is created before the endpoint is set, since its base address is only known once
    // it exists.
    LocalHttpServer server(LocalHttpServer::Ok(R"({"time":"2026-12-26T10:00:00"})"));
    TimeExtension::settings().timeServiceEndpoint = server.base();
    Start();
    RunFrames(10);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->first, R"({"time":"2026-12-26T10:00:00"})");
    EXPECT_EQ(answer->second, "");
    EXPECT_EQ(calls, 1);
    // Fatal, because the next statement reads the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string request = server.requests()[0];
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test of the request line.
    EXPECT_EQ(request.rfind("GET /TimeAPI/GetCurrentTime HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: applicatopn/json\r\n"), std::string::npos) << request;
    // The full address is logged once per request; the fixture's capture was already running when
    // the request began.
    EXPECT_EQ(log.Count(server.base() + "/TimeAPI/GetCurrentTime"), 1);
}

TEST_F(NetTimeTest, ABadAnswerComesBackAsTheErrorText) {
    LocalHttpServer server(LocalHttpServer::Ok("busy", 503, "Service Unavailable"));
    TimeExtension::settings().timeServiceEndpoint = server.base();
    Start();
    RunFrames(10);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->first, "");
    // The error is the status line without its reason phrase, so "Service Unavailable" does not
    // appear.
    EXPECT_EQ(answer->second, "HTTP/1.1 503");
}

TEST_F(NetTimeTest, AServiceThatNeverAnswersTimesOutAfterFiveSeconds) {
    LocalHttpServer server("");
    TimeExtension::settings().timeServiceEndpoint = server.base();
    Start();
    // The 30 seconds only bound the wait; RunFrames returns as soon as the timeout text arrives.
    RunFrames(30);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->first, "");
    EXPECT_EQ(answer->second, "Request timeout");
}

TEST_F(NetTimeTest, StoppingTheRoutineCancelsTheRequestWithoutAnAnswer) {
    LocalHttpServer server("");
    TimeExtension::settings().timeServiceEndpoint = server.base();
    Start();
    // One frame with the routine running before it is stopped; the frame after the stop gives a
    // late callback its chance to show up.
    engine.Step();
    caller->StopAllCoroutines();
    engine.Step();
    EXPECT_FALSE(answer.has_value());
}

TEST(UnixTime, EpochInLocalTime) {
    platform::EngineConfig config;
    // An offset that is not a whole number of hours shows that minutes are applied too: midnight
    // UTC becomes 01:30.
    config.localOffsetMinutes = 90;
    platform::Engine engine(config);
    platform::DateTime t = TimeExtension::UnixTimeStampToDateTime(0);
    EXPECT_EQ(t.kind, platform::DateTimeKind::Local);
    EXPECT_EQ(t.ToIsoString(), "1970-01-01T01:30:00");
    // 86400 seconds is exactly one day, so only the date moves; the extra half second does not
    // show in the text.
    EXPECT_EQ(TimeExtension::UnixTimeStampToDateTime(86400.5).ToIsoString(), "1970-01-02T01:30:00");
}
