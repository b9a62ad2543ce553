/*
 * Puts damaged files where the stores keep their databases, then checks that constructing a store
 * moves the old bytes aside under a ".damaged-" name and leaves a working empty store. The damage
 * has to be on disk before the store is constructed, because the constructor does the check and
 * the move. The fixture's scratch directory and `stamp` feed both the options given to the store
 * and the names the tests expect, so the two sides agree on where the copy lands. Log lines are
 * captured around the constructor, since they are how the user learns of the copy.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "support/TempDir.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"

namespace platform {
namespace {

// Creates the file when it is missing, so a damage case can start from a real database. The ASSERT
// macros return from this helper only: the test is marked failed, but its caller runs on.
void Exec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class DamagedFile : public ::testing::Test {
protected:
    StoreOptions Options() {
        // The lambda reads `stamp` when the store calls it, so a test can change the text up to
        // the moment it constructs the store.
        return {.dataDir = dir.path(), .timestamp = [this] { return stamp; }};
    }
    std::filesystem::path Prefs() const { return dir / PreferenceStore::kFileName; }
    std::filesystem::path Aside(const std::string& suffix) const {
        return dir / (std::string(PreferenceStore::kFileName) + ".damaged-" + suffix);
    }

    TempDir dir;
    std::string stamp = "2026-12-26T10:00:00";
};

TEST_F(DamagedFile, GarbageInPlaceOfThePreferenceFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string garbage(3000, '\x5a');
    WriteFile(Prefs(), garbage);
    // The log file beside the database belongs to the old contents, so it has to move with them;
    // left in place it would sit next to the new database under the name SQLite uses for that
    // one's log.
    WriteFile(Prefs().string() + "-wal", "stale log");
    LogCapture log;
    PreferenceStore store(Options());

    EXPECT_TRUE(store.Persistent());
    EXPECT_FALSE(store.HasKey("anything"));
    const std::vector<LogEntry> lines = log.Entries();
    ASSERT_EQ(lines.size(), 1u);
    const LogEntry& line = lines[0];
    EXPECT_EQ(line.type, LogType::Error);
    EXPECT_NE(line.message.find(Prefs().string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(Aside(stamp).string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find("new empty store"), std::string::npos) << line.message;

    EXPECT_EQ(ReadFile(Aside(stamp)), garbage);
    EXPECT_EQ(ReadFile(Aside(stamp).string() + "-wal"), "stale log");

    // The new file works and keeps values; every start names the damaged copy while it is
    // there, and says nothing more once it is dealt with.
    store.SetInt("gold", 5);
    // Each pass opens and closes a temporary store within one expression, so it counts as one more
    // start.
    for (int start = 0; start < 2; ++start) {
        log.Clear();
        EXPECT_EQ(PreferenceStore(Options()).GetInt("gold"), 5);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].message.find(Aside(stamp).string()), std::string::npos);
    }
    // Only the main copy is removed and its "-wal" companion stays, yet the next start is silent:
    // the reminder depends on the main copy.
    std::filesystem::remove(Aside(stamp));
    log.Clear();
    EXPECT_EQ(PreferenceStore(Options()).GetInt("gold"), 5);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(DamagedFile, EachKindOfDamageIsMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"short text", [](const auto& f) { WriteFile(f, "hello"); }},
        {"bad header",
         [](const auto& f) { WriteFile(f, "SQLite format 3" + std::string(4096, '\1')); }},
        {"table of another shape",
         [](const auto& f) {
             // SQLite itself has no objection to this file; only the columns differ from what the
             // store needs, so a check of the file format alone would not catch it.
             Exec(f, "CREATE TABLE prefs(a INTEGER); INSERT INTO prefs VALUES (1)");
         }},
        {"corrupt pages",
         [](const auto& f) {
             // The page size comes first because it is fixed once the database has content. The
             // query counts i from 1 to 400, giving key1 to key400, enough rows to fill many
             // 512-byte pages.
             Exec(
                 f,
                 "PRAGMA page_size=512; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
                 "INSERT INTO prefs SELECT 'key' || i, 'int', i FROM n");
             std::string bytes = ReadFile(f);
             // Bytes 1024 to 4095 are pages 3 to 8 of 512 bytes. The header and the first two
             // pages stay intact, so the file still looks like a database at its start.
             for (size_t i = 1024; i < 4096; ++i) bytes[i] = static_cast<char>(i * 7);
             WriteFile(f, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // A copy left by the case before would add its own log line and take the plain stamped
        // name, which would upset the checks below.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry.path(), ec);
        c.damage(Prefs());
        LogCapture log;
        PreferenceStore store(Options());
        EXPECT_TRUE(store.Persistent());
        // The corrupt-pages case did hold key1, so its absence shows a new store and not a partly
        // rescued one.
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_EQ(log.Count("was damaged"), 1);
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(Aside(stamp)));
    }
}

TEST_F(DamagedFile, NamesNeverOverwriteAnEarlierDamagedFile) {
    // The stamp is the same for the three passes, so the name alone would collide: the first copy
    // gets the bare stamp, the next "-2", then "-3". Each pass also overwrites the fresh database
    // the previous store made.
    for (int i = 0; i < 3; ++i) {
        WriteFile(Prefs(), "garbage " + std::to_string(i));
        PreferenceStore store(Options());
    }
    EXPECT_EQ(ReadFile(Aside(stamp)), "garbage 0");
    EXPECT_EQ(ReadFile(Aside(stamp + "-2")), "garbage 1");
    EXPECT_EQ(ReadFile(Aside(stamp + "-3")), "garbage 2");
}

// Without a timestamp function the number is the whole suffix and starts at 1, whereas a stamped
// name gets a number only from the second copy on.
TEST_F(DamagedFile, WithoutAClockTheNameIsNumbered) {
    for (int i = 0; i < 2; ++i) {
        WriteFile(Prefs(), "garbage " + std::to_string(i));
        PreferenceStore store(StoreOptions{.dataDir = dir.path()});
    }
    EXPECT_EQ(ReadFile(Aside("1")), "garbage 0");
    EXPECT_EQ(ReadFile(Aside("2")), "garbage 1");
}

TEST_F(DamagedFile, ClockTextIsMadeSafeForAFileName) {
    // A slash would split the name into folders, so each becomes a dash; the space and the colon
    // are kept.
    stamp = "26/12/2026 10:00";
    WriteFile(Prefs(), "garbage");
    PreferenceStore store(Options());
    EXPECT_EQ(ReadFile(Aside("26-12-2026 10:00")), "garbage");
}

TEST_F(DamagedFile, TheSaveStoreIsHandledTheSameWay) {
    WriteFile(dir / SaveStore::kFileName, "not a database at all, really");
    LogCapture log;
    SaveStore store(Options());
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(log.Count("Save store file"), 1);
    EXPECT_TRUE(
        std::filesystem::exists(dir / (std::string(SaveStore::kFileName) + ".damaged-" + stamp)));
    store.SetBool("boughtNoAds", true);
    // A second store opened on the same file has to find the value there, which shows that the
    // replacement database is really in use.
    EXPECT_TRUE(SaveStore(Options()).GetBool("boughtNoAds"));
}

// SQLite takes a file of zero bytes as a database with nothing in it yet, so there is nothing to
// move aside or report.
TEST_F(DamagedFile, AnEmptyFileIsANewDatabaseNotDamage) {
    WriteFile(Prefs(), "");
    LogCapture log;
    PreferenceStore store(Options());
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(Aside(stamp)));
}

}  // namespace
}  // namespace platform
