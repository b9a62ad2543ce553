// Every designer file, broken in turn (not JSON, missing, the wrong kind of document, an entry
// out of range), stops the program with exit status 1 and one message naming the file and the
// entry, whichever part of the game reads it and whenever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;
using tallyfold::testing::ProcessEnd;
using tallyfold::testing::ReadWholeFile;
using tallyfold::testing::RunProgramProcess;
using tallyfold::testing::ScratchFolder;

// One wrong value for a designer file: where it goes, what is put there and the text the error
// message must then contain.
struct OutOfRange {
    const char* pointer;
    nlohmann::json value;
    const char* entry;  // how the message names the entry
};

// Keyed by bare file name, and it must match the JSON files of the asset folder exactly: a file
// without a case fails the test, and so does a case without a file. A value may be wrong only
// beside others, as in battle_table.json, where row 3 is given a TimePlay of 1 and the message
// must say that 1 appears twice.
const std::map<std::string, OutOfRange> kOutOfRange = {
    {"DataCardStats.json", {"/DataStatsBase/0/Rarity", 9, "Rarity 9"}},
    {"RateLevelCardUnlock.json", {"/rateCardUnlockData/0/infoCardUnlock/0/rarity", 9, "rarity 9"}},
    {"IAPConfig.json", {"/listIapProduct/0/productType", "Rental", "listIapProduct[0]"}},
    {"IAPPackConfig.json",
     {"/iapGroupPacks/0/packReward/0/reward/0/rewardItem", "Nothing",
      "iapGroupPacks[0].packReward[0].reward[0]"}},
    {"SDKAdsConfigs.json", {"/IsTestMode", "yes", "IsTestMode"}},
    {"audio_clips.json", {"/musicVolume", 2, "musicVolume"}},
    {"battle_table.json", {"/dataGameBattles/3/TimePlay", 1, "TimePlay 1 appears twice"}},
    {"bot_names.json", {"/givenNames/3", "", "givenNames[3]"}},
    {"camera_rig.json", {"/fieldOfView", 200, "fieldOfView"}},
    {"coin_stream.json", {"/count", 0, "count"}},
    {"gift_box.json", {"/listTime/0", 0, "listTime[0]"}},
    {"level_combine_card.json", {"/so_Easy/maxClass", 99, "so_Easy.maxClass"}},
    {"level_mem_card.json", {"/so_Easy/maxClass", 99, "so_Easy.maxClass"}},
    {"level_sort_card.json", {"/so_Easy/maxClass", 99, "so_Easy.maxClass"}},
    {"minigame_hud.json", {"/mileStonePercent/0", 2, "mileStonePercent[0]"}},
    {"minigame_progress.json", {"/RewardStar/0/0", -5, "RewardStar[0][0]"}},
    {"quests.json", {"/quests/0/TypeQuest", 42, "quests[0]"}},
    {"runner_tracks.json",
     {"/tracks/2/gates/0/operation", "power", "tracks[2].gates[0].operation"}},
    {"shop_items.json", {"/items/0/category", "nothing", "items[0]"}},
};

// The first purchase of the main road: start-up, the store, a pack and its opening screen.
const std::string kRoad = "wait 3\ntap BuyPack\ntap Common 1\nwait 3\nscreen\nquit\n";

// The position in this list is the number shown in a failure's trace, so "damage 3" means
// OutOfRange. Adding a value in the middle renumbers those after it.
enum class Damage {
    NotJson,
    Missing,
    WrongDocument,
    OutOfRange,
    Deep,
    Huge,
    Folder,
    EndlessLink,
    Link
};

void Break(const fs::path& file, Damage damage) {
    // Read before the switch, since opening the file with trunc empties it and two of the cases
    // build on the old text.
    const std::string text = ReadWholeFile(file);
    switch (damage) {
        case Damage::NotJson:
            std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
            break;
        case Damage::Missing:
            fs::remove(file);
            break;
        case Damage::WrongDocument:
            std::ofstream(file, std::ios::trunc) << "[1, 2, 3]";
            break;
        case Damage::Deep:
            // Brackets that balance, so the text is well-formed JSON and only its 50000 levels of
            // nesting are at fault.
            std::ofstream(file, std::ios::trunc)
                << std::string(50000, '[') << std::string(50000, ']');
            break;
        case Damage::Huge:
            // Also well-formed: one string of 9 << 20 = 9437184 characters, so only the size is
            // wrong.
            std::ofstream(file, std::ios::trunc)
                << "{\"x\":\"" << std::string(9 << 20, 'x') << "\"}";
            break;
        case Damage::Folder:
            // The name must be free before a folder or a link can take it.
            fs::remove(file);
            fs::create_directory(file);
            break;
        case Damage::EndlessLink:
            fs::remove(file);
            // Reading /dev/zero never reaches an end, so a reader that waits for end of file would
            // hang here instead of failing.
            fs::create_symlink("/dev/zero", file);
            break;
        case Damage::Link:
            // The sound file, only through a link.
            fs::rename(file, file.string() + ".real");
            // The content behind the link is whole, so a refusal can only come from the link
            // itself.
            fs::create_symlink(file.string() + ".real", file);
            break;
        case Damage::OutOfRange: {
            const OutOfRange& c = kOutOfRange.at(file.filename().string());
            auto doc = nlohmann::json::parse(text);
            // The pointer walks keys and array indexes, so "/dataGameBattles/3/TimePlay" replaces
            // that field in the fourth row and leaves the rest of the document as it was.
            doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
            std::ofstream(file, std::ios::trunc) << doc.dump(2);
            break;
        }
    }
}

