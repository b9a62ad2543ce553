// Every stored key in turn holds each kind of garbage, and the game starts and visits its
// screens on it: nothing crashes, what cannot be read is never destroyed (it stays under its
// key or is kept aside), no other key is lost, nothing paid is lost and no reward is paid
// twice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

namespace {

namespace fs = std::filesystem;
using tallyfold::ScenarioRunner;

// The start, the reward pop-up's claim, then the screens of the home screen in turn.
const char* const kVisit =
    "wait 3\ntap Claim\nwait 1\ntap Quest\nwait 1\ntap Close\nwait 1\ntap Shop\nwait 1\n"
    "tap Close\nwait 1\ntap Collection\nwait 1\ntap Album\nwait 1\ntap Home\nwait 1\n"
    "tap MiniGames\nwait 1\ntap Back\nwait 1\ntap Ranking\nwait 1\ntap Back\nwait 1\n"
    "tap Settings\nwait 1\ntap Close\nwait 1\ntap PVP\nwait 2\ntap BuyPack\nwait 1\n"
    "screen\nquit\n";

// A bought reward of 15,000 gems not claimed yet, and its transaction.
constexpr int kBoughtGems = 15000;

// One stored record. The quoted form tells apart values whose text looks the same, such as NULL
// and an empty string, so equality uses it with the type and leaves text out.
struct Row {
    std::string type;
    std::string value;  // SQLite's quote() of it
    std::string text;   // as text
    bool operator==(const Row& o) const { return type == o.type && value == o.value; }
};
using Rows = std::map<std::string, Row>;

// The table name also leads to the table of rows kept aside, which is read as the name plus
// "_aside".
struct StoreFile {
    const char* file;
    const char* table;
};
constexpr StoreFile kStores[] = {{"prefs.sqlite3", "prefs"}, {"save.sqlite3", "save"}};

// Runs one statement on a store file with SQLite directly.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT lets the function carry on after a failed statement, so the message is freed and the
    // database closed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql.substr(0, 200);
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives all rows by key. A missing file or table gives an empty map and no failure, which the test
// relies on when nothing was put aside.
Rows Read(const fs::path& file, const std::string& table) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT key, type, quote(value), CAST(value AS TEXT) FROM " + table;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [&](int c) {
                // SQLite returns a null pointer for NULL, read here as an empty string. The copy
                // ends at the first zero byte, so the blob 00ff10 has empty text while its quoted
                // form keeps every byte.
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                return p ? std::string(p) : std::string();
            };
            rows[text(0)] = {text(1), text(2), text(3)};
        }
    // The statement must go before the database, since sqlite3_close refuses while one is open.
    // Finalizing the null left by a failed prepare does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// SQL text of a string.
