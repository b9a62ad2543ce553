// Writes grouped in a transaction reach the file all together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DurableWrites.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/storage/TypedSave.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Runs `body` in a child that ends with SIGKILL when the body is done (or sooner, by the crash
// setting); true when the child died by SIGKILL.
bool RunKilled(const std::function<void()>& body) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        body();
        ::kill(::getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void Purchase() {
    PlayerPrefs::Transaction tx;
    PlayerPrefs::SetInt("Gold", 0);
    PlayerPrefs::SetInt("GoldConsumed", 10);
    {
        PlayerPrefs::Transaction inner;  // joins the outer one
        PlayerPrefs::SetString("mark", "pending");
    }
    PlayerPrefs::DeleteKey("old");
}

TEST(StoreTransaction, ReadsSeeTheWritesAtOnceAndTheyCountAsOneDurableWrite) {
    TempDir dir;
    PreferenceStore store({.dataDir = dir.path()});
    PlayerPrefs::Scope scope(store);
    const long before = DurableWrites::Count();
    {
        PlayerPrefs::Transaction tx;
        PlayerPrefs::SetInt("Gold", 5);
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 5);
        EXPECT_TRUE(store.InTransaction());
    }
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(DurableWrites::Count() - before, 1);
    PlayerPrefs::SetInt("Gold", 6);
    EXPECT_EQ(DurableWrites::Count() - before, 2);
}

// A save asked for inside a transaction is counted at once and syncs after the commit.
TEST(StoreTransaction, ASaveInsideIsCountedAndSyncsAfterTheCommit) {
    TempDir dir;
    PreferenceStore store({.dataDir = dir.path()});
    PlayerPrefs::Scope scope(store);
    LogCapture log;
    {
        PlayerPrefs::Transaction tx;
        PlayerPrefs::SetInt("Gold", 5);
        PlayerPrefs::Save();
        EXPECT_EQ(store.SaveCount(), 1);
    }
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.sqlite3-wal"), 0u) << "checkpointed";
    EXPECT_EQ(PreferenceStore({.dataDir = dir.path()}).GetInt("Gold"), 5);
}

TEST(StoreTransaction, AKillInsideLeavesNoneOfItsWritesAndAfterItLeavesAll) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        TempDir dir;
        const StoreOptions options{.dataDir = dir.path()};
        {
            PreferenceStore before(options);
            before.SetInt("Gold", 10);
            before.SetInt("old", 1);
        }
        ASSERT_TRUE(RunKilled([&] {
            PreferenceStore store(options);
            PlayerPrefs::Scope scope(store);
            if (complete) {
                Purchase();
                return;
            }
            PlayerPrefs::Transaction tx;
            PlayerPrefs::SetInt("Gold", 0);
            PlayerPrefs::SetString("mark", "pending");
            ::kill(::getpid(), SIGKILL);
        }));
        PreferenceStore after(options);
        EXPECT_EQ(after.GetInt("Gold"), complete ? 0 : 10);
        EXPECT_EQ(after.GetInt("GoldConsumed"), complete ? 10 : 0);
        EXPECT_EQ(after.HasKey("mark"), complete);
        EXPECT_EQ(after.HasKey("old"), !complete);
    }
}

TEST(StoreTransaction, ACommitThatFailsKeepsTheValuesForTheSessionAndNoneInTheFile) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    {
        PreferenceStore store(options);
        PlayerPrefs::Scope scope(store);
        store.SetInt("Gold", 10);
        ::setenv("TALLYFOLD_FAIL_AT_WRITE", "1", 1);
        DurableWrites::ReloadSettings();
        Purchase();
        ::unsetenv("TALLYFOLD_FAIL_AT_WRITE");
        DurableWrites::ReloadSettings();
        EXPECT_EQ(store.GetInt("Gold"), 0);
    }
    PreferenceStore after(options);
    EXPECT_EQ(after.GetInt("Gold"), 10);
    EXPECT_FALSE(after.HasKey("mark"));
}

// A new file gets its table with its first write, in one durable write. A store closed before
// any write, or killed at that first write, leaves no table behind, and the next start makes
// the file the same way.
TEST(StoreTransaction, ANewFileGetsItsTableWithItsFirstWriteInOneDurableWrite) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    { PreferenceStore unused(options); }
    EXPECT_TRUE(RunKilled([&] {
        ::setenv("TALLYFOLD_CRASH_AT_WRITE", "1", 1);
        DurableWrites::ReloadSettings();
        PreferenceStore store(options);
        store.SetInt("Gold", 5);
    }));
    const long before = DurableWrites::Count();
    {
        PreferenceStore store(options);
        EXPECT_FALSE(store.HasKey("Gold"));
        store.SetInt("Gold", 6);
        EXPECT_EQ(DurableWrites::Count() - before, 1);
    }
    EXPECT_EQ(PreferenceStore(options).GetInt("Gold"), 6);
}

