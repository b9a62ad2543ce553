// A store purchase whose reward opens four card packs one after another, run as the real
// program and ended by SIGKILL in place of each durable write in turn, from the purchase
// through the last pack; the next start claims what is kept or opens the packs still owed,
// and the player ends with the reward paid once and exactly four packs' cards recorded.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/RewardPacks.h"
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

constexpr int kPacks = 4;

struct Holdings {
    int packsBought = 0;  // packs whose cards are recorded
    int owed = 0;         // packs of the claimed reward still to open
    bool owedMark = false;
    bool pending = false;  // rewards kept for the pop-up
    int charged = 0;
    int finished = 0;
    int claims = 0;  // gems of the purchase paid ("resource_change" with reason "iap")
    size_t cards = 0;
    bool cardsUnique = true;

    bool Nothing() const { return charged == 0 && !pending && packsBought == 0 && claims == 0; }
    // Bought, the claim not made: nothing opened yet.
    bool Unclaimed() const {
        return charged == 1 && packsBought == 0 && !owedMark && claims == 0 && cards == 0;
    }
    // Claimed: the packs recorded and those owed make the four.
    bool Claimed() const {
        return charged == 1 && finished == 1 && !pending && claims == 1 &&
               packsBought + owed == kPacks && owedMark == (owed > 0) && cardsUnique &&
               cards >= 1 && cards <= static_cast<size_t>(4 * packsBought);
    }
    bool Whole() const { return Claimed() && packsBought == kPacks; }
};

void PrintTo(const Holdings& h, std::ostream* os) {
    *os << "packs " << h.packsBought << ", owed " << h.owed << " (mark " << h.owedMark
        << "), pending " << h.pending << ", charged " << h.charged << ", finished " << h.finished
        << ", claims " << h.claims << ", cards " << h.cards << (h.cardsUnique ? "" : " repeated");
}

Holdings Read(const fs::path& dataDir) {
    Holdings h;
    {
        platform::StoreOptions options;
        options.dataDir = dataDir;
        platform::PreferenceStore prefs(options);
        h.packsBought = prefs.GetInt("CountCardBought", 0);
        h.pending = prefs.HasKey(PendingIapRewards::kRewardsKey);
        h.owedMark = prefs.HasKey(RewardPacks::kOwedKey);
        if (h.owedMark) {
            auto owed =
                nlohmann::json::parse(prefs.GetString(RewardPacks::kOwedKey), nullptr, false);
            if (owed.is_object()) h.owed = owed.value("packs", 0);
        }
        auto cards = nlohmann::json::parse(prefs.GetString("C_ListCardsUnlock", "{\"items\":[]}"),
                                           nullptr, false);
        std::set<std::pair<std::string, int>> seen;
        for (const auto& c : cards["items"]) {
            h.cardsUnique &=
                seen.emplace(c.value("ID", std::string{}), c.value("Rarity", -1)).second;
            ++h.cards;
        }
    }
    ForEachJsonLine(dataDir / "purchases.jsonl", [&h](nlohmann::json& record) {
        h.charged += record["kind"] == "purchased";
        h.finished += record["kind"] == "finished";
    });
    ForEachJsonLine(dataDir / "analytics.jsonl", [&h](nlohmann::json& record) {
        if (record["name"] != "resource_change") return;
        bool gem = false, iap = false;
        for (const auto& p : record["params"]) {
            gem |= p[0] == "currency_type" && p[1] == "gem";
            iap |= p[0] == "reason" && p[1] == "iap";
        }
        h.claims += gem && iap;
    });
    return h;
}

// Tears a pack open, reveals its cards (long enough for a premium reveal each) and files them.
std::string OpenPacks(int packs) {
    std::string s;
    for (int p = 0; p < packs; ++p) {
        s += "drag 0.5 0.4 0.5 0.7\nwait 3\n";
        for (int c = 1; c <= 4; ++c) s += "tap Card " + std::to_string(c) + "\nwait 8\n";
        s += "tap FillAll\nwait 3\n";
    }
    return s;
}

const std::string kBuy =
    "wait 3\ntap Shop\nwait 1\ntap VIPPack/Buy\nwait 1\npurchase confirm\nwait 1\n"
    "tap Claim\nwait 1\n";
const std::string kRoad = kBuy + OpenPacks(kPacks) + "screen\nquit\n";
const std::string kShelf = "Your cards are on the shelf";
const std::string kPack = "tappable Pack: a card pack";

TEST(CrashDuringRewardPacks, TheFourPacksAreOpenedOnceWhereverTheRunStops) {
    ScratchFolder work;
    const fs::path trace = work.path() / "trace.txt", counted = work.path() / "count";
    SeedReturningPlayer(counted);
    ProcessEnd road =
        RunProgramProcess(work.path(), counted, kRoad, {"TALLYFOLD_WRITE_TRACE=" + trace.string()});
    ASSERT_EQ(road.status, 0) << road.errors << road.output;
    ASSERT_TRUE(Read(counted).Whole()) << testing::PrintToString(Read(counted));
    ASSERT_NE(road.output.find(kShelf), std::string::npos) << road.output;
    const long writes = CountLines(trace);
    ASSERT_GT(writes, 5);

    int nothing = 0, unclaimed = 0;
    std::set<int> owedSeen;
    KillAtEveryWrite(
        work.path(), kRoad, writes, writes, [](const fs::path& d) { SeedReturningPlayer(d); },
        [&](long, const fs::path& data, const ProcessEnd& killed) {
            if (!killed.killed) {
                EXPECT_TRUE(Read(data).Whole()) << testing::PrintToString(Read(data));
                return;
            }
            const Holdings before = Read(data);
            ASSERT_TRUE(before.Nothing() || before.Unclaimed() || before.Claimed())
                << testing::PrintToString(before);
            std::string restart = "wait 3\nscreen\n";
            if (before.Nothing()) {
                ++nothing;
            } else if (before.Unclaimed()) {
                ++unclaimed;
                restart += "tap Claim\nwait 1\n" + OpenPacks(kPacks);
            } else {
                owedSeen.insert(before.owed);
                restart += OpenPacks(before.owed);
            }
            restart += "screen\nquit\n";
            ProcessEnd again = RunProgramProcess(work.path(), data, restart);
            // Every tap of the restart found its pack or card.
            EXPECT_EQ(again.status, 0) << again.errors << again.output;
            const Holdings after = Read(data);
            if (before.Nothing()) {
                EXPECT_TRUE(after.Nothing()) << testing::PrintToString(after);
            } else {
                EXPECT_TRUE(after.Whole()) << testing::PrintToString(after);
                const size_t first = again.output.find("screen\n");
                const size_t last = again.output.rfind("screen\n");
                ASSERT_LT(first, last) << again.output;
                const std::string start = again.output.substr(first, last - first);
                // Packs still owed are on the table at the start, and none follows the last.
                if (before.Claimed() && before.owed > 0) {
                    EXPECT_NE(start.find(kPack), std::string::npos) << again.output;
                }
                if (before.owed > 0 || before.Unclaimed()) {
                    EXPECT_NE(again.output.substr(last).find(kShelf), std::string::npos)
                        << again.output;
                }
            }
        });
    // A fatal failure in a run ended the loop; it ends the test too.
    if (HasFatalFailure()) return;
    // Stops before the purchase, before the claim, and with each number of packs still owed
    // (none once the last is opened) were all met.
    EXPECT_GT(nothing, 0);
    EXPECT_GT(unclaimed, 0);
    EXPECT_EQ(owedSeen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