std::string Sql(const std::string& text) {
    std::string out = "'";
    // A quote inside is doubled, so it's becomes 'it''s'.
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// One way to damage a record. Both functions are given the sound row from the baseline, not the
// damaged one, because what counts as unreadable depends on what the key is meant to hold.
struct Garbage {
    const char* name;
    // The row's type and SQL value for a key that held `type` and `value`.
    std::function<std::pair<std::string, std::string>(const Row&)> row;
    // Whether the game can never read it as the key's value (so it must never be destroyed).
    std::function<bool(const std::string& key, const Row&)> unreadable;
};

// Judged by the first character alone; the text is not parsed.
bool IsJson(const Row& r) {
    return r.type == "string" && !r.text.empty() && (r.text[0] == '{' || r.text[0] == '[');
}
// Covers every type but string, so bool counts as a number here.
bool IsNumber(const Row& r) {
    return r.type != "string";
}
// The keys for which a negative number counts as unreadable; other numeric keys are not held to
// that.
bool IsAmount(const std::string& key) {
    return key == "Gold" || key == "Gem" || key == "GoldConsumed" || key == "GemConsumed";
}
auto Always = [](const std::string&, const Row&) { return true; };

// The tests pick a kind by its index, and its name becomes part of the test's name, so names must
// stay distinct once other characters have turned into underscores.
const std::vector<Garbage>& Kinds() {
    static const std::vector<Garbage> kinds = {
        {"empty",
         [](const Row& r) {
             // The type stays and only the value is emptied. A plain string may well be empty, so
             // just numbers and JSON count as unreadable.
             return std::pair{r.type, std::string("''")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"wrong type",
         [](const Row& r) {
             return r.type == "string" ? std::pair{std::string("int"), std::string("7")}
                                       : std::pair{std::string("string"), std::string("'7'")};
         },
         Always},
        {"10 MB text",
         [](const Row&) {
             // SQLite builds the text itself, which keeps the statement short: 5,242,880 zero
             // bytes give 10,485,760 hex digits, each turned into an x.
             return std::pair{std::string("string"),
                              std::string("replace(hex(zeroblob(5242880)), '0', 'x')")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"invalid UTF-8",
         [](const Row&) {
             // The byte c3 opens a two-byte character but 28 cannot continue it, and ff never
             // occurs in UTF-8. The cast keeps the bytes as they are.
             return std::pair{std::string("string"), std::string("CAST(x'c328ff' AS TEXT)")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"negative",
         [](const Row& r) {
             return std::pair{r.type == "string" ? std::string("int") : r.type,
                              std::string("-999999")};
         },
         [](const std::string& key, const Row& r) { return IsAmount(key) || !IsNumber(r); }},
        {"wrong-shaped JSON",
         [](const Row&) {
             // This parses as JSON, but its fields hold kinds of value that do not fit, such as a
             // number for items.
             return std::pair{std::string("string"),
                              Sql(R"({"list":[{"type":"x"}],"items":5,"rarityPack":"4","ID":{}})")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"NaN",
         [](const Row& r) {
             return std::pair{r.type, std::string("'NaN'")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"truncated JSON",
         [](const Row& r) {
             // Half of {"list":["t-1"]}, 16 characters, is {"list": and no longer parses. Values
             // that are not JSON get a fixed broken list.
             return std::pair{std::string("string"), IsJson(r)
                                                         ? Sql(r.text.substr(0, r.text.size() / 2))
                                                         : std::string("'{\"list\":[1,'")};
         },
         [](const std::string&, const Row& r) { return IsNumber(r) || IsJson(r); }},
        {"NULL",
         [](const Row& r) {
             return std::pair{r.type, std::string("NULL")};
         },
         [](const std::string&, const Row& r) { return r.type != "float"; }},
        {"blob",
         [](const Row& r) {
             return std::pair{r.type, std::string("x'00ff10'")};
         },
         Always},
        {"unknown type",
         [](const Row&) {
             return std::pair{std::string("weird"), std::string("1")};
         },
         Always},
        {"int overflow",
         [](const Row&) {
             // The largest signed 64-bit number: SQLite stores it whole, but it does not fit a
             // 32-bit int.
             return std::pair{std::string("int"), std::string("9223372036854775807")};
         },
         [](const std::string&, const Row& r) { return r.type != "float"; }},
        {"bool 2",
         [](const Row& r) {
             // For an int or a float 2 is an ordinary value, so just bool and string keys must
             // survive it unread.
             return std::pair{r.type == "string" ? std::string("int") : r.type, std::string("2")};
         },
         [](const std::string&, const Row& r) { return r.type == "bool" || r.type == "string"; }},
    };
    return kinds;
}

// A returning player with a bought reward waiting, after one earlier run of the visit, so the
// stores hold every key the game writes.
struct Baseline {
    // Kept as a member because Copy goes on reading from its data directory.
    ScenarioRunner first;
    fs::path dir;
    std::map<std::string, Rows> rows;  // by store file
    Rows finalPrefs;                   // after the visit on the sound stores

    Baseline() {
        SeedReturningPlayer(first.dataDir(), {{"Gold", 500}, {"Gem", 50}});
        first.Run(kVisit);
        // Seeded after the first visit, which would otherwise have claimed the reward already;
        // every copy therefore starts with it waiting.
        SeedDataDir(first.dataDir(),
                    {{"iap_pending_rewards",
                      std::string(R"({"list":[{"amount":15000,"icon":"","type":0}]})")},
                     {"iap_rewarded_transactions", std::string(R"({"list":["t-1"]})")}});
        dir = first.dataDir();
        // Everything in the database files, so that copying them copies it all.
        for (const StoreFile& s : kStores) Exec(dir / s.file, "PRAGMA wal_checkpoint(TRUNCATE)");
        // The keys added below exist in this map alone, not in the files; the test's INSERT OR
        // REPLACE creates them. A row that was really read is left as it is.
        for (const StoreFile& s : kStores) rows[s.file] = Read(dir / s.file, s.table);
        // Records only stored for a while: a pending gold pack, packs owed, claimed quests.
        for (const char* key : {"card_store_pending_pack", "card_reward_packs_owed",
                                "quest_complete", "C_ListCardsUnlock"})
            rows["prefs.sqlite3"].try_emplace(key, Row{"string", "'{}'", "{}"});
        // The sound visit runs on a copy, so the baseline's own files keep the unclaimed reward.
        ScenarioRunner clean;
        Copy(clean.dataDir());
        clean.Run(kVisit);
        finalPrefs = Read(clean.dataDir() / "prefs.sqlite3", "prefs");
    }
    // The target must be a fresh directory, as copy_file fails when the file is already there.
    void Copy(const fs::path& to) const {
        fs::create_directories(to);
        for (const StoreFile& s : kStores) fs::copy_file(dir / s.file, to / s.file);
    }
};

// Built on first use and then shared by the tests of the process, since it costs two full visits.
const Baseline& TheBaseline() {
    static const Baseline baseline;
    return baseline;
}

// A missing key counts as 0. Quoted text such as '7' makes stoi throw, so this is for a Gem row
// that still holds a plain number.
int Gems(const Rows& prefs) {
    auto it = prefs.find("Gem");
    return it == prefs.end() ? 0 : std::stoi(it->second.value);
}

class StoredGarbage : public ::testing::TestWithParam<size_t> {};

TEST_P(StoredGarbage, EveryKeyInTurn) {
    const Baseline& base = TheBaseline();
    const Garbage& kind = Kinds()[GetParam()];
    // Read answers failure with an empty map, and the loops below would then pass without testing
    // anything.
    ASSERT_GT(base.rows.at("prefs.sqlite3").size(), 10u);
    const int cleanGems = Gems(base.finalPrefs);
    ASSERT_EQ(cleanGems, 50 + kBoughtGems) << "the clean visit claims the bought gems";
    for (const StoreFile& store : kStores)
        for (const auto& [key, row] : base.rows.at(store.file)) {
            SCOPED_TRACE(std::string(kind.name) + " under " + store.table + "." + key);
            // A fresh directory for each key keeps one piece of garbage from hiding or causing the
            // effect of another.
            ScenarioRunner run;
            base.Copy(run.dataDir());
            const auto [type, value] = kind.row(row);
            Exec(run.dataDir() / store.file,
                 "PRAGMA ignore_check_constraints = ON; INSERT OR REPLACE INTO " +
                     std::string(store.table) + " VALUES (" + Sql(key) + ", " + Sql(type) + ", " +
                     value + ")");
            // Read back so that later comparisons use what SQLite really stored, not the SQL
            // expression that made it.
            const Rows before = Read(run.dataDir() / store.file, store.table);
            ASSERT_TRUE(before.contains(key));
            const Row garbage = before.at(key);
            const auto r = run.Run(kVisit);
            // Code 3 is allowed because damaged data may take away a button that the visit taps,
            // and the refused tap is no crash.
            ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.exitCode << r.errors;

            const Rows after = Read(run.dataDir() / store.file, store.table);
            const Rows aside =
                Read(run.dataDir() / store.file, std::string(store.table) + "_aside");
            // Whatever follows ".unreadable" is accepted, but the row must be unchanged. The dot
            // keeps GemConsumed's row from passing for Gem's.
            bool kept = false;
            for (const auto& [name, row] : aside)
                kept = kept || (name.rfind(key + ".unreadable", 0) == 0 && row == garbage);
            const auto now = after.find(key);
            // Garbage that can pass as a value of its key may be overwritten by the game, so
            // nothing is asked of it.
            if (kind.unreadable(key, row)) {
                EXPECT_TRUE(kept || (now != after.end() && now->second == garbage))
                    << "the garbage is neither under its key nor kept aside";
            }

            // No other key is lost.
            for (const auto& [other, was] : base.rows.at(store.file))
                if (other != key && store.table == std::string("prefs") &&
                    base.finalPrefs.contains(other)) {
                    // Asked only of prefs keys that the sound visit also leaves behind, since the
                    // visit may remove others by itself.
                    EXPECT_TRUE(after.contains(other)) << other << " was lost";
                }

            // The bought gems are paid once, or still kept.
            const Rows prefs = Read(run.dataDir() / "prefs.sqlite3", "prefs");
            // With the gem count itself damaged, the totals say nothing about the reward.
            if (key != "Gem") {
                const int gems = Gems(prefs);
                // Start and reward make 50 + 15,000 = 15,050; a second payment would give 30,050.
                EXPECT_LE(gems, cleanGems) << "a reward was paid twice";
                // Fewer gems are accepted only while the reward's record still exists, under its
                // own key or aside.
                if (gems < cleanGems) {
                    const Rows prefsAside = Read(run.dataDir() / "prefs.sqlite3", "prefs_aside");
                    bool rewardKept = prefs.contains("iap_pending_rewards");
                    for (const auto& [name, row] : prefsAside)
                        rewardKept = rewardKept || name.rfind("iap_pending_rewards", 0) == 0;
                    EXPECT_TRUE(rewardKept) << "the bought gems are lost";
                }
            }
        }
}

// The end is exclusive, so indexes 0 to 12 cover the thirteen kinds; a kind added to the list runs
// only once this number is raised.
INSTANTIATE_TEST_SUITE_P(EachKind, StoredGarbage, ::testing::Range<size_t>(0, 13),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = Kinds()[info.param].name;
                             // Test names may hold only letters, digits and underscores, so "10 MB
                             // text" becomes 10_MB_text.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
