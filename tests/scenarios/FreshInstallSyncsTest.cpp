// The first-pack road of a fresh install, run as the real program with every sync it makes
// counted (tests/preload/SyncCounter.cpp): the stores are made without a sync of their own,
// nothing unchanged is written again, and closing syncs each store once at most.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;
using tallyfold::testing::ProcessEnd;
using tallyfold::testing::RunProgramProcess;
using tallyfold::testing::ScratchFolder;

constexpr const char* kFirstPackRoad =
    "wait 2\ntap BuyPack\ntap Common 1\nwait 2\ndrag 0.5 0.4 0.5 0.7\nwait 3\n"
    "tap Card 1\ntap Card 2\ntap Card 3\ntap Card 4\nwait 1\n"
    "tap Card 1\nwait 1.5\ntap Card 2\nwait 1.5\ntap Card 3\nwait 1.5\ntap Card 4\nwait 2\n"
    "tap MiniGame\nwait 2\n";

// The syncs of one run of `script` on `data`, one line each ("fdatasync <file>").
std::vector<std::string> CountedSyncs(const fs::path& work, const fs::path& data,
                                      const std::string& script, ProcessEnd& end) {
    const fs::path trace = work / "syncs.txt";
    fs::remove(trace);
    const char* asan = std::getenv("ASAN_OPTIONS");
    end = RunProgramProcess(work, data, script,
                            {std::string("LD_PRELOAD=") + TALLYFOLD_SYNC_COUNTER,
                             "TALLYFOLD_SYNC_TRACE=" + trace.string(),
                             // A sanitizer build checks that its runtime is loaded first.
                             std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                 "verify_asan_link_order=0"});
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(FreshInstallSyncs, TheFirstPackRoadSyncsAtMostEightTimesAndKeepsWhatItBought) {
    ScratchFolder work;
    const fs::path data = work / "data";
    ProcessEnd end;
    const auto syncs = CountedSyncs(work.path(), data, kFirstPackRoad, end);
    ASSERT_EQ(end.status, 0) << end.errors;
    ASSERT_NE(end.output.find("tapped MiniGame"), std::string::npos) << end.output;
    EXPECT_LE(syncs.size(), 8u) << Joined(syncs);
    // The stores are synced before the program ends, so the counter does see them.
    EXPECT_NE(Joined(syncs).find("prefs.sqlite3"), std::string::npos) << Joined(syncs);
    EXPECT_NE(Joined(syncs).find("save.sqlite3"), std::string::npos) << Joined(syncs);
    EXPECT_EQ(Joined(syncs).find("remote_config_active.json"), std::string::npos)
        << "no remote values, so no cache to write";

    platform::PreferenceStore prefs({.dataDir = data});
    EXPECT_EQ(prefs.GetInt("CountCardBought"), 1);
}

// An existing player's start that buys nothing: the remote-config cache is not written again
// and each store syncs once at most, when it closes.
TEST(FreshInstallSyncs, ALaterStartSyncsEachStoreOnceAtMost) {
    ScratchFolder work;
    const fs::path data = work / "data";
    ProcessEnd end;
    CountedSyncs(work.path(), data, "wait 3\n", end);
    ASSERT_EQ(end.status, 0) << end.errors;
    const auto syncs = CountedSyncs(work.path(), data, "wait 3\n", end);
    ASSERT_EQ(end.status, 0) << end.errors;
    EXPECT_LE(syncs.size(), 2u) << Joined(syncs);
}

}  // namespace
