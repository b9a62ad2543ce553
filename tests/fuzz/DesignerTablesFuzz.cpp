// Every designer table loader on any file: the first byte picks the table, the rest is the
// file's bytes, read through the game's own loader from a folder of the shipped tables. A
// loader either returns its table or throws an error that names the file; nothing else.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "SDKTemplate/AdsConfig.h"
#include "SDKTemplate/IAPConfig.h"
#include "battle/CustomDataRank.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataMiniGameManager.h"
#include "data/RunnerTracks.h"
#include "data/SO_LvData_CombineCard.h"
#include "data/SO_LvData_MemCard.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "platform/core/Engine.h"
#include "services/ShopAssets.h"
#include "shell/AudioSceneData.h"
#include "shell/CameraRigData.h"
#include "shell/CoinStreamData.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/SO_QuestData.h"

namespace {

// Pairs a file name, relative to the assets folder, with a call that reads that file through the
// game's loader and drops the result. A refusal leaves load() as an exception.
struct Table {
    const char* file;
    std::function<void()> load;
};

// Fits types with a static Load and a kFile. Tables read in another way, or together with a second
// table, have their own lambda in the list below.
template <class T>
std::function<void()> Loads() {
    return [] { T::Load(T::kFile); };
}

// The order is part of the input format, because the first byte picks an entry by its remainder.
// With these 19 entries, byte 20 gives 20 % 19 = 1, the scripted packs. Adding, removing or moving
// an entry makes saved inputs reach other tables.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {CardDataFiles::kCardTableFile,
         [] { CardDataFiles::ReadCardTable(AssetFiles::PathOf(CardDataFiles::kCardTableFile)); }},
        {CardDataFiles::kScriptedPacksFile,
         [] {
             // The packs are read against a card table, which is the shipped one here: a run
             // overwrites a single file and restores it at the end.
             const auto table =
                 CardDataFiles::ReadCardTable(AssetFiles::PathOf(CardDataFiles::kCardTableFile));
             CardDataFiles::ReadScriptedPacks(AssetFiles::PathOf(CardDataFiles::kScriptedPacksFile),
                                              table);
         }},
        {ConfigGameBattleSOExcel::kFile,
         [] { ConfigGameBattleSOExcel::Read(AssetFiles::PathOf(ConfigGameBattleSOExcel::kFile)); }},
        {_Game::Rank::CustomDataRank::kNamesFile,
         [] {
             _Game::Rank::CustomDataRank::ReadNames(
                 AssetFiles::ReadJson(_Game::Rank::CustomDataRank::kNamesFile),
                 _Game::Rank::CustomDataRank::kNamesFile);
         }},
        {"SDKAdsConfigs.json",
         [] {
             // FromJson gets parsed data rather than a path, so the file name is handed over
             // separately.
             AdsConfig::FromJson(AssetFiles::ReadJson("SDKAdsConfigs.json"), "SDKAdsConfigs.json");
         }},
        {"IAPConfig.json",
         [] { IAPConfig::FromJson(AssetFiles::ReadJson("IAPConfig.json"), "IAPConfig.json"); }},
        {"shop_items.json",
         [] {
             ItemCatalogue::FromJson(AssetFiles::ReadJson("shop_items.json"), "shop_items.json");
         }},
        {"IAPPackConfig.json",
         [] {
             // The shop layout refers to items, so the catalogue is loaded first, from the shipped
             // shop_items.json.
             const auto items = ItemCatalogue::FromJson(AssetFiles::ReadJson("shop_items.json"),
                                                        "shop_items.json");
             ShopLayoutFromJson(AssetFiles::ReadJson("IAPPackConfig.json"), "IAPPackConfig.json",
                                *items);
         }},
        {AudioSceneData::kFile, Loads<AudioSceneData>()},
        {CameraRigData::kFile, Loads<CameraRigData>()},
        {CoinStreamData::kFile, Loads<CoinStreamData>()},
        {GiftBoxData::kFile, Loads<GiftBoxData>()},
        {SO_QuestData::kFile, Loads<SO_QuestData>()},
        {SO_LvData_CombineCard::kFile, Loads<SO_LvData_CombineCard>()},
        {SO_LvData_MemCard::kFile, Loads<SO_LvData_MemCard>()},
        {SO_LvData_SortCard::kFile, Loads<SO_LvData_SortCard>()},
        {MiniGameHudData::kFile, Loads<MiniGameHudData>()},
        {MiniGameProgressData::kFile, Loads<MiniGameProgressData>()},
        {RunnerTracks::kFile, Loads<RunnerTracks>()},
    };
    return tables;
}

// A private copy of the shipped tables; the loaders read it through TALLYFOLD_ASSETS.
const std::filesystem::path& Folder() {
    // The lambda runs on the first call alone; later calls return the same path.
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-assets-XXXXXX");
        std::filesystem::path dir = ::mkdtemp(pattern.data());
        // Has to be read before the setenv below, which points the same variable at the copy. When
        // it is unset, the built-in source folder is used.
        const char* shipped = ::getenv(AssetFiles::kEnvironmentVariable);
        std::filesystem::path from = shipped ? shipped : TALLYFOLD_SOURCE_ASSETS;
        // Copies the files of the whole list, not just the chosen one, because some loaders also
        // read a second table.
        for (const auto& t : Tables())
            std::filesystem::copy_file(from / t.file, dir / t.file,
                                       std::filesystem::copy_options::overwrite_existing);
        ::setenv(AssetFiles::kEnvironmentVariable, dir.c_str(), 1);
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::Engine engine;  // the loaders of pictures need a game
    // Must come before table.load(): the first call makes the copy and redirects the asset path to
    // it.
    const auto& folder = Folder();
    FuzzInput input(data, size);
    const Table& table = Tables()[input.Byte() % Tables().size()];
    const std::filesystem::path file = folder / table.file;
    // The shipped bytes are kept beside the table under a longer name. They are saved on the first
    // run that picks this table, before it is overwritten, and the exists check stops later runs
    // from saving again.
    const std::filesystem::path keep = folder / (std::string(table.file) + ".shipped");
    if (!std::filesystem::exists(keep)) std::filesystem::copy_file(file, keep);
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the loader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input.Rest();
    try {
        // Returning normally is fine for any input. A std::exception must carry the file name in
        // its text or the run aborts; an exception of another type is not caught and ends the
        // process.
        table.load();
    } catch (const std::exception& e) {
        // Refused: what the game does with a broken table, with a message naming the file.
        if (std::string_view(e.what()).find(table.file) == std::string_view::npos) std::abort();
    }
    // Reached after a load and after a refusal alike. Without it the next input could fail in a
    // different loader that depends on this table, with an error naming the wrong file.
    std::filesystem::copy_file(keep, file, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
