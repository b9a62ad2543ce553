#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/TempDir.h"
#include "platform/storage/DurableWrites.h"
#include "platform/storage/FileWrite.h"

namespace platform {
namespace {

// Sets one fault setting for the life of the object.
class FaultSetting {
public:
    FaultSetting(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
        DurableWrites::ReloadSettings();
    }
    ~FaultSetting() {
        ::unsetenv(name_);
        DurableWrites::ReloadSettings();
    }
    FaultSetting(const FaultSetting&) = delete;
    FaultSetting& operator=(const FaultSetting&) = delete;

private:
    const char* name_;
};

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

size_t FilesIn(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

TEST(WholeFileWrite, ReplacesTheFileAndCreatesMissingFolders) {
    TempDir dir;
    const auto path = dir / "a/b/cache.json";
    ASSERT_TRUE(WriteWholeFile(path, "first"));
    EXPECT_EQ(ReadFile(path), "first");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(path, "second, longer", &error)) << error;
    EXPECT_EQ(ReadFile(path), "second, longer");
    EXPECT_EQ(FilesIn(path.parent_path()), 1u);
}

TEST(WholeFileWrite, AFailureAtAnyStepKeepsTheOldFile) {
    for (const char* step : {"write", "flush", "rename"}) {
        SCOPED_TRACE(step);
        TempDir dir;
        const auto path = dir / "cache.json";
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        FaultSetting fail("TALLYFOLD_FAIL_AT_WRITE", std::string("1:") + step);
        std::string error;
        EXPECT_FALSE(WriteWholeFile(path, "new", &error));
        EXPECT_NE(error.find("cache.json"), std::string::npos) << error;
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(FilesIn(dir.path()), 1u) << "the new copy is removed";
        // The next write goes through.
        EXPECT_TRUE(WriteWholeFile(path, "newer"));
        EXPECT_EQ(ReadFile(path), "newer");
    }
}

TEST(WholeFileWrite, AFolderThatCannotBeMadeIsAnError) {
    TempDir dir;
    WriteFile(dir / "plain", "x");
    std::string error;
    EXPECT_FALSE(WriteWholeFile(dir / "plain/cache.json", "new", &error));
    EXPECT_FALSE(error.empty());
}

TEST(WholeFileWrite, FilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    const mode_t previous = ::umask(0);
    ASSERT_TRUE(WriteWholeFile(dir / "sub/whole.json", "{}"));
    int fd = OpenForAppend(dir / "sub/log.jsonl");
    ::umask(previous);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(ModeOf(dir / "sub/whole.json"), 0600u);
    EXPECT_EQ(ModeOf(dir / "sub/log.jsonl"), 0600u);
    EXPECT_EQ(ModeOf(dir / "sub"), 0700u);
}

// The crash setting ends the process in place of the k-th write: the ones before it are on
// disk, it and the ones after are not.
TEST(WholeFileWrite, TheCrashSettingEndsTheProcessAtTheChosenWrite) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TempDir dir;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("TALLYFOLD_CRASH_AT_WRITE", std::to_string(k).c_str(), 1);
            DurableWrites::ReloadSettings();
            for (int i = 1; i <= 3; ++i)
                WriteWholeFile(dir / ("f" + std::to_string(i)), std::to_string(i));
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(std::filesystem::exists(dir / ("f" + std::to_string(i))), i < k) << i;
    }
}

}  // namespace
}  // namespace platform
