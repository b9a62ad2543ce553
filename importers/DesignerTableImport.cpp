/*
 * Turns a designer workbook into the texts of four asset files, held in memory until Write is
 * called. Run seeds the pack table from the current pack file, lets four importers fill their
 * tables, checks those tables, renders them as text and parses that text back. The first stage
 * that fails ends the run with its reason and no files. The checks rely on the importers having
 * logged no error, because a fault's row index is turned back into a sheet row by position.
 */
#include "importers/DesignerTableImport.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataCardStatsSO.h"
#include "data/RateUnlockCardSOExcel.h"
#include "data/TableFault.h"
#include "platform/core/Log.h"
#include "platform/storage/FileWrite.h"
#include "platform/storage/Json.h"
#include "platform/workbook/Workbook.h"
#include "shell/SO_QuestData.h"

namespace {

// Empty when read; else why not, naming the file.
std::string ReadText(const std::filesystem::path& file, std::string& text) {
    platform::FileText read = AssetFiles::ReadText(file);
    if (read.status == platform::FileText::Status::Missing) return "cannot read " + file.string();
    if (!read.Read()) return read.error;
    text = std::move(read.text);
    return {};
}

// The sheet a table was read from: its data rows from `firstRow` (0-based), one per table row,
// in `columns` columns from A.
struct TableSheet {
    std::string book, sheet;
    int firstRow, rows, columns;

    // The fault with the cell it comes from: the cell of its row and column, the whole row
    // for a fault of a row, the column over every row (or the sheet) for one of the table.
    std::string Describe(const TableFault& fault, int column) const {
        using platform::WorkbookCellName;
        using platform::WorkbookRangeName;
        // Turns a table index into a 0-based sheet row. With firstRow 1, table row 4 is sheet row
        // 5, which a spreadsheet shows as row 6.
        auto row = [&](std::size_t index) { return firstRow + static_cast<int>(index); };
        std::string where;
        if (fault.row && column >= 0)
            where = WorkbookCellName(sheet, row(*fault.row), column);
        else if (fault.row)
            where = WorkbookRangeName(sheet, row(*fault.row), 0, row(*fault.row), columns - 1);
        else if (column >= 0)
            where = WorkbookRangeName(sheet, firstRow, column, firstRow + rows - 1, column);
        else
            where = platform::WorkbookSheetName(sheet);
        std::string text = book + ": " + where + ": " + fault.what;
        // A clash names a second cell in the same column. A fault without a column has -1 here, so
        // it is raised to 0 and the clash is shown by its cell in column A.
        if (fault.clashRow)
            text += " by " + WorkbookCellName(sheet, row(*fault.clashRow), std::max(column, 0));
        return text;
    }
};

// The column of a field in a sheet's list of fields by column; -1 for none.
template <class Columns>
int ColumnOf(const Columns& columns, std::string_view field) {
    // An empty field gives -1 even when the list itself holds an empty name, so a fault that names
    // no field is described by its row or sheet instead of by a wrong column.
    int c = 0;
    for (std::string_view name : columns) {
        if (!field.empty() && name == field) return c;
        ++c;
    }
    return -1;
}

}  // namespace

