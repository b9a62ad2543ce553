#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace platform {
namespace {

using testsupport::LocalHttpServer;

std::shared_ptr<HttpOperation> SendAndWait(HttpRequest request, double seconds = 10) {
    auto op = HttpClient::Send(std::move(request));
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!op->isDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return op;
}

TEST(HttpClient, SendsTheMethodPathAndHeadersAndReadsTheBody) {
    LocalHttpServer server(LocalHttpServer::Ok(R"({"now":1})"));
    auto op = SendAndWait({server.base() + "/a/b", "GET", {{"X-Test", "yes"}}, 5});
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->error(), "");
    EXPECT_EQ(op->status(), 200);
    EXPECT_EQ(op->body(), R"({"now":1})");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("GET /a/b HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(server.requests()[0].find("X-Test: yes\r\n"), std::string::npos);
}

TEST(HttpClient, ErrorsOfEveryKindComeBackAsText) {
    struct Case {
        const char* name;
        std::string reply;
        std::string error;
    };
    const Case cases[] = {
        {"error status", LocalHttpServer::Ok("nope", 500, "Internal Server Error"), "HTTP/1.1 500"},
        {"not an answer", "garbage\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.reply);
        auto op = SendAndWait({server.base() + "/t", "GET", {}, 5});
        ASSERT_TRUE(op->isDone()) << c.name;
        EXPECT_FALSE(op->error().empty()) << c.name;
        if (!c.error.empty()) {
            EXPECT_EQ(op->error(), c.error) << c.name;
        }
    }
    auto refused = SendAndWait({"http://127.0.0.1:1/t", "GET", {}, 5});
    EXPECT_FALSE(refused->error().empty());
    auto otherProtocol = SendAndWait({"file:///etc/hostname", "GET", {}, 5});
    EXPECT_FALSE(otherProtocol->error().empty());
    EXPECT_EQ(otherProtocol->body(), "");
}

TEST(HttpClient, ATimeoutEndsTheRequestAndReleasingCancelsIt) {
    LocalHttpServer server("");  // never answers
    auto op = SendAndWait({server.base() + "/slow", "GET", {}, 0.3});
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->error(), "Request timeout");
    // Released while pending: the request is cancelled and the worker stops (without the
    // cancel this would wait out the 600 s timeout).
    auto pending = HttpClient::Send({server.base() + "/slow", "GET", {}, 600});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(pending->isDone());
    pending.reset();
}

// The release of a waiting request wakes its worker: it does not wait for the transfer's next
// progress report (about 100 ms or more apart while nothing arrives). A release that waited
// for it would take 50 ms or more about half the time; a busy machine may delay a few.
TEST(HttpClient, ReleasingAWaitingRequestReturnsAtOnce) {
    LocalHttpServer server("");  // never answers
    constexpr int kReleases = 20;
    int slow = 0;
    for (int i = 0; i < kReleases; ++i) {
        auto pending = HttpClient::Send({server.base() + "/slow", "GET", {}, 600});
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const auto start = std::chrono::steady_clock::now();
        pending.reset();
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(50)) ++slow;
    }
    EXPECT_LE(slow, 3) << slow << " of " << kReleases << " releases took 50 ms or more";
}

}  // namespace
}  // namespace platform
