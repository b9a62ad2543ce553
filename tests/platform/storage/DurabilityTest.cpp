// A value that was set is on disk when the set returns: a child process writes, tells the
// parent, and is killed with SIGKILL without any save or close; the parent reopens the files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

#include "support/TempDir.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"

namespace platform {
namespace {

// Runs `write` in a child that is then killed; true when the child signalled and died by SIGKILL.
bool WriteThenKill(const std::function<void()>& write) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        write();
        char done = 1;
        if (::write(fds[1], &done, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(fds[1]);
    char done = 0;
    bool signalled = read(fds[0], &done, 1) == 1;
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return signalled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(Durability, PreferenceOfEachTypeSurvivesAKill) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    {
        PreferenceStore before(options);
        before.SetInt("int", 1);
        before.SetString("string", "old");
    }
    ASSERT_TRUE(WriteThenKill([&] {
        PreferenceStore store(options);
        store.SetInt("int", 123456);
        store.SetFloat("float", 0.1f);
        store.SetString("string", "it's; \"done\"");
        store.DeleteKey("missing");
    }));
    PreferenceStore after(options);
    EXPECT_EQ(after.GetInt("int"), 123456);
    EXPECT_EQ(after.GetFloat("float"), 0.1f);
    EXPECT_EQ(after.GetString("string"), "it's; \"done\"");
}

TEST(Durability, SaveValueOfEachTypeSurvivesAKill) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    ASSERT_TRUE(WriteThenKill([&] {
        SaveStore store(options);
        store.Set("boughtNoAds", true);
        store.Set("count_watch_video", 42);
        store.Set("FirstOpenDay", "26/12/2026");
    }));
    SaveStore after(options);
    EXPECT_TRUE(after.Get<bool>("boughtNoAds"));
    EXPECT_EQ(after.Get<int>("count_watch_video"), 42);
    EXPECT_EQ(after.Get<std::string>("FirstOpenDay"), "26/12/2026");
}

TEST(Durability, DeletionsSurviveAKill) {
    TempDir dir;
    const StoreOptions options{.dataDir = dir.path()};
    {
        PreferenceStore before(options);
        before.SetInt("a", 1);
        before.SetInt("b", 2);
    }
    ASSERT_TRUE(WriteThenKill([&] {
        PreferenceStore store(options);
        store.DeleteKey("a");
    }));
    PreferenceStore after(options);
    EXPECT_FALSE(after.HasKey("a"));
    EXPECT_EQ(after.GetInt("b"), 2);
    ASSERT_TRUE(WriteThenKill([&] { PreferenceStore(options).DeleteAll(); }));
    EXPECT_FALSE(PreferenceStore(options).HasKey("b"));
}

}  // namespace
}  // namespace platform