// Runs the road once on sound files, then once per file and damage; each must end with status
// 1 and a message naming the file (and the entry where given).
void EachFileBrokenInTurn(std::initializer_list<Damage> damages, const std::string& says = {}) {
    const fs::path source = TALLYFOLD_SOURCE_ASSETS;
    ScratchFolder work;
    // A whole copy runs the road.
    fs::copy(source, work.path() / "assets", fs::copy_options::recursive);
    ProcessEnd sound = RunProgramProcess(work.path(), work.path() / "data", kRoad,
                                         {"TALLYFOLD_ASSETS=" + (work.path() / "assets").string()});
    // Without this run a failure below could come from the road or the copy and not from the
    // damage. The opening screen shows that the road got as far as the pack.
    ASSERT_EQ(sound.status, 0) << sound.errors;
    ASSERT_NE(sound.output.find("dialog IngameCardBoxDialog"), std::string::npos);

    int files = 0;
    // Walks the source folder, which is never damaged, so replacing files in the copy cannot
    // disturb the iteration.
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        ++files;
        ASSERT_TRUE(kOutOfRange.contains(name)) << name << " needs an out-of-range case here";
        for (Damage damage : damages) {
            SCOPED_TRACE(name + ", damage " + std::to_string(static_cast<int>(damage)));
            const fs::path assets = work.path() / "broken", data = work.path() / "broken-data";
            // Both folders start afresh for each damage: the last broken file must not linger, and
            // nothing stored by an earlier run may change how this one goes.
            fs::remove_all(assets);
            fs::remove_all(data);
            fs::copy(source, assets, fs::copy_options::recursive);
            Break(assets / name, damage);
            ProcessEnd end = RunProgramProcess(work.path(), data, kRoad,
                                               {"TALLYFOLD_ASSETS=" + assets.string()});
            EXPECT_EQ(end.status, 1) << end.errors;
            const size_t at = end.errors.find("tallyfold: ");
            ASSERT_NE(at, std::string::npos) << end.errors;
            // Cuts out the one line that starts at the program's prefix, so the checks below
            // cannot be met by other error output. If no newline follows, the length is larger
            // than what is left and substr stops at the end of the text.
            const std::string message = end.errors.substr(at, end.errors.find('\n', at) - at);
            EXPECT_NE(message.find(name), std::string::npos) << message;
            // An out-of-range value is held to its own entry text below, so the shared wording
            // applies to the other damages only.
            if (damage != Damage::OutOfRange && !says.empty()) {
                EXPECT_NE(message.find(says), std::string::npos) << message;
            }
            if (damage == Damage::OutOfRange) {
                EXPECT_NE(message.find(kOutOfRange.at(name).entry), std::string::npos) << message;
            }
        }
    }
    // Every file counted was found in the table, so equal numbers mean that no case is left over
    // for a file that is gone.
    EXPECT_EQ(files, static_cast<int>(kOutOfRange.size()));
}

// No shared wording is passed, so four of these damages are checked for exit status and file name
// alone. Each pair of file and damage is a program run of its own: 19 files with 5 damages make
// 95, after the sound one.
TEST(BrokenDesignerData, EachFileBrokenInTurnEndsTheProgramWithItsName) {
    EachFileBrokenInTurn({Damage::NotJson, Damage::Missing, Damage::WrongDocument,
                          Damage::OutOfRange, Damage::Deep});
}

// Nothing in place of a designer file is read without end or followed through a link.
TEST(BrokenDesignerData, WhatIsNoFileOrTooLargeEndsTheProgramWithItsName) {
    // The expected piece starts with a closing quote, so the message has to quote something and go
    // on to say what it is.
    EachFileBrokenInTurn({Damage::Huge, Damage::Folder, Damage::EndlessLink, Damage::Link},
                         "' is ");
}

}  // namespace
