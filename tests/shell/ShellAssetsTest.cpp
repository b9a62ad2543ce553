/*
 * Checks how the audio clip table, the camera rig and the asset folder reader turn bad input into
 * an AssetError that names the file and the faulty entry. The first two tests pass JSON built in
 * memory to Parse through LoadError: a good document must load, then one broken detail at a time
 * must give the exact message. The last test writes real files to a temporary folder and points
 * the static AssetFiles folder at it for as long as it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/AssetJson.h"
#include "platform/core/Engine.h"
#include "shell/AudioSceneData.h"
#include "shell/CameraRigData.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Built anew on each call, so a case can break its copy freely. The integer 1 for effectsVolume
// also covers the upper end of the 0..1 range. The empty list is spelled json::array() because
// empty braces would not give an array.
json AudioDocument() {
    auto clip = [](const char* name) { return json{{"name", name}, {"length", 0.5}}; };
    return {{"musicVolume", 0.5},
            {"effectsVolume", 1},
            {"mainMusic", clip("main")},
            {"cardEvilutionMusic", clip("runner")},
            {"effects", {clip("ui_click"), clip("pack_buy"), clip("pack_open")}},
            {"effectsBattle", {clip("card_arrange")}},
            {"effectsAttackPOs", json::array()}};
}

template <class Data>
std::string LoadError(const json& document, const char* file) {
    // Only AssetError becomes text; another exception type leaves the helper and fails the test.
    try {
        Data::Parse(document, file);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "loaded";
}

}  // namespace

TEST(ShellAssets, AudioClipEntriesAreCheckedWithTheFileAndTheEntryInTheMessage) {
    EXPECT_EQ(LoadError<AudioSceneData>(AudioDocument(), "audio_clips.json"), "loaded");
    struct Case {
        const char* pointer;
        json value;
        const char* message;
    };
    const Case cases[] = {
        {"/effects/2/length", 0, "audio_clips.json: effects[2].length: must be above 0"},
        {"/effects/1/name", "", "audio_clips.json: effects[1].name: empty"},
        {"/effectsBattle/0/name", 3, "audio_clips.json: effectsBattle[0].name: not a text"},
        {"/musicVolume", 1.5, "audio_clips.json: musicVolume: must lie in 0..1"},
        {"/effectsAttackPOs", json::object(), "audio_clips.json: effectsAttackPOs: not an array"},
    };
    for (const Case& c : cases) {
        json d = AudioDocument();
        // The pointer counts from 0, so /effects/2/length replaces the length of the third clip,
        // pack_open.
        d[json::json_pointer(c.pointer)] = c.value;
        EXPECT_EQ(LoadError<AudioSceneData>(d, "audio_clips.json"), c.message) << c.pointer;
    }
    json d = AudioDocument();
    // A missing key can't be written as a replaced value, hence this case outside the table.
    d.erase("mainMusic");
    EXPECT_EQ(LoadError<AudioSceneData>(d, "audio_clips.json"),
              "audio_clips.json: mainMusic: missing");
}

TEST(ShellAssets, CameraRigNeedsThreeNumbersPerPoseAndAUsableView) {
    json rig = {{"positionInit", {120, 85, -120}},
                {"rotationInit", {45, 0, 0}},
                {"fieldOfView", 60},
                {"pointSpawnCard", {0, 0, 10}},
                {"pointSpawnCardPack", {0, 0, 30}},
                {"uiOrthographicSize", 960}};
    EXPECT_EQ(LoadError<CameraRigData>(rig, "camera_rig.json"), "loaded");
    json bad = rig;
    bad["rotationInit"] = {45, 0};
    EXPECT_EQ(LoadError<CameraRigData>(bad, "camera_rig.json"),
              "camera_rig.json: rotationInit: not an array of three finite numbers");
    // Starts again from the good rig; otherwise the short rotation would still be in the document.
    bad = rig;
    bad["fieldOfView"] = 0;
    EXPECT_EQ(LoadError<CameraRigData>(bad, "camera_rig.json"),
              "camera_rig.json: fieldOfView: must lie between 0 and 180 degrees");
}

TEST(ShellAssets, TablesAreObjectsReadFromTheAssetFolderAndBadFilesAreNamed) {
    platform::Engine engine;
    TempDir folder{"shell-assets"};
    const std::filesystem::path& dir = folder.path();
    // The unnamed stream closes at the end of the statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(dir / "broken.json") << "{\"a\": ";
    AssetFiles::SetFolder(dir);
    try {
        AssetJson::Read("broken.json");
        ADD_FAILURE() << "read";
    } catch (const AssetError& e) {
        // rfind from position 0 tests for a prefix; the parser's own wording after the bracket is
        // left open.
        EXPECT_EQ(std::string(e.what()).rfind("broken.json: not valid JSON (", 0), 0u) << e.what();
    }
    std::ofstream(dir / "list.json") << "[1, 2]";
    try {
        AssetJson::Read("list.json");
        ADD_FAILURE() << "read";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "list.json: not a JSON object");
    }
    EXPECT_THROW(AssetJson::Read("absent.json"), AssetError);
    // The folder is static state and would otherwise still point at this test's directory in later
    // tests.
    AssetFiles::SetFolder({});
}
