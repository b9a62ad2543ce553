// The main road's gold purchase, run as the real program and ended by SIGKILL in place of each
// durable write in turn; after a restart the player has either no purchase and nothing spent,
// or the whole purchase with its spending logged once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/PackPurchase.h"
#include "platform/storage/PreferenceStore.h"
#include "support/KillAtEveryWrite.h"
#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;
using tallyfold::testing::CountLines;
using tallyfold::testing::ForEachJsonLine;
using tallyfold::testing::KillAtEveryWrite;
using tallyfold::testing::ProcessEnd;
using tallyfold::testing::ScratchFolder;

ProcessEnd RunProgram(const fs::path& work, const fs::path& dataDir, const std::string& script,
                      const std::vector<std::string>& env) {
    return tallyfold::testing::RunProgramProcess(work, dataDir, script, env);
}

// What the player's data holds.
struct Holdings {
    int gold = 0;
    int goldConsumed = 0;
    int packsBought = 0;
    std::vector<std::pair<int, int>> bought;  // (rarity, pack) of collection 1
    size_t cards = 0;
    bool mark = false;
    int spendings = 0;  // "resource_change" events for a pack
    int successes = 0;  // "card_store_buy_pack_success" events

    // Nothing, Paid and Whole exclude each other: gold is 10 only here, and packsBought is 0 in
    // Paid but 1 in Whole. Successes are not looked at here or in Paid, so a success event already
    // in the log does not change the match.
    bool Nothing() const {
        return gold == 10 && goldConsumed == 0 && packsBought == 0 && bought.empty() &&
               cards == 0 && !mark && spendings == 0;
    }
    // The gold is gone and the mark is set, but neither the pack, its cards nor the spending event
    // exists yet.
    bool Paid() const {  // between the two commits
        return gold == 0 && goldConsumed == 10 && packsBought == 0 && bought.empty() &&
               cards == 0 && mark && spendings == 0;
    }
    bool Whole() const {
        return gold == 0 && goldConsumed == 10 && packsBought == 1 &&
               bought == std::vector<std::pair<int, int>>{{0, 1}} && cards == 4 && !mark &&
               spendings == 1 && successes == 1;
    }
};

void PrintTo(const Holdings& h, std::ostream* os) {
    *os << "gold " << h.gold << ", consumed " << h.goldConsumed << ", packs " << h.packsBought
        << ", bought " << h.bought.size() << ", cards " << h.cards << ", mark " << h.mark
        << ", spendings " << h.spendings << ", successes " << h.successes;
}

Holdings Read(const fs::path& dataDir) {
    // The inner block destroys the store before the log is read. The defaults stand for keys never
    // written: 10 gold, zero counters and empty lists, which is what Nothing expects of a fresh
    // player.
    Holdings h;
    {
        platform::StoreOptions options;
        options.dataDir = dataDir;
        platform::PreferenceStore prefs(options);
        h.gold = prefs.GetInt("Gold", 10);
        h.goldConsumed = prefs.GetInt("GoldConsumed", 0);
        h.packsBought = prefs.GetInt("CountCardBought", 0);
        auto bought = nlohmann::json::parse(
            prefs.GetString("C_SaveListDataItemPacks0", "{\"list\":[]}"), nullptr, false);
        for (const auto& p : bought["list"])
            h.bought.emplace_back(p["rarityCard"].get<int>(), p["ID"].get<int>());
        auto cards = nlohmann::json::parse(prefs.GetString("C_ListCardsUnlock", "{\"items\":[]}"),
                                           nullptr, false);
        h.cards = cards["items"].size();
        h.mark = prefs.HasKey(PackPurchase::kPendingKey);
    }
    ForEachJsonLine(dataDir / "analytics.jsonl", [&h](nlohmann::json& record) {
        if (record["kind"] != "event") return;
        if (record["name"] == "card_store_buy_pack_success") ++h.successes;
        if (record["name"] != "resource_change") return;
        // Each parameter is a name and value pair. Only the pack's reason counts, so a
        // resource_change for anything else leaves spendings alone.
        for (const auto& p : record["params"])
            if (p[0] == "reason" && p[1] == "buy_pack_card") ++h.spendings;
    });
    return h;
}

// The wait after the tap lets the coins land, so an unkilled run records the pack before it quits.
const std::string kRoad = "wait 2\ntap BuyPack\ntap Common 1\nwait 3\nquit\n";
const std::string kRestart = "wait 3\nscreen\nquit\n";
const std::string kPack = "tappable Pack: a card pack";

// Plays the road once without a kill and counts the trace's lines, one for each durable write. The
// run has its own data folder and must end Whole, or the count would not cover a full purchase.
long WritesOfTheRoad(const ScratchFolder& work) {
    const fs::path trace = work.path() / "trace.txt";
    ProcessEnd road = RunProgram(work.path(), work.path() / "count", kRoad,
                                 {"TALLYFOLD_WRITE_TRACE=" + trace.string()});
    EXPECT_EQ(road.status, 0);
    EXPECT_TRUE(Read(work.path() / "count").Whole());
    return CountLines(trace);
}

TEST(CrashAtEveryWrite, TheGoldPurchaseIsNeverHalfDone) {
    ScratchFolder work;
    const long writes = WritesOfTheRoad(work);
    ASSERT_GT(writes, 2);
    int nothing = 0, paid = 0, whole = 0;
    // One run past the last write: that one is never killed.
    const auto noPreparation = [](const fs::path&) {};
    // With 20 writes, for example, the run for k = 20 is killed in place of the last write, and
    // the run for k = 21 reaches quit by itself.
    KillAtEveryWrite(
        work.path(), kRoad, writes, writes + 1, noPreparation,
        [&](long k, const fs::path& data, const ProcessEnd& road) {
            EXPECT_EQ(road.killed, k <= writes);

            const Holdings stopped = Read(data);
            EXPECT_TRUE(stopped.Nothing() || stopped.Paid() || stopped.Whole())
                << testing::PrintToString(stopped);
            // Each predicate adds 0 or 1, and since they exclude each other a stop raises at most
            // one counter.
            nothing += stopped.Nothing();
            paid += stopped.Paid();
            whole += stopped.Whole();

            ProcessEnd restart = RunProgram(work.path(), data, kRestart, {});
            EXPECT_EQ(restart.status, 0);
            const Holdings after = Read(data);
            // Paid is accepted at the stop but no longer here: the restart has to finish the
            // purchase.
            EXPECT_TRUE(after.Nothing() || after.Whole()) << testing::PrintToString(after);
            EXPECT_LE(after.successes, 1);
            // A purchase completed at the restart is there to open.
            if (stopped.Paid()) {
                EXPECT_TRUE(after.Whole()) << testing::PrintToString(after);
                EXPECT_NE(restart.output.find(kPack), std::string::npos) << restart.output;
            }
            // The restart must not log the spending again. One spending also rules out Nothing,
            // which needs zero, so the purchase is still Whole.
            if (stopped.Whole()) {
                EXPECT_EQ(after.spendings, 1);
            }
        });
    // Every kind of stop was met: before the payment, between the commits, after both.
    EXPECT_GT(nothing, 0);
    // A kill at write k shows the state after k - 1 writes. If the payment were write 5 and the
    // pack's record write 6, only k = 6 would stop as Paid. A further write between the two
    // commits would make this 2.
    EXPECT_EQ(paid, 1);
    EXPECT_GT(whole, 0);
}

}  // namespace
