/*
 * Tests saving and loading of text, records and JSON against real files in a temporary folder. The
 * fixture points the engine's data folder there and turns on the kit's logging, since many checks
 * count log messages. Some tests read or write the files directly, past the kit, to check the
 * stored bytes or to plant damage. The last test kills a writing process to show that a file is
 * replaced as a whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/kit/CustomDebug.h"
#include "framework/kit/save/FileUtils.h"
#include "framework/kit/save/JsonUtils.h"
#include "framework/kit/save/PathFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

using Brask::CustomDebug;
using Brask::Save::FileUtils;
using Brask::Save::JsonUtils;
using Brask::Save::JsonValue;
using Brask::Save::PathFile;
using platform::JsonField;

namespace {

// The defaults matter: a level of 1 after a load is how the tests recognise that a default record
// came back.
struct Progress {
    int level = 1;
    std::string name = "none";
    std::vector<int> stars;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"level", &Progress::level}, JsonField{"name", &Progress::name},
                   JsonField{"stars", &Progress::stars}};
};

// Reads the bytes without going through FileUtils, so a mistake shared by its writer and reader
// would still show.
std::string ReadRaw(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

platform::EngineConfig Config(const std::filesystem::path& dataDir) {
    platform::EngineConfig c;
    c.dataDir = dataDir;
    return c;
}

// The kit joins the data folder and a file name without a separator: the folder ends in
// one, so the files stay inside the temporary folder.
class FilePersistenceTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the engine needs the folder's
    // path, and the folder outlives the engine.
    TempDir dir;
    platform::Engine engine{Config(dir.path() / "")};
    platform::LogCapture log;
    // The flag is shared by the whole process, so the destructor turns it off again for tests that
    // come later.
    FilePersistenceTest() { CustomDebug::isLog = true; }
    ~FilePersistenceTest() override { CustomDebug::isLog = false; }
};

}  // namespace

TEST_F(FilePersistenceTest, PathsJoinWithoutSeparators) {
    std::string data = dir.path().string();
    // The last argument chooses the place: true gives the full path in the data folder, false a
    // path starting with Assets.
    EXPECT_EQ(FileUtils::getPath("save", true), data + "/save.txt");
    EXPECT_EQ(FileUtils::getPath("save", false), "Assets/save.txt");
    EXPECT_EQ(PathFile::PathFolder(), data + "/Data");
    // The name is appended as it stands, so x gives Datax; a caller who wants a separator has to
    // pass it, as /x does below.
    EXPECT_EQ(PathFile::GetEditorDocumentsPath("x"), data + "/Datax");
    std::string parent = dir.path().parent_path().string();
    // Built on the parent of the data folder, not on the folder itself.
    EXPECT_EQ(PathFile::GetIPhoneDocumentsPath("/x"), parent + "/Documents/x");
}

TEST_F(FilePersistenceTest, TextRoundTripInsideTheDataDirectory) {
    EXPECT_FALSE(FileUtils::ExistsFile("notes", false));
    EXPECT_TRUE(FileUtils::WriteToFile("notes", "{\"a\":1}", false));
    EXPECT_EQ(log.Count("_Log: Path Save: Assets/notes.txt"), 1);
    EXPECT_TRUE(FileUtils::ExistsFile("notes", false));
    // The relative Assets path is resolved inside the data folder, which is why the file turns up
    // under dir.
    EXPECT_EQ(ReadRaw(dir / "Assets/notes.txt"), "{\"a\":1}");
    EXPECT_EQ(FileUtils::ReadFromFile("notes", false), "{\"a\":1}");
    // A shorter second write leaves nothing of the first.
    FileUtils::WriteToFile("notes", "x", false);
    EXPECT_EQ(FileUtils::ReadFromFile("notes", false), "x");
}

TEST_F(FilePersistenceTest, MissingFilesAndDeletes) {
    EXPECT_FALSE(FileUtils::ReadFromFile("absent", true).has_value());
    EXPECT_EQ(log.Count("_LogError: File Not Found !"), 1);
    FileUtils::DeleteFile("absent", true);
    EXPECT_EQ(log.Count("_LogError: [Delete File Error]: absent NOT found"), 1);
    FileUtils::WriteToFile("gone", "1", true);
    FileUtils::DeleteFile("gone", true);
    EXPECT_EQ(log.Count("_Log: [Delete File Susscess]: gone"), 1);
    EXPECT_FALSE(FileUtils::ExistsFile("gone", true));
    // A missing file is not an exception: the load logs an error and returns a default record.
    Progress loaded = FileUtils::LoadData<Progress>("absent", true);
    EXPECT_EQ(loaded.level, 1);
    EXPECT_EQ(log.Count("_LogError: [Load File Error]: absent NOT found"), 1);
}

TEST_F(FilePersistenceTest, RecordsRoundTripAndDamagedFilesGiveTheDefault) {
    Progress p{4, "ring", {1, 3}};
    FileUtils::SaveData("progress", &p, true);
    EXPECT_EQ(log.Count("[Save File Susscess]: progress "), 1);
    // A null pointer leaves the stored record alone, which the load on the next line confirms.
    FileUtils::SaveData<Progress>("progress", nullptr, true);  // writes nothing
    Progress back = FileUtils::LoadData<Progress>("progress", true);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.name, "ring");
    EXPECT_EQ(back.stars, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count("_Log: [Load File Susscess]: progress.txt"), 1);

    for (const char* damage : {"garbage", "TFB1\x09\0\0\0\0\0\0\0{}"}) {
        // Written past the kit. Each damaged content must give the default record and one logged
        // exception, hence the count of 2 after the loop.
        std::ofstream(FileUtils::getPath("progress", true), std::ios::binary | std::ios::trunc)
            << damage;
        EXPECT_EQ(FileUtils::LoadData<Progress>("progress", true).level, 1) << damage;
    }
    EXPECT_EQ(log.Count("_LogError: [Load File Exception]: progress "), 2);
}

TEST_F(FilePersistenceTest, JsonFilesOverwriteOnlyTheFieldsTheyHold) {
    Progress p{7, "saved", {}};
    JsonUtils::SaveJson(p, "prog", false);
    EXPECT_EQ(ReadRaw(dir / "Assets/prog.txt"), R"({"level":7,"name":"saved","stars":[]})");
    FileUtils::WriteToFile("partial", R"({"name":"new"})", false);
    Progress target{2, "old", {9}};
    // The JSON holds just name, so level stays 2. Loading fills an existing object and does not
    // reset it first.
    EXPECT_TRUE(JsonUtils::LoadJson(target, "partial", false));
    EXPECT_EQ(target.level, 2);
    EXPECT_EQ(target.name, "new");
    EXPECT_FALSE(JsonUtils::LoadJson(target, "missing", false));
    FileUtils::WriteToFile("broken", "{", false);
    // Broken JSON is reported through the return value, and the target keeps what it had.
    EXPECT_FALSE(JsonUtils::LoadJson(target, "broken", false));
    EXPECT_EQ(target.name, "new");
}

// Works on values in memory, so it needs neither the fixture's engine nor its folder.
TEST(JsonUtilsText, HandBuiltJson) {
    JsonValue list = JsonValue::List{1, "a", true};
    EXPECT_EQ(JsonUtils::ConvertToJsonString(list, false), R"([1,"a",true])");
    // With true a backslash is put before each quote, so that the text can be placed inside
    // another string.
    EXPECT_EQ(JsonUtils::ConvertToJsonString(list, true), R"([1,\"a\",true])");
    EXPECT_EQ(JsonUtils::ConvertToJsonString(JsonValue("say \"x\""), false), R"("say "x"")");
    // Keys come out in the order they were given, z before a, and are not sorted.
    JsonValue dict = JsonValue::Dictionary{{"z", 1.5}, {"a", JsonValue::List{false}}};
    EXPECT_EQ(JsonUtils::ConvertToJsonString(dict, true), R"({\"z\":1.5,\"a\":[false]})");
    EXPECT_EQ(JsonUtils::ConvertToJsonString(JsonValue(), false), "null");
}

// A child rewrites the file with two large contents in turn and is killed at some point:
// the file holds one of them whole.
TEST_F(FilePersistenceTest, AKillMidWriteLeavesOneWholeFile) {
    // 4 MiB of a and 3 MiB of b: they differ in length and in every byte, so a cut or mixed file
    // can equal neither.
    const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_TRUE(FileUtils::WriteToFile("big", a, true));
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        // The child sends one byte once it runs, so the delay below is measured from a live child
        // and not from the fork.
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            char go = 1;
            // _exit leaves without the exit handlers and buffered output inherited from the
            // parent.
            if (::write(fds[1], &go, 1) != 1) _exit(2);
            // Never ends, so the child cannot run on into the rest of the test. It begins with b,
            // since the file already holds a.
            for (int i = 0;; ++i) FileUtils::WriteToFile("big", i % 2 ? a : b, true);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early;
        // otherwise it would wait for ever.
        close(fds[1]);
        char go = 0;
        ASSERT_EQ(read(fds[0], &go, 1), 1);
        close(fds[0]);
        // 20, 35 and 50 milliseconds, so that the kill falls at different points of the writing.
        usleep(static_cast<useconds_t>(20000 + round * 15000));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing is writing any more when the file is read.
        waitpid(pid, &status, 0);
        // Ended by the signal: a child that had left through _exit(2) would fail here.
        ASSERT_TRUE(WIFSIGNALED(status));
        auto text = FileUtils::ReadFromFile("big", true);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(*text == a || *text == b) << "round " << round << ": " << text->size();
    }
}
