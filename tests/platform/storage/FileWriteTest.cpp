/*
 * Takes whole-file writes, append opens and the joint replacement of several files through
 * success, forced failure and sudden death of the process. Faults are chosen by environment
 * variables that take effect at `DurableWrites::ReloadSettings`, so a test sets the variable,
 * reloads and only then writes. Failures are forced inside the test process through
 * `FaultSetting`, while crashes run in a forked child so that the parent lives to inspect the
 * disk. The rule under test is that a reader finds the old contents or the new ones, not a
 * mixture.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/storage/DurableWrites.h"
#include "platform/storage/FileWrite.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Sets one fault setting for the life of the object.
class FaultSetting {
public:
    FaultSetting(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
        // Writes are counted from this reload: a test may write normally first, and "1:" still
        // means the first write after it.
        DurableWrites::ReloadSettings();
    }
    ~FaultSetting() {
        ::unsetenv(name_);
        // Reloading again after the variable is gone keeps the fault from reaching later tests in
        // the same process.
        DurableWrites::ReloadSettings();
    }
    // A copy would clear the variable at its own end while the first object still relied on it.
    FaultSetting(const FaultSetting&) = delete;
    FaultSetting& operator=(const FaultSetting&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
};

mode_t ModeOf(const std::filesystem::path& path) {
    // Zeroed first, so a failed stat yields mode 0, which matches none of the expected modes.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Counts folders as well as files but does not descend, so a temporary file or folder left behind
// raises the number.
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
        // For "rename" the value is "1:rename": the new copy is complete by then, but the old file
        // must still stand. The fault hits that one write, which is why the later write succeeds
        // with the setting still in place.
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
    // A plain file stands where a folder is needed, so creating the parent folder has to fail.
    WriteFile(dir / "plain", "x");
    std::string error;
    EXPECT_FALSE(WriteWholeFile(dir / "plain/cache.json", "new", &error));
    EXPECT_FALSE(error.empty());
}

TEST(WholeFileWrite, FilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    // A umask of 0 removes no permission bits, so the modes checked below are the ones the write
    // code asks for.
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
            // Reached only if the crash did not happen; the parent then sees a normal exit and
            // fails. Leaving by _exit skips destructors, so the child does not delete the scratch
            // directory the parent inspects.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        // With k = 2 the first file exists, and the second and third do not.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(std::filesystem::exists(dir / ("f" + std::to_string(i))), i < k) << i;
    }
}

// The files of a folder, by name, and their bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out[e.path().filename().string()] = ReadFile(e.path());
    return out;
}

class FilesTogether : public ::testing::Test {
protected:
    TempDir dir;
    // Built from `dir`, so it must stay declared after it.
    std::filesystem::path folder = dir / "assets";
    const std::map<std::string, std::string> old{
        {"a.json", "old a"}, {"b.json", "old b"}, {"kept.json", "kept"}};
    const std::map<std::string, std::string> update{{"a.json", "new a"}, {"b.json", "new b"}};

    void SetUp() override {
        std::filesystem::create_directory(folder);
        for (const auto& [name, text] : old) WriteFile(folder / name, text);
    }
    // Lays the update over the old set: a.json and b.json become new, and kept.json, which the
    // update does not name, stays.
    std::map<std::string, std::string> Updated() const {
        auto out = old;
        for (const auto& [name, text] : update) out[name] = text;
        return out;
    }
};

TEST_F(FilesTogether, ReplacesTheSetAndKeepsTheOtherFiles) {
    std::string error;
    ASSERT_TRUE(ReplaceFilesTogether(folder, update, &error)) << error;
    EXPECT_EQ(Contents(folder), Updated());
    EXPECT_EQ(FilesIn(dir.path()), 1u) << "nothing left beside the folder";
}

TEST_F(FilesTogether, AFailureAtAnyWriteLeavesTheOldSetWhole) {
    // Two file writes, then the exchange of the folders.
    for (const char* step : {"1:write", "2:flush", "2:rename", "3"}) {
        SCOPED_TRACE(step);
        // "1:write" hits the first file, "2:flush" and "2:rename" the second, and "3" the exchange
        // itself. The folder is shared by the passes, so each must leave the old set intact for
        // the next.
        FaultSetting fail("TALLYFOLD_FAIL_AT_WRITE", step);
        std::string error;
        EXPECT_FALSE(ReplaceFilesTogether(folder, update, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Contents(folder), old);
        EXPECT_EQ(FilesIn(dir.path()), 1u) << "the new folder is removed";
    }
}

TEST_F(FilesTogether, AKillAtAnyWriteLeavesTheOldSetAndTheNextCallTidiesUp) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("TALLYFOLD_CRASH_AT_WRITE", std::to_string(k).c_str(), 1);
            DurableWrites::ReloadSettings();
            ReplaceFilesTogether(folder, update);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Only the folder itself is compared here, since a killed child cannot remove what it had
        // prepared beside it. At k = 3 both new files were already written, yet the old set still
        // stands.
        EXPECT_EQ(Contents(folder), old);
    }
    // The crash variable was set in the children only, so this call runs to its end in the parent,
    // and the count below shows their leftovers gone.
    EXPECT_TRUE(ReplaceFilesTogether(folder, update));
    EXPECT_EQ(Contents(folder), Updated());
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST_F(FilesTogether, AMissingFolderIsAnError) {
    std::string error;
    // Unlike a whole-file write, which creates missing parents, this needs an existing folder
    // because it carries over the files not in the update.
    EXPECT_FALSE(ReplaceFilesTogether(dir / "none", update, &error));
    EXPECT_NE(error.find("none"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