DesignerTableImport DesignerTableImport::Run(const std::filesystem::path& workbook,
                                             const std::filesystem::path& assetsFolder) {
    DesignerTableImport result;
    // Every early exit below goes through here, so a failed result carries a reason and an empty
    // file map.
    auto fail = [&](std::string why) {
        result.ok = false;
        result.error = std::move(why);
        result.files.clear();
        return result;
    };
    std::string error;
    // Opened only to test it: the importers below get the path, not this workbook. An unreadable
    // file thus ends the run here with one reason, before any importer logs its own.
    if (!platform::Workbook::Open(workbook, &error)) return fail(error);
    const std::string book = workbook.filename().string();

    std::string packsBefore, questsBefore;
    if (auto e = ReadText(assetsFolder / CardDataFiles::kScriptedPacksFile, packsBefore);
        !e.empty())
        return fail(e);
    if (auto e = ReadText(assetsFolder / SO_QuestData::kFile, questsBefore); !e.empty())
        return fail(e);
    RateUnlockCardSOExcel packs;
    // Text that does not parse becomes a null value and fails the object test. A missing
    // "rateCardUnlockData" reads as null too, and fails the array test.
    nlohmann::json packsDoc = platform::ParseJson(packsBefore).ValueOr(nullptr);
    if (!packsDoc.is_object() || !packsDoc["rateCardUnlockData"].is_array())
        return fail(std::string(CardDataFiles::kScriptedPacksFile) + ": not a scripted-pack table");
    // One entry is made for each entry of the current file, even for one without a usable theme,
    // because AddRateUnlockCard fills entries by position and refuses a sheet with more rows than
    // entries. The theme is copied here since the sheet import does not set it.
    for (const auto& entry : packsDoc["rateCardUnlockData"]) {
        RateCardUnlockData d;
        if (entry.is_object() && entry.contains("theme") && entry["theme"].is_number_integer())
            d.theme = entry["theme"].get<int>();
        packs.rateCardUnlockData.push_back(d);
    }

    // Every sheet is read, and every error line an importer writes (a cell it cannot use, a
    // missing sheet) is reported; any stops the import.
    DataCardStatsSO cards;
    SO_QuestData quests;
    ConfigGameBattleSOExcel battles;
    {
        // The importers' return values are not used: a quest or pack import returns true even
        // after skipping a bad row. The captured log is what tells a full read from a partial one.
        platform::LogCapture log;
        cards.Setup(workbook);
        packs.AddRateUnlockCard(workbook);
        quests.Setup(workbook);
        battles.Setup(workbook);
        // The messages are joined one per line, so a single run shows all the bad cells the
        // importers met.
        std::string errors;
        for (const auto& e : log.Entries())
            if (e.type == platform::LogType::Error || e.type == platform::LogType::Exception)
                errors += (errors.empty() ? "" : "\n") + e.message;
        if (!errors.empty()) return fail(errors);
    }

    // What the game would refuse, named by the cell it comes from.
    const auto& packRows = packs.rateCardUnlockData;
    // An accepted pack row stores four slots, so after an import without errors an empty list
    // means the sheet ended too early. With 10 entries and packs on spreadsheet rows 3 to 10, i is
    // 8, and the message points at A11 and names scripted pack 9 of 10.
    for (std::size_t i = 0; i < packRows.size(); ++i)
        if (packRows[i].infoCardUnlock.empty())
            return fail(book + ": " +
                        platform::WorkbookCellName(
                            RateUnlockCardSOExcel::kSheet,
                            RateUnlockCardSOExcel::kFirstSheetRow + static_cast<int>(i), 0) +
                        ": no row for scripted pack " + std::to_string(i + 1) + "; the table has " +
                        std::to_string(packRows.size()));
    const TableSheet cardSheet{book, DataCardStatsSO::kSheet, 1,
                               static_cast<int>(cards.DataStatsBase.size()),
                               static_cast<int>(DataCardStatsSO::kColumns.size())};
    // The cards are checked before the packs, whose check takes the card table as its reference.
    if (auto fault = CardDataFiles::CheckCardTable(cards.DataStatsBase))
        return fail(cardSheet.Describe(*fault, ColumnOf(DataCardStatsSO::kColumns, fault->field)));
    if (auto fault = CardDataFiles::CheckScriptedPacks(packRows, cards.DataStatsBase)) {
        const TableSheet sheet{
            book, RateUnlockCardSOExcel::kSheet, RateUnlockCardSOExcel::kFirstSheetRow,
            static_cast<int>(packRows.size()), RateUnlockCardSOExcel::kLastColumn + 1};
        int column = fault->field == "level" ? RateUnlockCardSOExcel::kLevelColumn : -1;
        // Mirrors the importer's layout, where each slot takes three columns in the order of
        // kSlotFields. A fault in the second field of slot 2 lies at kFirstSlotColumn + 2 * 3 + 1.
        if (fault->slot)
            column = RateUnlockCardSOExcel::kFirstSlotColumn + static_cast<int>(*fault->slot) * 3 +
                     ColumnOf(RateUnlockCardSOExcel::kSlotFields, fault->field);
        return fail(sheet.Describe(*fault, column));
    }
    // The quest importer drops a row it cannot read, which would shift the later indexes. It logs
    // an error when it does, and that has already ended the run, so quest i still comes from sheet
    // row i + 1.
    if (auto fault = SO_QuestData::Check(quests.QuestDatas())) {
        const TableSheet sheet{book, SO_QuestData::kSheet, 1,
                               static_cast<int>(quests.QuestDatas().size()),
                               static_cast<int>(std::size(SO_QuestData::kColumns))};
        return fail(sheet.Describe(*fault, ColumnOf(SO_QuestData::kColumns, fault->field)));
    }
    if (auto fault = ConfigGameBattleSOExcel::Check(battles.dataGameBattles)) {
        const TableSheet sheet{book, ConfigGameBattleSOExcel::kSheet,
                               ConfigGameBattleSOExcel::kFirstSheetRow,
                               static_cast<int>(battles.dataGameBattles.size()),
                               static_cast<int>(std::size(ConfigGameBattleSOExcel::kColumns))};
        return fail(
            sheet.Describe(*fault, ColumnOf(ConfigGameBattleSOExcel::kColumns, fault->field)));
    }

    std::string cardText = CardDataFiles::CardTableText(cards.DataStatsBase);
    std::string packsText = CardDataFiles::ScriptedPacksText(packRows);
    // Takes the old text as well as the new quests, since the quest file holds parts the workbook
    // does not supply.
    std::string questText = SO_QuestData::TableText(questsBefore, quests.QuestDatas());
    std::string battleText = ConfigGameBattleSOExcel::TableText(battles.dataGameBattles);

    // The game's own loaders read what would be written.
    try {
        // The packs are parsed against the card table just read back from the new text, not the
        // one in the assets folder, so the two new files are tested as a pair.
        auto table = CardDataFiles::ParseCardTable(cardText, CardDataFiles::kCardTableFile);
        CardDataFiles::ParseScriptedPacks(packsText, CardDataFiles::kScriptedPacksFile, table);
        SO_QuestData::Parse(nlohmann::json::parse(questText), SO_QuestData::kFile);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // This parser hands back its failure as a value, so it is tested here and not through the
    // catch above.
    if (auto checked = ConfigGameBattleSOExcel::Parse(battleText, ConfigGameBattleSOExcel::kFile);
        !checked)
        return fail(checked.Error());

    // The texts are moved only now because the parsing above still reads them. ok is set last,
    // once all four are in place.
    result.files[CardDataFiles::kCardTableFile] = std::move(cardText);
    result.files[ConfigGameBattleSOExcel::kFile] = std::move(battleText);
    result.files[CardDataFiles::kScriptedPacksFile] = std::move(packsText);
    result.files[SO_QuestData::kFile] = std::move(questText);
    result.ok = true;
    return result;
}

// A result that is not ok leaves the folder untouched and passes on the reason from Run. A
// default-made result is refused as well, with an empty reason.
bool DesignerTableImport::Write(const std::filesystem::path& assetsFolder,
                                std::string& failure) const {
    if (!ok) {
        failure = error;
        return false;
    }
    return platform::ReplaceFilesTogether(assetsFolder, files, &failure);
}
