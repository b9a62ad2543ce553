// A store purchase of gems, run as the real program and ended by SIGKILL in place of each
// durable write in turn; the next start shows the reward pop-up again whenever the store had
// charged the player, and its claim pays the gems exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/PreferenceStore.h"
#include "services/PendingIapRewards.h"
#include "support/KillAtEveryWrite.h"
#include "support/ProgramProcess.h"
#include "support/TestStores.h"

namespace {

namespace fs = std::filesystem;
using tallyfold::testing::CountLines;
using tallyfold::testing::ForEachJsonLine;
using tallyfold::testing::KillAtEveryWrite;
using tallyfold::testing::ProcessEnd;
using tallyfold::testing::RunProgramProcess;
using tallyfold::testing::ScratchFolder;

constexpr int kPouch = 500;  // the gems of the small gem pack

struct Holdings {
    int gems = 0;
    bool pending = false;  // rewards kept for the pop-up
    int charged = 0;       // purchases the store took money for
    int finished = 0;      // of those, finished by the game
    int claims = 0;        // "resource_change" for gems

    bool Nothing() const { return gems == 0 && !pending && charged == 0 && claims == 0; }
    bool Kept() const { return gems == 0 && pending && charged == 1 && claims == 0; }
    bool Charged() const { return gems == 0 && !pending && charged == 1 && finished == 0; }
    bool Whole() const {
        return gems == kPouch && !pending && charged == 1 && finished == 1 && claims == 1;
    }
};

void PrintTo(const Holdings& h, std::ostream* os) {
    *os << "gems " << h.gems << ", pending " << h.pending << ", charged " << h.charged
        << ", finished " << h.finished << ", claims " << h.claims;
}

Holdings Read(const fs::path& dataDir) {
    Holdings h;
    {
        platform::StoreOptions options;
        options.dataDir = dataDir;
        platform::PreferenceStore prefs(options);
        h.gems = prefs.GetInt("Gem", 0);
        h.pending = prefs.HasKey(PendingIapRewards::kRewardsKey);
    }
    ForEachJsonLine(dataDir / "purchases.jsonl", [&h](nlohmann::json& record) {
        h.charged += record["kind"] == "purchased";
        h.finished += record["kind"] == "finished";
    });
    ForEachJsonLine(dataDir / "analytics.jsonl", [&h](nlohmann::json& record) {
        if (record["name"] != "resource_change") return;
        for (const auto& p : record["params"])
            if (p[0] == "currency_type" && p[1] == "gem") ++h.claims;
    });
    return h;
}

const std::string kRoad =
    "wait 3\ntap Shop\nwait 1\ntap GemPouch/Buy\nwait 1\npurchase confirm\nwait 1\n"
    "tap Claim\nwait 1\nquit\n";
const std::string kRestart = "wait 3\nscreen\ntap Claim\nwait 1\nquit\n";

TEST(CrashDuringStorePurchase, TheChargedRewardsArePaidOnce) {
    ScratchFolder work;
    const fs::path trace = work.path() / "trace.txt", counted = work.path() / "count";
    SeedReturningPlayer(counted);
    ProcessEnd road =
        RunProgramProcess(work.path(), counted, kRoad, {"TALLYFOLD_WRITE_TRACE=" + trace.string()});
    ASSERT_EQ(road.status, 0) << road.errors;
    ASSERT_TRUE(Read(counted).Whole()) << testing::PrintToString(Read(counted));
    const long writes = CountLines(trace);
    ASSERT_GT(writes, 2);

    int nothing = 0, charged = 0, kept = 0;
    KillAtEveryWrite(
        work.path(), kRoad, writes, writes, [](const fs::path& d) { SeedReturningPlayer(d); },
        [&](long, const fs::path& data, const ProcessEnd& killed) {
            if (!killed.killed) {
                EXPECT_TRUE(Read(data).Whole());
                return;
            }
            const Holdings before = Read(data);
            EXPECT_TRUE(before.Nothing() || before.Charged() || before.Kept() || before.Whole())
                << testing::PrintToString(before);
            ProcessEnd restart = RunProgramProcess(work.path(), data, kRestart);
            // With nothing bought there is no pop-up to claim, and the refused tap says so.
            EXPECT_EQ(restart.status, before.Nothing() ? 3 : 0) << restart.errors;
            const Holdings after = Read(data);
            if (before.Nothing()) {
                ++nothing;
                EXPECT_TRUE(after.Nothing()) << testing::PrintToString(after);
            } else {
                // Charged, kept or paid before the stop: paid once now.
                EXPECT_TRUE(after.Whole()) << testing::PrintToString(after);
                charged += before.Charged();
                kept += before.Kept();
                if (!before.Whole()) {
                    EXPECT_NE(restart.output.find("dialog PanelReward"), std::string::npos)
                        << restart.output;
                }
            }
        });
    // Stops before the purchase, after the charge with nothing kept yet, and with the rewards
    // kept but not claimed were all met.
    EXPECT_GT(nothing, 0);
    EXPECT_EQ(charged, 1);
    EXPECT_GT(kept, 0);
}

}  // namespace
