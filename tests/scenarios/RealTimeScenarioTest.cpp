// Interactive play runs in real time between commands: the splash gives way to the home screen
// with no `wait`, and nothing of the log reaches the screen.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Program.h"
#include "support/ProgramProcess.h"
#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

using tallyfold::Program;
using tallyfold::ScenarioRunner;

TEST(RealTimeScenario, TimePassingWhileThePromptWaitsPrintsTheScreenAsItChanges) {
    ScenarioRunner run;
    std::vector<std::string> printed;
    double gameSeconds = 0;
    run.inspect = [&](Program& program) {
        const double start = program.engine().time().realtime;
        // Four seconds in tenths, as the prompt's idle ticks would pass them.
        std::vector<double> at;
        for (int i = 1; i <= 40; ++i)
            if (std::string text = program.PassRealTime(0.1); !text.empty()) {
                printed.push_back(text);
                at.push_back(i * 0.1);
            }
        gameSeconds = program.engine().time().realtime - start;
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(at[i] - at[i - 1], Program::kReprintSeconds - 1e-9) << "a few a second";
        // Nothing changes on a screen that stands still.
        EXPECT_EQ(program.PassRealTime(Program::kReprintSeconds), "");
    };
    auto r = run.Run("screen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.output.find("dialog Splash"), std::string::npos) << r.output;
    EXPECT_NEAR(gameSeconds, 4.0, 1.0 / 60 + 1e-9);
    ASSERT_FALSE(printed.empty());
    EXPECT_NE(printed.back().find("  dialog HomeUI\n"), std::string::npos) << printed.back();
    EXPECT_EQ(printed.back().find("dialog Splash"), std::string::npos);
    EXPECT_EQ(r.screens.size(), 1 + printed.size()) << "every screen printed is reported";
    // A catch-up after a long stall is cut.
    ScenarioRunner stalled;
    stalled.inspect = [&](Program& program) {
        const double start = program.engine().time().realtime;
        program.PassRealTime(30);
        EXPECT_NEAR(program.engine().time().realtime - start, Program::kMaxCatchUp, 1.0 / 60);
    };
    stalled.Run("");
}

namespace {

// Reads what the program writes to the terminal until `until` shows or the time is up.
bool ReadUntil(int fd, std::string& seen, const std::string& until, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (seen.find(until) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) return seen.find(until) != std::string::npos;
        seen.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

// Starts the program on a new terminal (of `size`, when given); `terminal` is our end of it.
pid_t StartOnTerminal(const std::string& data, int& terminal, winsize* size = nullptr) {
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, size);
    if (pid == 0) {
        ::execl(TALLYFOLD_PROGRAM, "tallyfold", "--data-dir", data.c_str(), "--seed", "1",
                "--clock", "2026-12-26T10:00:00", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Types `quit` and waits up to ten seconds for the program to end, keeping the terminal
// drained into `seen`; a program that does not end is killed. Closes the terminal and returns
// the program's wait status.
int QuitAndWait(pid_t pid, int terminal, std::string& seen) {
    ::write(terminal, "quit\r", 5);
    int status = -1;
    pid_t ended = 0;
    for (int i = 0; i < 1000 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; ++i) {
        std::string rest;
        ReadUntil(terminal, rest, "\x01", 0.01);
        seen += rest;
        ::usleep(10000);
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the program did not quit";
    }
    ::close(terminal);
    return status;
}

}  // namespace

TEST(RealTimeScenario, UnderATerminalTheSplashGivesWayToTheHomeScreenWithNoWait) {
    tallyfold::testing::ScratchFolder work;
    const std::string data = (work.path() / "data").string();
    int terminal = -1;
    const pid_t pid = StartOnTerminal(data, terminal);
    ASSERT_GE(pid, 0);
    std::string seen;
    EXPECT_TRUE(ReadUntil(terminal, seen, "dialog Splash", 20)) << seen;
    EXPECT_TRUE(ReadUntil(terminal, seen, "  dialog HomeUI", 30)) << seen;
    EXPECT_TRUE(ReadUntil(terminal, seen, "> ", 10)) << seen;
    const std::string typed = "tap BuyPack\r";
    ASSERT_EQ(::write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    EXPECT_TRUE(ReadUntil(terminal, seen, "dialog CardStoreDialog", 20)) << seen;
    const int status = QuitAndWait(pid, terminal, seen);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const char* log : {"[log]", "[warning]", "[error]"})
        EXPECT_EQ(seen.find(log), std::string::npos) << log << " on the screen:\n" << seen;
    EXPECT_NE(
        tallyfold::testing::ReadWholeFile(work.path() / "data" / "tallyfold.log").find("[log]"),
        std::string::npos);
}

// Half a minute at the home screen while the gift box counts down: the screen is printed once,
// and the countdown ticks in the status before the prompt.
TEST(RealTimeScenario, AnIdleHomeScreenIsPrintedOnceAndItsCountdownTicksInTheStatus) {
    tallyfold::testing::ScratchFolder work;
    const auto dataDir = work.path() / "data";
    SeedReturningPlayer(dataDir);
    const std::string data = dataDir.string();
    int terminal = -1;
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 200;
    const pid_t pid = StartOnTerminal(data, terminal, &size);
    ASSERT_GE(pid, 0);
    std::string seen;
    ASSERT_TRUE(ReadUntil(terminal, seen, "  dialog HomeUI", 30)) << seen;
    ASSERT_TRUE(ReadUntil(terminal, seen, "> ", 10)) << seen;
    // The home screen settles first (its native ad loads); then half a minute passes.
    ReadUntil(terminal, seen, "\x01", 3);
    std::string idle;
    ReadUntil(terminal, idle, "\x01", 30);
    QuitAndWait(pid, terminal, seen);
    EXPECT_EQ(idle.find("screen\r\n"), std::string::npos) << "printed again while idle:\n" << idle;
    // The status is drawn again as the countdown ticks, about once a second.
    int ticks = 0;
    const std::string tick = "[GiftBox (not interactable: the next gift in 00:04:";
    for (size_t at = idle.find(tick); at != std::string::npos; at = idle.find(tick, at + 1))
        ++ticks;
    EXPECT_GE(ticks, 20) << idle;
    EXPECT_LE(ticks, 40) << idle;
    EXPECT_NE(idle.find("; 00:04:2"), std::string::npos) << idle;
}
