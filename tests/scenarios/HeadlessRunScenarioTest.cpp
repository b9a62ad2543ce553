// Headless runs of the real program: the same seed, clock and script give the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramProcess.h"

using tallyfold::testing::ReadWholeFile;
using tallyfold::testing::RunProgramProcess;
using tallyfold::testing::ScratchFolder;

namespace {

// The first visit's road: the splash, the store, a free pack opened and filed, a mini-game
// hub, and a few refused taps along the way.
const char* const kRoad =
    "wait 2\n"
    "screen\n"
    "tap Shop\n"
    "tap BuyPack\n"
    "tap Common 1\n"
    "wait 3\n"
    "screen\n"
    "tap Pack\n"
    "wait 2\n"
    "screen\n"
    "tap Card 1\nwait 1.5\ntap Card 2\nwait 1.5\ntap Card 3\nwait 1.5\ntap Card 4\nwait 2\n"
    "screen\n"
    "tap MiniGame\n"
    "wait 1\n"
    "screen\n"
    "state\n";

struct Played {
    int status;
    std::string output, errors, analytics, attribution, log;
};

// A process of its own each time: the game keeps some generators for the whole process.
Played Play() {
    ScratchFolder work;
    const auto data = work.path() / "data";
    auto end = RunProgramProcess(work.path(), data, kRoad);
    return {end.status,
            end.output,
            end.errors,
            ReadWholeFile(data / "analytics.jsonl"),
            ReadWholeFile(data / "attribution.jsonl"),
            ReadWholeFile(data / "tallyfold.log")};
}

}  // namespace

TEST(HeadlessRunScenario, TheSameSeedClockAndScriptGiveTheSameBytes) {
    Played a = Play(), b = Play();
    EXPECT_EQ(a.status, 3) << a.errors;  // the blocked Shop tap
    EXPECT_GT(a.output.size(), 1000u);
    EXPECT_NE(a.output.find("dialog HomeUI"), std::string::npos);
    EXPECT_EQ(a.output.find("[log]"), std::string::npos) << "no log line on standard output";
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(a.errors, b.errors);
    EXPECT_EQ(a.analytics, b.analytics);
    EXPECT_EQ(a.attribution, b.attribution);
    EXPECT_EQ(a.log, b.log);
    EXPECT_NE(a.log.find("[log] "), std::string::npos);
}
