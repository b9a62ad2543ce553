// Writes grouped in a transaction reach the file all together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/storage/DurableWrites.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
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

}  // namespace
}  // namespace platform
