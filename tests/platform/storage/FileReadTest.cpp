/*
 * Checks how whole files are read under a size limit and how record files are opened for
 * appending. A read returns text, status and error together, so an empty file, a missing one and a
 * refused one can be told apart. The append open returns a descriptor, or -1 with the reason in
 * errno. Both judge the path itself and do not follow a link to its target.
 */
#include "platform/storage/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/storage/FileWrite.h"
#include "support/TempDir.h"

namespace platform {
namespace {

TEST(WholeFileRead, ReadsARegularFileAndTellsAMissingOne) {
    TempDir dir;
    WriteFile(dir / "a.json", "{\"x\":1}");
    WriteFile(dir / "empty", "");
    FileText a = ReadWholeFile(dir / "a.json", 100);
    EXPECT_TRUE(a.Read());
    EXPECT_EQ(a.text, "{\"x\":1}");
    // An empty file fits a limit of 0 and counts as read, so callers must go by the status and not
    // by whether the text is empty.
    EXPECT_TRUE(ReadWholeFile(dir / "empty", 0).Read());
    FileText missing = ReadWholeFile(dir / "none", 100);
    EXPECT_EQ(missing.status, FileText::Status::Missing);
    // Absence is an ordinary result with its own status, so it carries no error text.
    EXPECT_TRUE(missing.error.empty());
}

// Whatever stands in place of the file is refused with its name, without reading past the
// limit or waiting for a writer.
TEST(WholeFileRead, LinksDirectoriesDevicesPipesAndLargeFilesAreRefused) {
    TempDir dir;
    WriteFile(dir / "target", "the user's own file");
    WriteFile(dir / "big", std::string(1001, 'x'));
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        const char* says;
    };
    const Case cases[] = {
        {dir / "link", "is a link"},        {dir / "zero", "is a link"},
        {dir / "folder", "is a directory"}, {"/dev/zero", "is a device"},
        {dir / "pipe", "is a pipe"},        {dir / "big", "is larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        FileText read = ReadWholeFile(c.path, 1000);
        EXPECT_EQ(read.status, FileText::Status::Refused);
        EXPECT_NE(read.error.find("'" + c.path.string() + "' " + c.says), std::string::npos)
            << read.error;
        EXPECT_TRUE(read.text.empty());
    }
    // The limit is inclusive: 1001 bytes are refused at 1000 and read at 1001.
    EXPECT_TRUE(ReadWholeFile(dir / "big", 1001).Read());
}

// Records appended in the data directory never reach another file through a link, nor change
// its mode.
TEST(AppendOpen, ALinkOrAFolderIsRefusedAndTheLinkedFileIsLeftAsItWas) {
    TempDir dir;
    WriteFile(dir / "target", "mine\n");
    ::chmod((dir / "target").c_str(), 0644);
    std::filesystem::create_symlink(dir / "target", dir / "records.jsonl");
    std::filesystem::create_directory(dir / "folder.jsonl");
    EXPECT_EQ(OpenForAppend(dir / "records.jsonl"), -1);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(OpenForAppend(dir / "folder.jsonl"), -1);
    EXPECT_EQ(ReadFile(dir / "target"), "mine\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "target").c_str(), &st), 0);
    // New files get mode 0600 from the append open, so a link that was followed could show up here
    // as a changed mode even with no bytes written.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    int fd = OpenForAppend(dir / "new.jsonl");
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "x\n", 2), 2);
    ::close(fd);
    EXPECT_EQ(ReadFile(dir / "new.jsonl"), "x\n");
}

}  // namespace
}  // namespace platform
