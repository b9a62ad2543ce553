// Every file the program makes in its data directory is readable by its owner only, and every
// folder is the owner's only, whatever the umask it was started with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(FileModes, EveryFileOfTheDataDirectoryIsTheOwnersOnlyUnderUmaskZero) {
    tallyfold::testing::ScratchFolder work;
    const fs::path data = work.path() / "home" / "data";
    // The road buys a pack, so the stores, the service logs and the configuration cache exist.
    auto end = tallyfold::testing::RunProgramProcess(
        work.path(), data, "wait 3\ntap BuyPack\ntap Common 1\nwait 3\nquit\n", {}, 0);
    ASSERT_EQ(end.status, 0) << end.errors;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        struct stat st {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
        const mode_t mode = st.st_mode & 07777;
        if (S_ISDIR(st.st_mode)) {
            EXPECT_EQ(mode, 0700u) << entry.path();
        } else {
            ++files;
            EXPECT_EQ(mode, 0600u) << entry.path();
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_GE(files, 5) << "prefs, save, analytics, attribution, configuration cache";
}

}  // namespace