// A first write that fails takes the new table with it; the next write brings it again.
TEST(StoreTransaction, AFailedFirstWriteOfANewFileLeavesTheNextOneWhole) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    {
        PreferenceStore store(options);
        LogCapture log;
        ::setenv("TALLYFOLD_FAIL_AT_WRITE", "1", 1);
        DurableWrites::ReloadSettings();
        store.SetInt("Gold", 5);
        ::unsetenv("TALLYFOLD_FAIL_AT_WRITE");
        DurableWrites::ReloadSettings();
        EXPECT_EQ(log.Count("writing 'Gold'"), 1);
        store.SetInt("Gems", 3);
        EXPECT_EQ(store.GetInt("Gold"), 5) << "kept for the session";
    }
    PreferenceStore after(options);
    EXPECT_FALSE(after.HasKey("Gold"));
    EXPECT_EQ(after.GetInt("Gems"), 3);
}

// One player action over both stores: gems in the preference store, a flag and a counter in
// the save store, an erased save key.
void BuyNoAds() {
    StoreTransaction tx;
    PlayerPrefs::SetInt("Gem", 30);
    TypedSave::Set("boughtNoAds", true);
    TypedSave::Set("countWatch", 4);
    TypedSave::DeleteKey("offer");
}

struct BothStores {
    explicit BothStores(const StoreOptions& options) : prefs(options), save(options) {}
    PreferenceStore prefs;
    SaveStore save;
    PlayerPrefs::Scope prefsScope{prefs};
    TypedSave::Scope saveScope{save};
};

TEST(StoreTransaction, ACommitOverBothStoresIsWholeOrAbsentWhereverAKillFalls) {
    // Kills in place of the preference store's commit, the save store's commit, and after both.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k));
        TempDir dir;
        const StoreOptions options{.dataDir = dir.path()};
        {
            BothStores before(options);
            before.prefs.SetInt("Gem", 10);
            before.save.SetInt("countWatch", 3);
            before.save.SetBool("offer", true);
        }
        ASSERT_TRUE(RunKilled([&] {
            BothStores stores(options);
            ::setenv("TALLYFOLD_CRASH_AT_WRITE", std::to_string(k).c_str(), 1);
            DurableWrites::ReloadSettings();
            BuyNoAds();
        }));
        BothStores after(options);
        EXPECT_EQ(StoreTransaction::Recover(after.prefs, after.save), k == 2);
        const bool done = k > 1;
        EXPECT_EQ(after.prefs.GetInt("Gem"), done ? 30 : 10);
        EXPECT_EQ(after.save.GetBool("boughtNoAds"), done);
        EXPECT_EQ(after.save.GetInt("countWatch"), done ? 4 : 3);
        EXPECT_EQ(after.save.HasKey("offer"), !done);
        // Once finished, the kept part is never written again over later values.
        after.save.SetInt("countWatch", 9);
        EXPECT_FALSE(StoreTransaction::Recover(after.prefs, after.save));
        EXPECT_EQ(after.save.GetInt("countWatch"), 9);
    }
}

TEST(StoreTransaction, WritesOnlyTheStoresItChangesAndNothingWhenEmpty) {
    TempDir dir;
    BothStores stores({.dataDir = dir.path()});
    const long start = DurableWrites::Count();
    { StoreTransaction nothing; }
    EXPECT_EQ(DurableWrites::Count() - start, 0);
    {
        StoreTransaction one;
        TypedSave::Set("countWatch", 1);
        TypedSave::Set("countWatch", 2);
    }
    EXPECT_EQ(DurableWrites::Count() - start, 1);
    EXPECT_FALSE(stores.prefs.HasKey(StoreTransaction::kSavePartKey));
    BuyNoAds();
    EXPECT_EQ(DurableWrites::Count() - start, 3);
}

TEST(StoreTransaction, RecordsWaitForTheOutermostCommitAndRunOnce) {
    TempDir dir;
    BothStores stores({.dataDir = dir.path()});
    std::vector<std::string> seen;
    StoreTransaction::AfterCommit([&] { seen.push_back("outside"); });
    EXPECT_EQ(seen, std::vector<std::string>{"outside"});
    {
        StoreTransaction outer;
        PlayerPrefs::SetInt("Gold", 5);
        {
            StoreTransaction inner;
            StoreTransaction::AfterCommit([&] {
                // The commit is in the file when a record is made.
                seen.push_back(
                    "gold " +
                    std::to_string(PreferenceStore({.dataDir = dir.path()}).GetInt("Gold")));
            });
        }
        EXPECT_TRUE(StoreTransaction::Open());
        EXPECT_EQ(seen.size(), 1u);
    }
    EXPECT_FALSE(StoreTransaction::Open());
    EXPECT_EQ(seen, (std::vector<std::string>{"outside", "gold 5"}));
    { StoreTransaction again; }
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace platform
