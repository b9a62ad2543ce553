/*
 * Tests SaveStore, which holds booleans, integers and text, and TypedSave, the static calls that
 * pass on to the current SaveStore. The store is tried in memory first, then over a file that is
 * closed, changed through raw SQLite and opened again. A value that can't be read as asked gives
 * the caller's default and is moved out of the way instead of being lost. The TypedSave tests
 * depend on a shared current store, set by a scope or by SetStore.
 */
#include "platform/storage/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/TypedSave.h"
#include "support/TempDir.h"

namespace platform {
namespace {

std::filesystem::path SaveFile(const TempDir& dir) {
    return dir / SaveStore::kFileName;
}

std::string TableSql(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string sql;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // A table that is missing gives no row, so the result is empty text and the comparison in the
    // caller fails.
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'save'", -1, &st,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return sql;
}

TEST(SaveStore, HoldsBooleansIntegersAndTextWithDefaults) {
    SaveStore store;
    EXPECT_FALSE(store.Get<bool>("boughtNoAds"));
    EXPECT_TRUE(store.Get<bool>("boughtNoAds", true));
    EXPECT_EQ(store.Get<int>("count_watch_video"), 0);
    EXPECT_EQ(store.Get<std::string>("FirstOpenDay", ""), "");
    EXPECT_FALSE(store.HasKey("ConfirmCMP"));

    store.Set("boughtNoAds", true);
    store.Set("count_watch_video", 3);
    // A literal must be stored as text. Between plain bool and std::string overloads C++ would
    // choose bool, since pointer to bool is a built-in conversion, so this call guards against the
    // date being saved as true.
    store.Set("FirstOpenDay", "26/12/2026");
    store.Set("other", std::string("x"));
    store.SetBool("flag", false);
    store.SetInt("ConfirmCMP", 1);
    EXPECT_TRUE(store.Get<bool>("boughtNoAds"));
    EXPECT_EQ(store.Get<int>("count_watch_video"), 3);
    EXPECT_EQ(store.GetString("FirstOpenDay"), "26/12/2026");
    EXPECT_EQ(store.GetString("other"), "x");
    EXPECT_TRUE(store.HasKey("flag"));
    EXPECT_FALSE(store.GetBool("flag", true));
    EXPECT_TRUE(store.HasKey("ConfirmCMP"));

    store.DeleteKey("ConfirmCMP");
    EXPECT_FALSE(store.HasKey("ConfirmCMP"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("boughtNoAds"));
}

// The first read as another type keeps the value aside, so no later write can replace it.
TEST(SaveStore, AnotherTypeReadsAsTheDefaultAndIsKeptAside) {
    SaveStore store;
    store.Set("ConfirmCMP", 1);
    store.Set("boughtNoAds", true);
    store.Set("day", "1");
    LogCapture log;
    EXPECT_FALSE(store.Get<bool>("ConfirmCMP"));  // an integer 1 is not the boolean true
    EXPECT_EQ(store.Get<int>("boughtNoAds", -1), -1);
    EXPECT_EQ(store.Get<int>("day", -1), -1);
    // This is the second misread of boughtNoAds. The first one moved the value aside, so the key
    // is now simply absent and gives the default without a log line: four reads, three entries.
    EXPECT_EQ(store.Get<std::string>("boughtNoAds", "d"), "d");
    EXPECT_EQ(log.Count("reads as the default"), 3);  // once per key
    for (const char* key : {"ConfirmCMP", "boughtNoAds", "day"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(store.KeptAside(key)) << key;
    }
}

TEST(SaveStore, FileHasTheDocumentedTableAndKeepsValues) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    {
        SaveStore store(options);
        store.Set("b", true);
        store.Set("f", false);
        store.Set("i", -7);
        store.Set("s", "'; DROP TABLE save; --");
    }
    EXPECT_EQ(TableSql(dir / SaveStore::kFileName),
              "CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
              "('bool','int','string')), value)");
    SaveStore store(options);
    EXPECT_TRUE(store.Get<bool>("b"));
    EXPECT_TRUE(store.HasKey("f"));
    // The default is true so that a stored false can be told from a missing key.
    EXPECT_FALSE(store.Get<bool>("f", true));
    EXPECT_EQ(store.Get<int>("i"), -7);
    EXPECT_EQ(store.Get<std::string>("s"), "'; DROP TABLE save; --");
    store.Save();
    EXPECT_EQ(store.SaveCount(), 1);
}

// Unreadable rows of the save store are kept aside under their own names, stamped with the
// clock; a second one of the same key and time gets a name of its own.
TEST(SaveStore, UnreadableRowsAreKeptAsideUnderNamesOfTheirOwn) {
    TempDir dir;
    // A fixed clock makes the names of kept rows predictable and forces the two kept rows below to
    // collide.
    const StoreOptions options{.dataDir = dir.path(),
                               .timestamp = [] { return "20261226-100000"; }};
    auto plant = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(SaveFile(dir).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    // The temporary store creates the file and its table and is closed at the end of the
    // statement, before plant opens its own connection.
    SaveStore(options).SetBool("tutorial", true);
    // The type is allowed by the table, but 7 is not a boolean the store accepts, so the row is
    // unreadable by value.
    plant("INSERT INTO save VALUES ('flag', 'bool', 7)");
    {
        SaveStore store(options);
        EXPECT_TRUE(store.GetBool("flag", true));
        EXPECT_TRUE(store.GetBool("tutorial"));
    }
    // The key column is the primary key, so this insert can succeed only because the opening above
    // moved the first 'flag' row out of the table.
    plant("INSERT INTO save VALUES ('flag', 'int', 'seven')");
    SaveStore again(options);
    EXPECT_EQ(again.GetInt("flag", 3), 3);
    EXPECT_TRUE(again.GetBool("tutorial"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(SaveFile(dir).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT key, type FROM save_aside ORDER BY key", -1, &st, nullptr),
        SQLITE_OK);
    std::vector<std::string> kept;
    while (sqlite3_step(st) == SQLITE_ROW)
        kept.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                       " " + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Both rows have the same key and the same stamp, so the second name gets "-2". ORDER BY puts
    // it last, since a text sorts before a longer one that begins with it.
    EXPECT_EQ(kept, (std::vector<std::string>{"flag.unreadable-20261226-100000 bool",
                                              "flag.unreadable-20261226-100000-2 int"}));
}

TEST(TypedSave, RoutesToTheCurrentStore) {
    SaveStore store;
    {
        TypedSave::Scope scope(store);
        EXPECT_EQ(TypedSave::Store(), &store);
        TypedSave::Set("boughtVipPack", true);
        TypedSave::Set("count_watch_interstitial", 2);
        TypedSave::Set("FirstOpenDay", "01/01/2027");
        EXPECT_TRUE(TypedSave::Get<bool>("boughtVipPack", false));
        EXPECT_EQ(TypedSave::GetInt("count_watch_interstitial"), 2);
        EXPECT_EQ(TypedSave::Get<std::string>("FirstOpenDay", ""), "01/01/2027");
        EXPECT_TRUE(TypedSave::HasKey("FirstOpenDay"));
        TypedSave::DeleteKey("FirstOpenDay");
        TypedSave::Save();
    }
    // A scope puts back the store that was current before it, so null here also relies on no
    // earlier test leaving one set.
    EXPECT_EQ(TypedSave::Store(), nullptr);
    EXPECT_TRUE(store.Get<bool>("boughtVipPack"));
    EXPECT_FALSE(store.HasKey("FirstOpenDay"));
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST(TypedSave, WithoutAStoreReadsDefaultAndLogsTheFirstWriteOnly) {
    TypedSave::SetStore(nullptr);
    LogCapture log;
    EXPECT_TRUE(TypedSave::Get<bool>("x", true));
    EXPECT_EQ(TypedSave::Get<std::string>("y", "d"), "d");
    EXPECT_FALSE(TypedSave::HasKey("x"));
    // Two sets and a DeleteAll give one entry, so erasing counts as a write for this limit.
    TypedSave::Set("x", 1);
    TypedSave::Set("y", "text");
    TypedSave::DeleteAll();
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count("no save store"), 1);
}

}  // namespace
}  // namespace platform
