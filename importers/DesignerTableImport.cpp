#include "importers/DesignerTableImport.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/CardDataFiles.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataCardStatsSO.h"
#include "data/RateUnlockCardSOExcel.h"
#include "platform/core/Log.h"
#include "platform/storage/FileWrite.h"
#include "platform/workbook/Workbook.h"
#include "shell/SO_QuestData.h"

namespace {

bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace

DesignerTableImport DesignerTableImport::Run(const std::filesystem::path& workbook,
                                             const std::filesystem::path& assetsFolder) {
    DesignerTableImport result;
    auto fail = [&](std::string why) {
        result.ok = false;
        result.error = std::move(why);
        result.files.clear();
        return result;
    };
    std::string error;
    if (!platform::Workbook::Open(workbook, &error)) return fail(error);

    // Every error line an importer writes (a skipped row, a missing sheet) stops the import.
    platform::LogCapture log;
    auto firstError = [&]() -> std::string {
        for (const auto& e : log.Entries())
            if (e.type == platform::LogType::Error || e.type == platform::LogType::Exception)
                return e.message;
        return {};
    };

    DataCardStatsSO cards;
    cards.Setup(workbook);
    if (auto e = firstError(); !e.empty()) return fail(e);

    std::string packsBefore;
    if (!ReadText(assetsFolder / CardDataFiles::kScriptedPacksFile, packsBefore))
        return fail("cannot read " + (assetsFolder / CardDataFiles::kScriptedPacksFile).string());
    RateUnlockCardSOExcel packs;
    auto packsDoc = nlohmann::json::parse(packsBefore, nullptr, false);
    if (!packsDoc.is_object() || !packsDoc["rateCardUnlockData"].is_array())
        return fail(std::string(CardDataFiles::kScriptedPacksFile) + ": not a scripted-pack table");
    for (const auto& entry : packsDoc["rateCardUnlockData"]) {
        RateCardUnlockData d;
        if (entry.is_object() && entry.contains("theme") && entry["theme"].is_number_integer())
            d.theme = entry["theme"].get<int>();
        packs.rateCardUnlockData.push_back(d);
    }
    packs.AddRateUnlockCard(workbook);
    if (auto e = firstError(); !e.empty()) return fail(e);

    std::string questsBefore;
    if (!ReadText(assetsFolder / SO_QuestData::kFile, questsBefore))
        return fail("cannot read " + (assetsFolder / SO_QuestData::kFile).string());
    SO_QuestData quests;
    quests.Setup(workbook);
    if (auto e = firstError(); !e.empty()) return fail(e);

    ConfigGameBattleSOExcel battles;
    battles.Setup(workbook);
    if (auto e = firstError(); !e.empty()) return fail(e);

    std::string cardText = CardDataFiles::CardTableText(cards.DataStatsBase);
    std::string packsText = CardDataFiles::ScriptedPacksText(packs.rateCardUnlockData);
    std::string questText = SO_QuestData::TableText(questsBefore, quests.QuestDatas());
    std::string battleText = ConfigGameBattleSOExcel::TableText(battles.dataGameBattles);

    // The game's own loaders check what would be written.
    try {
        auto table = CardDataFiles::ParseCardTable(cardText, CardDataFiles::kCardTableFile);
        CardDataFiles::ParseScriptedPacks(packsText, CardDataFiles::kScriptedPacksFile, table);
        SO_QuestData::Parse(nlohmann::json::parse(questText), SO_QuestData::kFile);
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    if (auto checked = ConfigGameBattleSOExcel::Parse(battleText, ConfigGameBattleSOExcel::kFile);
        !checked)
        return fail(checked.Error());

    result.files[CardDataFiles::kCardTableFile] = std::move(cardText);
    result.files[ConfigGameBattleSOExcel::kFile] = std::move(battleText);
    result.files[CardDataFiles::kScriptedPacksFile] = std::move(packsText);
    result.files[SO_QuestData::kFile] = std::move(questText);
    result.ok = true;
    return result;
}

bool DesignerTableImport::Write(const std::filesystem::path& assetsFolder,
                                std::string& failure) const {
    if (!ok) {
        failure = error;
        return false;
    }
    for (const auto& [name, text] : files)
        if (!platform::WriteWholeFile(assetsFolder / name, text, &failure)) return false;
    return true;
}
