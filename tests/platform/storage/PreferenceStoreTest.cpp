/*
 * Tests PreferenceStore both in memory and over its SQLite file. The file tests share one pattern:
 * write through a store, close it by ending its block or calling reset(), then open a new store on
 * the same directory, so that the values checked come from disk. Raw SQLite connections read the
 * tables behind the store's back, or plant rows the store would not write itself. Such rows are
 * planted while no store is open, because the store judges them, and logs about them, when it
 * opens.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Runs one query on a file with SQLite directly; the first column of the first row as text.
std::string QueryFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string answer;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. A failed
    // open or prepare, a result with no row and a NULL in the first column all give empty text. An
    // INSERT gives empty text too: its one step runs it and returns SQLITE_DONE.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // Finalizing must come before sqlite3_close, which refuses to close a connection that
        // still has statements. A null statement, left by a failed prepare, is accepted and
        // ignored.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return answer;
}

class PreferenceStoreFile : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(StoreOptions{.dataDir = dir.path()});
    }
    std::filesystem::path File() const { return dir / PreferenceStore::kFileName; }

    // As a fixture member it is destroyed after the locals of the test body, so stores opened
    // there are closed first.
    TempDir dir;
};

TEST(PreferenceStore, InMemoryStoreHoldsEachTypeAndWritesNoFile) {
    PreferenceStore store;
    EXPECT_FALSE(store.Persistent());
    EXPECT_TRUE(store.FilePath().empty());

    EXPECT_EQ(store.GetInt("gold", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "none"), "none");
    EXPECT_EQ(store.GetInt("gold"), 0);
    EXPECT_EQ(store.GetString("name"), "");

    store.SetInt("gold", -12);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ann");
    EXPECT_EQ(store.GetInt("gold", 7), -12);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Ann");

    store.SetInt("gold", 40);
    EXPECT_EQ(store.GetInt("gold"), 40);
}

TEST(PreferenceStore, ReadingAnotherTypeGivesTheDefaultAndWarnsOncePerKey) {
    PreferenceStore store;
    store.SetString("count", "5");
    store.SetInt("level", 3);
    store.SetFloat("speed", 2.0f);

    LogCapture log;
    // 'count' holds text and is misread three times, twice as an integer and once as a float, yet
    // gives one warning: the limit is per key, not per type asked for. The capture is not cleared
    // later, so the warning after the rewrite brings the total to 2.
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetFloat("count", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("level", "d"), "d");
    EXPECT_EQ(store.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("speed", 4), 4);
    EXPECT_EQ(store.GetString("speed", "x"), "x");
    EXPECT_EQ(log.Count("'count'"), 1);
    EXPECT_EQ(log.Count("'level'"), 1);

    // Rewriting the key as the type read makes it readable, and a later mismatch warns again.
    store.SetInt("count", 5);
    EXPECT_EQ(store.GetInt("count", -1), 5);
    EXPECT_EQ(store.GetString("count", "d"), "d");
    EXPECT_EQ(log.Count("'count'"), 2);
}

TEST(PreferenceStore, HasKeyDeleteKeyDeleteAll) {
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetString("b", "");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));  // empty text is still a value
    EXPECT_FALSE(store.HasKey("c"));

    store.DeleteKey("a");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);

    store.SetFloat("c", 1.0f);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(PreferenceStore, SaveIsCounted) {
    PreferenceStore store;
    EXPECT_EQ(store.SaveCount(), 0);
    store.Save();
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
}

TEST_F(PreferenceStoreFile, ValuesAndDeletionsSurviveReopening) {
    {
        auto store = Open();
        ASSERT_TRUE(store->Persistent());
        EXPECT_EQ(store->FilePath(), File());
        store->SetInt("int", std::numeric_limits<std::int32_t>::min());
        store->SetInt("max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("float", 0.1f);
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // Turning this literal into a string stops at the embedded NUL, so "rld" is never part of
        // the value and the check below ends at "w".
        store->SetString("text", "h\xC3\xA9llo\nw\0rld");
        store->SetString("empty", "");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->SetString("replaced", "text");
        store->SetInt("replaced", 4);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // SQLite stores a bound NaN as NULL, so this value can't come back like the other floats. The
    // default of 1.0f makes a lost key fail here.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    EXPECT_EQ(store->GetString("text"), "h\xC3\xA9llo\nw");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("gone"));
    // The matching read has to come first: reading a stored value as another type moves it aside,
    // after which the key reads as absent.
    EXPECT_EQ(store->GetInt("replaced"), 4);
    EXPECT_EQ(store->GetString("replaced", "d"), "d");

    store->DeleteAll();
    store.reset();
    EXPECT_FALSE(Open()->HasKey("int"));
}

TEST_F(PreferenceStoreFile, KeysAndTextAreNeverSql) {
    // The explicit length keeps all eight characters of the last key, NUL included; a plain
    // literal would end after "nul", which the HasKey("nul") check below would catch. The keys get
    // the values 1 to 7 in array order, so two keys that were mixed up would show a wrong number.
    const std::string keys[] = {
        "it's",        "a\"b", "x'); DROP TABLE prefs; --", "\"; DELETE FROM prefs; SELECT \"",
        "semi;colon;", "",     std::string("nul\0byte", 8),
    };
    {
        auto store = Open();
        int i = 0;
        for (const auto& key : keys) store->SetInt(key, ++i);
        store->SetString("value", "'); DELETE FROM prefs; --");
    }
    auto store = Open();
    int i = 0;
    for (const auto& key : keys) EXPECT_EQ(store->GetInt(key, -1), ++i) << key;
    EXPECT_FALSE(store->HasKey("nul"));
    EXPECT_EQ(store->GetString("value"), "'); DELETE FROM prefs; --");
    store->DeleteKey(keys[2]);
    store.reset();
    EXPECT_FALSE(Open()->HasKey(keys[2]));
    EXPECT_TRUE(Open()->HasKey(keys[3]));
}

TEST_F(PreferenceStoreFile, FileHasTheDocumentedTableInWalMode) {
    // The temporary store is destroyed at the end of this statement, so the queries below read a
    // file that no store holds open. WAL mode is recorded in the file itself, which is why a
    // separate connection can see it.
    Open()->SetString("k", "v");
    // sqlite_master keeps the text of the CREATE statement, so even a change of spacing in the
    // store's SQL fails this check.
    EXPECT_EQ(QueryFile(File(), "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN "
              "('int','float','string')), value)");
    EXPECT_EQ(QueryFile(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryFile(File(), "SELECT type || '=' || value FROM prefs WHERE key = 'k'"),
              "string=v");
}

TEST_F(PreferenceStoreFile, EachSetIsInTheFileBeforeItReturns) {
    auto store = Open();
    store->SetInt("gold", 10);
    // Another connection sees the committed row while the store is still open.
    EXPECT_EQ(QueryFile(File(), "SELECT value FROM prefs WHERE key = 'gold'"), "10");
    store->SetFloat("gold", 2.5f);
    EXPECT_EQ(QueryFile(File(), "SELECT type || '=' || value FROM prefs WHERE key = 'gold'"),
              "float=2.5");
}

// A write of a key that is there updates its row in place.
TEST_F(PreferenceStoreFile, AWriteUpdatesTheRowOfItsKeyInPlace) {
    auto store = Open();
    store->SetInt("gold", 10);
    store->SetInt("gems", 2);
    // In a new table gold gets rowid 1 and gems rowid 2. If a write deleted the row and inserted
    // it again, gold would come back as 3, so an unchanged rowid shows a true update.
    const std::string row = QueryFile(File(), "SELECT rowid FROM prefs WHERE key = 'gold'");
    store->SetInt("gold", 11);
    EXPECT_EQ(QueryFile(File(), "SELECT rowid FROM prefs WHERE key = 'gold'"), row);
    EXPECT_EQ(QueryFile(File(), "SELECT type || '=' || value FROM prefs WHERE key = 'gold'"),
              "int=11");
    EXPECT_EQ(QueryFile(File(), "SELECT count(*) FROM prefs"), "2");
}

TEST_F(PreferenceStoreFile, SaveCheckpointsTheLogIntoTheDatabase) {
    auto store = Open();
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
    auto wal = File().string() + "-wal";
    // The log must hold something first, or the zero size after Save would prove nothing. Zero
    // also needs a truncating checkpoint, since SQLite's other modes copy the pages but leave the
    // log file at its size.
    ASSERT_GT(std::filesystem::file_size(wal), 0u);
    store->Save();
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(store->GetInt("k49"), 49);
}

TEST_F(PreferenceStoreFile, RowsThatCannotBeReadAreAbsentWithOneLogLine) {
    Open()->SetInt("good", 1);
    // All four types pass the table's CHECK, and the value column has no declared type, so SQLite
    // keeps each value as given. What fails is reading them: 'abc' is no number, 9999999999 is
    // above the int32 limit of 2147483647, a blob is not text, and 1e300 is beyond the float
    // maximum of about 3.4e38.
    QueryFile(File(),
              "INSERT INTO prefs VALUES ('wordy', 'int', 'abc'), ('huge', 'int', 9999999999), "
              "('blob', 'string', x'00ff'), ('big', 'float', 1e300)");
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(log.Count("cannot be read"), 1);
    EXPECT_EQ(log.Count("'wordy' (int)"), 1);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("wordy"));
    EXPECT_EQ(store->GetInt("huge", -1), -1);
    EXPECT_EQ(store->GetString("blob", "d"), "d");
    EXPECT_EQ(store->GetFloat("big", 3.0f), 3.0f);
    // Writing the key replaces the bad row.
    store->SetInt("wordy", 2);
    store.reset();
    EXPECT_EQ(Open()->GetInt("wordy"), 2);
}

// A row the table's rules forbid (an unknown type) is not damage of the file: that row reads as
// absent and is kept aside under a name of its own; every other key is as it was.
TEST_F(PreferenceStoreFile, ARowWithAnUnknownTypeIsKeptAsideAndTheRestIsUsedAsItIs) {
    {
        auto store = Open();
        store->SetInt("Gold", 37);
        store->SetFloat("volume", 0.5f);
        store->SetString("C_ListCardUnlock0", "[1,2,3]");
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // The CHECK on the type column would reject 'bool' and 'integer', so it is switched off,
        // for this connection only. sqlite3_exec runs both statements in turn.
        ASSERT_EQ(
            sqlite3_exec(db,
                         "PRAGMA ignore_check_constraints = ON; "
                         "INSERT INTO prefs VALUES ('Gem', 'bool', 1), ('Gold2', 'integer', 5)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    LogCapture log;
    {
        auto store = Open();
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(log.Count("moved it to"), 0) << "the file is not moved aside";
        EXPECT_EQ(log.Count("cannot be read"), 1);
        EXPECT_EQ(log.Count("'Gem' (bool)"), 1);
        EXPECT_EQ(store->GetInt("Gold"), 37);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_EQ(store->GetString("C_ListCardUnlock0"), "[1,2,3]");
        EXPECT_FALSE(store->HasKey("Gem"));
        EXPECT_EQ(store->GetInt("Gem", 4), 4);
        store->SetInt("Gem", 9);  // writes over the key, not over the kept value
    }
    EXPECT_EQ(QueryFile(File(),
                        "SELECT type || ':' || value FROM prefs_aside WHERE key = "
                        "'Gem.unreadable'"),
              "bool:1");
    EXPECT_EQ(QueryFile(File(), "SELECT COUNT(*) FROM prefs_aside"), "2");
    // quick_check tests CHECK constraints as well, so "ok" also means that no row with a forbidden
    // type is left in prefs. That is why the next opening has nothing to log.
    EXPECT_EQ(QueryFile(File(), "PRAGMA quick_check"), "ok");
    log.Clear();
    auto again = Open();
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(again->GetInt("Gem"), 9);
    EXPECT_EQ(again->GetInt("Gold"), 37);
}

// A value read as another type than it holds, or one a caller cannot read, is moved into the
// aside table at once: the key reads as absent, a later write does not replace the kept value,
// and the next start still knows it was kept.
TEST_F(PreferenceStoreFile, AValueThatCannotBeReadIsKeptAsideBeforeAnyWrite) {
    {
        auto store = Open();
        store->SetString("Gold", "lots");
        store->SetString("packs", "{\"list\":");
        store->SetInt("level", 4);
        store->SetInt("flag", 1);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // The row passes the CHECK because its type is 'float'; only the blob in it is unreadable.
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('volume', 'float', x'00ff')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    LogCapture log;
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("volume")) << "a blob is not a NaN";
        EXPECT_TRUE(store->KeptAside("volume"));
        EXPECT_EQ(store->GetInt("Gold", 10), 10);
        EXPECT_FALSE(store->HasKey("Gold"));
        EXPECT_TRUE(store->KeptAside("Gold"));
        EXPECT_EQ(log.Count("'Gold' cannot be read (it holds text and is read as an integer)"), 1);
        EXPECT_TRUE(store->KeepAside("packs", "not a list"));
        EXPECT_FALSE(store->KeepAside("packs", "not a list")) << "nothing is left to keep";
        EXPECT_FALSE(store->KeptAside("level"));
        store->SetInt("Gold", 10);
        store->SetString("packs", "{\"list\":[]}");
        store->SetString("flag", "on");  // a write of another type keeps the old value too
        EXPECT_TRUE(store->KeptAside("flag"));
    }
    EXPECT_EQ(QueryFile(File(), "SELECT value FROM prefs_aside WHERE key = 'flag.unreadable'"),
              "1");
    EXPECT_EQ(QueryFile(File(), "SELECT value FROM prefs_aside WHERE key = 'Gold.unreadable'"),
              "lots");
    EXPECT_EQ(QueryFile(File(), "SELECT value FROM prefs_aside WHERE key = 'packs.unreadable'"),
              "{\"list\":");
    // KeptAside is answered from the file here, as this store is new. It stays true for Gold and
    // packs although both hold good values again: it tells that an old value was kept, not that
    // the key is absent.
    auto again = Open();
    EXPECT_EQ(again->GetInt("Gold"), 10);
    EXPECT_EQ(again->GetInt("level"), 4);
    for (const char* key : {"Gold", "packs", "volume"}) EXPECT_TRUE(again->KeptAside(key)) << key;
    EXPECT_FALSE(again->KeptAside("level"));
}

TEST_F(PreferenceStoreFile, UnusableDirectoryFallsBackToMemoryWithOneLogLine) {
    WriteFile(dir / "plain-file", "x");
    LogCapture log;
    // A regular file stands where a parent directory is needed, so "sub" can't be created.
    PreferenceStore store(StoreOptions{.dataDir = dir / "plain-file" / "sub"});
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(log.Entries().size(), 1u);
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
    store.Save();
}

TEST_F(PreferenceStoreFile, CreatesTheDataDirectory) {
    PreferenceStore store(StoreOptions{.dataDir = dir / "a" / "b"});
    store.SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "a" / "b" / PreferenceStore::kFileName));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(StoreFileModes, TheStoreAndItsLogFilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    // With a umask of 0 no permission bits are removed, so SQLite's usual 0644 would show up as it
    // is and fail the check. The mask belongs to the whole process and is therefore put back at
    // the end.
    const mode_t previous = ::umask(0);
    {
        PreferenceStore store(StoreOptions{.dataDir = dir / "data"});
        store.SetInt("x", 1);
        // Checked while the store is open, because SQLite deletes the -wal and -shm files when the
        // last connection closes.
        for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
            struct stat st {};
            ASSERT_EQ(::stat((dir / "data" / name).c_str(), &st), 0) << name;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
        }
    }
    ::umask(previous);
}

}  // namespace
}  // namespace platform
