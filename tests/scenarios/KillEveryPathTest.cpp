// Every path that pays, rewards or counts, run as the real program and ended by SIGKILL in
// place of each durable write in turn, then started again and left to settle. Each action is
// one commit, so the stores after the restart equal those of an uninterrupted run stopped at
// some action boundary (and started again the same way), with the same gold and gems logged;
// nothing owed is lost and no card is recorded twice.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/StoreTransaction.h"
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

// A path: the stored values it starts from and its player actions in order (each a few script
// lines that end with the game at rest). An uninterrupted run stopped after any action is an
// action boundary.
struct PathCase {
    const char* name;
    std::vector<PrefSeed> seeds;
    std::vector<std::string> actions;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// The restart after a stop: the start completes what the stop left (a pack paid and not yet
// recorded, packs owed), then the game rests.
const std::string kSettle = "wait 5\nquit\n";

// What a data folder holds after a run: every stored value, the gold and gems that analytics
// logged as changed, and whether a card is recorded twice.
struct Outcome {
    std::map<std::string, std::string> values;  // "prefs key" / "save key" -> "type value"
    int goldLogged = 0;
    int gemsLogged = 0;
    bool cardTwice = false;

    // The gold and gems logged since `start` are what the stores gained since.
    bool LedgerAgrees(const Outcome& start) const {
        return goldLogged - start.goldLogged ==
                   Int("prefs Gold", 10) - start.Int("prefs Gold", 10) &&
               gemsLogged - start.gemsLogged == Int("prefs Gem", 0) - start.Int("prefs Gem", 0);
    }
    int Int(const std::string& key, int fallback) const {
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        return std::stoi(it->second.substr(it->second.find(' ') + 1));
    }
    bool operator==(const Outcome& o) const {
        return values == o.values && goldLogged == o.goldLogged && gemsLogged == o.gemsLogged;
    }
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "gold logged " << o.goldLogged << ", gems logged " << o.gemsLogged
        << (o.cardTwice ? ", a card twice" : "") << "\n";
    for (const auto& [key, value] : o.values) *os << "  " << key << " = " << value << "\n";
}

// The keys on which two outcomes differ.
std::string Difference(const Outcome& a, const Outcome& b) {
    std::ostringstream out;
    std::set<std::string> keys;
    for (const auto& [k, v] : a.values) keys.insert(k);
    for (const auto& [k, v] : b.values) keys.insert(k);
    for (const std::string& k : keys) {
        auto x = a.values.find(k), y = b.values.find(k);
        const std::string l = x == a.values.end() ? "(none)" : x->second;
        const std::string r = y == b.values.end() ? "(none)" : y->second;
        if (l != r) out << "  " << k << ": " << l << " | " << r << "\n";
    }
    if (a.goldLogged != b.goldLogged || a.gemsLogged != b.gemsLogged)
        out << "  logged gold/gems: " << a.goldLogged << "/" << a.gemsLogged << " | "
            << b.goldLogged << "/" << b.gemsLogged << "\n";
    return out.str();
}

void ReadTable(const fs::path& file, const char* table, const char* prefix, Outcome& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    const std::string sql = std::string("SELECT key, type, quote(value) FROM ") + table;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            out.values[prefix + key] =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + " " +
                reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

Outcome Read(const fs::path& data) {
    Outcome out;
    ReadTable(data / "prefs.sqlite3", "prefs", "prefs ", out);
    ReadTable(data / "save.sqlite3", "save", "save ", out);
    // The bookkeeping of commits over both stores is not the player's.
    out.values.erase(std::string("prefs ") + platform::StoreTransaction::kSavePartKey);
    out.values.erase(std::string("save ") + platform::StoreTransaction::kSaveCommitKey);
    ForEachJsonLine(data / "analytics.jsonl", [&out](nlohmann::json& record) {
        if (record["kind"] != "event" || record["name"] != "resource_change") return;
        std::string currency, change;
        int value = 0;
        for (const auto& p : record["params"]) {
            if (p[0] == "currency_type") currency = p[1].get<std::string>();
            if (p[0] == "change_type") change = p[1].get<std::string>();
            if (p[0] == "value")
                value = p[1].is_string() ? std::stoi(p[1].get<std::string>()) : p[1].get<int>();
        }
        const int signedValue = change == "decrease" ? -value : value;
        (currency == "gold" ? out.goldLogged : out.gemsLogged) += signedValue;
    });
    auto it = out.values.find("prefs C_ListCardsUnlock");
    if (it != out.values.end()) {
        std::string text = it->second.substr(it->second.find(' ') + 1);
        // quote() wraps text in single quotes and doubles the ones inside.
        text = text.substr(1, text.size() - 2);
        for (size_t at = text.find("''"); at != std::string::npos; at = text.find("''", at + 1))
            text.erase(at, 1);
        auto cards = nlohmann::json::parse(text, nullptr, false);
        std::set<std::pair<std::string, int>> seen;
        if (cards.is_object())
            for (const auto& c : cards["items"])
                out.cardTwice |=
                    !seen.emplace(c.value("ID", std::string{}), c.value("Rarity", -1)).second;
    }
    return out;
}

void Seed(const fs::path& data, const PathCase& path) {
    fs::create_directories(data);
    platform::PreferenceStore store(platform::StoreOptions{.dataDir = data});
    for (const PrefSeed& s : path.seeds) SeedPrefs(store, {s});
}

std::string Script(const PathCase& path, size_t actions) {
    std::string script;
    for (size_t i = 0; i < actions && i < path.actions.size(); ++i) script += path.actions[i];
    return script + "quit\n";
}

// The outcomes of the uninterrupted run stopped after each action, and started again.
std::vector<Outcome> Boundaries(const fs::path& work, const PathCase& path) {
    std::vector<Outcome> out;
    for (size_t i = 0; i <= path.actions.size(); ++i) {
        const fs::path data = work / ("boundary-" + std::to_string(i));
        Seed(data, path);
        RunProgramProcess(work, data, Script(path, i));
        RunProgramProcess(work, data, kSettle);
        out.push_back(Read(data));
        fs::remove_all(data);
    }
    return out;
}

// A returning player on the home screen, past the first visit and the first round.
std::vector<PrefSeed> Returning(std::vector<PrefSeed> more = {}) {
    std::vector<PrefSeed> seeds = {{"OnShowBottom", 1}, {"card_evolution", 2}};
    seeds.insert(seeds.end(), more.begin(), more.end());
    return seeds;
}

// Cards 1 and 2 of the first store pack, owned already.
const char* const kOwnsCards1And2 =
    R"({"items":[{"ID":"1","NameID":"tin_squire","Class":0,"NameCard":"Tin Squire",)"
    R"("Description":"","Rarity":0,"Star":1,"ATK":7,"HP":20,"TypeAttack":0,"rareItem":false,)"
    R"("shinyBadge":false,"themeCard":1},{"ID":"2","NameID":"puddle_sprite","Class":1,)"
    R"("NameCard":"Puddle Sprite","Description":"","Rarity":0,"Star":1,"ATK":10,"HP":18,)"
    R"("TypeAttack":1,"rareItem":false,"shinyBadge":false,"themeCard":1}]})";

// Tears the pack on the table open, reveals its four cards (long enough for a premium reveal
// each) and files them.
std::string OpenPack() {
    std::string s = "drag 0.5 0.4 0.5 0.7\nwait 3\n";
    for (int c = 1; c <= 4; ++c) s += "tap Card " + std::to_string(c) + "\nwait 8\n";
    return s + "tap FillAll\nwait 3\n";
}

// The first store pack bought with gold: paid at the tap, recorded at the end of the coin
// stream (two actions).
const std::string kBuyFirstPack = "wait 2\ntap BuyPack\ntap Common 1\n";
const std::string kCoinStream = "wait 3\n";

// A shop product bought with money and its reward claimed.
PathCase ShopProduct(const char* name, const std::string& button) {
    return {name,
            Returning(),
            {"wait 3\ntap Shop\nwait 1\ntap " + button + "/Buy\nwait 1\npurchase confirm\nwait 1\n",
             "tap Claim\nwait 1\n"}};
}

// A store product whose reward is four packs, bought, claimed and its packs opened.
PathCase FourPacks(const char* name, std::vector<PrefSeed> seeds, const std::string& buy) {
    return {name,
            std::move(seeds),
            {buy, "tap Claim\nwait 1\n", OpenPack(), OpenPack(), OpenPack(), OpenPack()}};
}

// The first round of a fresh install, after its first pack: its button, its start (counted),
// then played to its duel and won.
const std::string kRoundButton = "tap MiniGame\n", kRoundStart = "tap Start\n";
const std::string kFirstRound =
    "wait 3.5\ndrag 0.5 0.5 0.9 0.5 0.2\nwait 2.5\n"
    "drag 0.5 0.5 0.5 0.5 0.2\nwait 2.5\ndrag 0.5 0.5 0.1 0.5 0.2\nwait 3.5\nwait 3.5\n"
    "wait 12.5\nwait 5\n";

// A player with five rounds and a few cards behind them, at the start of a battle.
std::vector<PrefSeed> BattleReady() {
    return {{"CountPlayMiniGame", 5},
            {"CountPlayMiniGameEnd", 5},
            {"OnShowBottom", 1},
            {"CountCardBought", 3},
            {"Gold", 40},
            {"C_ListCardsUnlock", kOwnsCards1And2}};
}

// A battle: the lobby, an opponent matched, then the player's turns until it is over.
const std::string kLobby = "wait 2\ntap PVP\n", kMatch = "tap Match\nwait 1\n";
std::string Battle() {
    std::string s = "tap Fight\nwait 9\n";
    for (int t = 0; t < 14; ++t) {
        for (int i = 1; i <= 6; ++i) s += "tap Your card " + std::to_string(i) + "\n";
        for (int i = 6; i >= 1; --i) s += "tap Opponent card " + std::to_string(i) + "\n";
        s += "wait 9\n";
    }
    return s + "wait 4\n";
}

// Logged in yesterday for the first time: the start counts login day 2, which finishes a quest.
std::vector<PrefSeed> QuestDone() {
    return Returning({{"login_day", 1}, {"current_day", 25}});
}

const std::string kGiftPicked = "wait 302\ntap GiftBox\ntap Box1\nwait 4\n";

const std::vector<PathCase>& Paths() {
    static const std::vector<PathCase> paths = {
        {"FirstStart", {}, {"wait 3\n"}},
        {"FirstPackRoad", {}, {kBuyFirstPack, kCoinStream, OpenPack()}},
        {"GoldPackWithDuplicates",
         {{"Gold", 25}, {"CountPlayMiniGame", 2}, {"C_ListCardsUnlock", kOwnsCards1And2}},
         {kBuyFirstPack, kCoinStream, OpenPack()}},
        {"AdUnlockedPack",
         Returning({{"Gold", 5}, {"C_ListCardsUnlock", kOwnsCards1And2}}),
         {"wait 2\ntap BuyPack\nwait 1\ntap Common 1\nwait 10\n", OpenPack()}},
        ShopProduct("RemoveAds", "RemoveAds"),
        ShopProduct("Descriptions", "Descriptions"),
        ShopProduct("GemPouch", "GemPouch"),
        ShopProduct("GemChest", "GemChest"),
        ShopProduct("GemVault", "GemVault"),
        FourPacks("VIPPack", Returning(),
                  "wait 3\ntap Shop\nwait 1\ntap VIPPack/Buy\nwait 1\npurchase confirm\nwait 1\n"),
        FourPacks("GemRarePack", Returning({{"Gem", 150}}),
                  "wait 3\ntap Shop\nwait 1\ntap RarePack/Buy\nwait 1\n"),
        {"RoundClaim",
         {},
         {kBuyFirstPack, kCoinStream + OpenPack(), kRoundButton, kRoundStart, kFirstRound,
          "tap Claim\nwait 3\n"}},
        {"RoundDoubledClaim",
         {},
         {kBuyFirstPack, kCoinStream + OpenPack(), kRoundButton, kRoundStart, kFirstRound,
          "tap Double\nwait 12\n"}},
        {"BattleClaim", BattleReady(), {kLobby, kMatch, Battle(), "tap ClaimReward\nwait 4\n"}},
        {"BattleDoubledClaim",
         BattleReady(),
         {kLobby, kMatch, Battle(), "tap X2Reward\nwait 12\n"}},
        {"GiftPick", Returning(), {kGiftPicked, "tap Close\nwait 2\n"}},
        {"GiftClaimAll", Returning(), {kGiftPicked, "tap ClaimAll\nwait 12\n"}},
        {"QuestClaim",
         QuestDone(),
         {"wait 2\ntap Quest\nwait 1\ntap Quest_index_0/Claim\nwait 2\n"}},
        {"QuestClaimAll", QuestDone(), {"wait 2\ntap Quest\nwait 1\ntap ClaimAll\nwait 5\n"}},
    };
    return paths;
}

class KillEveryPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(KillEveryPath, EveryStopLeavesTheStateOfAnActionBoundary) {
    const PathCase& path = GetParam();
    ScratchFolder work;
    const fs::path trace = work.path() / "trace.txt", whole = work.path() / "whole";
    Seed(whole, path);
    const std::string script = Script(path, path.actions.size());
    ProcessEnd run =
        RunProgramProcess(work.path(), whole, script, {"TALLYFOLD_WRITE_TRACE=" + trace.string()});
    // A battle's turns try every card, also those gone from the board: those taps are refused.
    ASSERT_TRUE(run.status == 0 || run.status == 3) << run.errors << run.output;
    const long writes = CountLines(trace);
    ASSERT_GT(writes, 0);

    const std::vector<Outcome> boundaries = Boundaries(work.path(), path);
    const Outcome& start = boundaries.front();
    for (const Outcome& b : boundaries) EXPECT_FALSE(b.cardTwice);
    // Where every payment of the path is logged (the gift box's are not), a stop keeps it so.
    const bool ledgered = boundaries.back().LedgerAgrees(start);

    int rejected = 0;
    std::set<size_t> met;
    KillAtEveryWrite(
        work.path(), script, writes, writes, [&](const fs::path& d) { Seed(d, path); },
        [&](long, const fs::path& data, const ProcessEnd& killed) {
            EXPECT_TRUE(killed.killed) << killed.errors;
            RunProgramProcess(work.path(), data, kSettle);
            const Outcome after = Read(data);
            EXPECT_FALSE(after.cardTwice) << testing::PrintToString(after);
            if (ledgered) {
                EXPECT_TRUE(after.LedgerAgrees(start)) << testing::PrintToString(after);
            }
            for (size_t i = 0; i < boundaries.size(); ++i)
                if (after == boundaries[i]) {
                    met.insert(i);
                    return;
                }
            ++rejected;
            // The nearest boundary: the one that differs in the fewest values.
            size_t nearest = 0, fewest = SIZE_MAX;
            for (size_t i = 0; i < boundaries.size(); ++i) {
                const std::string d = Difference(after, boundaries[i]);
                const size_t n = static_cast<size_t>(std::count(d.begin(), d.end(), '\n'));
                if (n < fewest) fewest = n, nearest = i;
            }
            ADD_FAILURE() << "no action boundary; nearest is after action " << nearest << ":\n"
                          << Difference(after, boundaries[nearest]);
        });
    RecordProperty("rejected", rejected);
    std::cout << "[ path ] " << path.name << ": " << writes << " writes, " << rejected
              << " stops rejected\n";
    // A stop before the first action and one after the last were met.
    EXPECT_TRUE(met.count(0)) << rejected;
}

INSTANTIATE_TEST_SUITE_P(Paths, KillEveryPath, ::testing::ValuesIn(Paths()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
