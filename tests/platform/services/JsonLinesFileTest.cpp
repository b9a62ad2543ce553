#include "platform/services/JsonLinesFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// A record file is read within its limit: a line nested too deep is skipped like any line
// that is not an object, and a link, a folder or a file past the limit is refused, named.
TEST(JsonLinesRead, DeepLinesAreSkippedAndWhatIsNoFileIsRefusedWithItsName) {
    TempDir dir;
    WriteFile(dir / "records.jsonl",
              "{\"a\":1}\n" + std::string(50000, '[') + std::string(50000, ']') + "\n{\"a\":2}\n");
    LogCapture log;
    auto lines = JsonLinesFile::Read(dir / "records.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["a"], 2);
    EXPECT_EQ(log.Count("skipped 1 line(s)"), 1);

    std::filesystem::create_symlink(dir / "records.jsonl", dir / "link.jsonl");
    std::filesystem::create_symlink("/dev/zero", dir / "zero.jsonl");
    std::filesystem::create_directory(dir / "folder.jsonl");
    for (const char* name : {"link.jsonl", "zero.jsonl", "folder.jsonl"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_TRUE(JsonLinesFile::Read(dir / name).empty());
        EXPECT_EQ(log.Count("'" + (dir / name).string() + "' is a"), 1);
    }
}

// The game's lines never reach another file through a link, nor change its mode: the append
// is refused and reported once.
TEST(JsonLinesAppend, ALinkInPlaceOfTheFileIsNotFollowed) {
    TempDir dir;
    WriteFile(dir / "mine.txt", "the user's\n");
    std::filesystem::permissions(dir / "mine.txt", std::filesystem::perms(0644));
    std::filesystem::create_symlink(dir / "mine.txt", dir / "attribution.jsonl");
    LogCapture log;
    {
        JsonLinesFile file(dir / "attribution.jsonl");
        file.Append({{"kind", "run"}});
        file.Append({{"kind", "run"}});
    }
    EXPECT_EQ(ReadFile(dir / "mine.txt"), "the user's\n");
    EXPECT_EQ(std::filesystem::status(dir / "mine.txt").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0644));
    EXPECT_EQ(log.Count("Cannot append to " + (dir / "attribution.jsonl").string()), 1);
}

}  // namespace
}  // namespace platform
