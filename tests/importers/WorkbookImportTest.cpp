/*
 * Writes small xlsx files with libxlsxwriter, reads them back through the table classes and
 * through DesignerTableImport, and compares the values, the log lines and the files. Test data is
 * a flat list of cells that MakeWorkbook turns into a file. The two readers treat errors
 * differently: a table's own loading logs a bad cell, skips its row and still succeeds, while the
 * importer fails as a whole and then writes nothing. The last two tests work from the shipped
 * workbook, and the one that tries to write does so on a copy of the asset folder.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "data/DataCardStatsSO.h"
#include "data/RateUnlockCardSOExcel.h"
#include "importers/DesignerTableImport.h"
#include "importers/WorkbookImport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/SO_QuestData.h"
#include "support/TempDir.h"

namespace {

// A workbook written cell by cell: (sheet, row, column, text or number).
struct Cell {
    const char* sheet;
    // Both count from zero, while the log messages use sheet notation: row 2, column 7 is H3.
    int row, col;
    std::string text;
    double number = 0;
    // Chooses which of text and number is written; the other one is ignored.
    bool isNumber = false;
};
// An empty text gives a formula cell, not a blank one. For a blank cell, leave the entry out of
// the list.
Cell T(const char* sheet, int row, int col, std::string text) {
    return {sheet, row, col, std::move(text)};
}
Cell N(const char* sheet, int row, int col, double v) {
    return {sheet, row, col, "", v, true};
}

// When two entries name the same cell, the later one replaces the earlier. Tests use this to spoil
// a single cell by appending to a good list. The function returns void because ASSERT_EQ can only
// be used in such a function.
void MakeWorkbook(const std::filesystem::path& file, const std::vector<Cell>& cells) {
    lxw_workbook* wb = workbook_new(file.c_str());
    std::vector<std::pair<std::string, lxw_worksheet*>> sheets;
    // Adds a sheet the first time a cell names it, so the sheets stand in the file in order of
    // first use.
    auto sheet = [&](const char* name) {
        for (auto& [n, s] : sheets)
            if (n == name) return s;
        sheets.emplace_back(name, workbook_add_worksheet(wb, name));
        return sheets.back().second;
    };
    for (const Cell& c : cells) {
        lxw_worksheet* s = sheet(c.sheet);
        auto r = static_cast<lxw_row_t>(c.row);
        auto col = static_cast<lxw_col_t>(c.col);
        if (c.isNumber)
            worksheet_write_number(s, r, col, c.number, nullptr);
        else if (c.text.empty())  // an empty text: a formula whose result is ""
            worksheet_write_formula_str(s, r, col, "=\"\"", nullptr, "");
        else
            worksheet_write_string(s, r, col, c.text.c_str(), nullptr);
    }
    // Closing is what writes the file. It also frees the workbook together with the worksheets
    // that the list above points to.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

class WorkbookImportTest : public ::testing::Test {
protected:
    // Must stay declared before engine and book: members are built in this order, and both of
    // those read the folder's path while they are being built.
    TempDir dir;
    platform::Engine engine{Config()};
    platform::LogCapture log;
    std::filesystem::path book = dir / "Data" / "KQ31.xlsx";

    platform::EngineConfig Config() {
        platform::EngineConfig c;
        c.dataDir = dir.path();
        return c;
    }
    // libxlsxwriter does not create folders, so Data has to exist before a workbook can be written
    // into it.
    void SetUp() override { std::filesystem::create_directories(dir / "Data"); }
};

}  // namespace

TEST_F(WorkbookImportTest, TheCardSheetFillsItsColumnsAndLeavesTheFlagsFalse) {
    const char* s = "Data Stats";
    // One full row of the card sheet, columns A to L. Only the ID differs between the three rows,
    // so a skipped row can be told from a kept one.
    auto card = [&](int r, const std::string& id) {
        return std::vector<Cell>{
            T(s, r, 0, id),      T(s, r, 1, "ember_fox"), N(s, r, 2, 3),  T(s, r, 3, "Ember Fox"),
            T(s, r, 4, "Warm."), N(s, r, 5, 2),           N(s, r, 6, 4),  N(s, r, 7, 12),
            N(s, r, 8, 30),      N(s, r, 9, 1),           N(s, r, 10, 2), T(s, r, 11, "true")};
    };
    std::vector<Cell> cells = card(1, "7");
    cells.push_back(T(s, 0, 0, "ID"));
    for (Cell& c : card(2, "8")) cells.push_back(c);
    for (Cell& c : card(3, "9")) cells.push_back(c);
    // Row 2 gets two bad cells and row 3 gets one. Both cells of row 2 must be reported, so
    // reading may not stop at the first bad cell of a row.
    for (Cell& c : cells) {
        if (c.row == 2 && c.col == 7) c = N(s, 2, 7, 12.5);     // a fraction
        if (c.row == 2 && c.col == 8) c = T(s, 2, 8, "HP 30");  // text
        if (c.row == 3 && c.col == 2) c = T(s, 3, 2, "");       // a formula never worked out
    }
    MakeWorkbook(book, cells);
    DataCardStatsSO table;
    table.DataStatsBase.push_back({});  // emptied first
    ASSERT_TRUE(table.Setup());         // the data folder's workbook
    ASSERT_EQ(table.DataStatsBase.size(), 1u) << "the rows with a bad cell are skipped";
    const CardDataSO& c = table.DataStatsBase[0];
    EXPECT_EQ(c.ID, "7");
    EXPECT_EQ(c.NameID, "ember_fox");
    EXPECT_EQ(c.Class, 3);
    EXPECT_EQ(c.NameCard, "Ember Fox");
    EXPECT_EQ(c.Description, "Warm.");
    EXPECT_EQ(c.Rarity, 2);
    EXPECT_EQ(c.Star, 4);
    EXPECT_EQ(c.ATK, 12);
    EXPECT_EQ(c.HP, 30);
    EXPECT_EQ(c.TypeAttack, 1);
    EXPECT_EQ(c.themeCard, 2);
    // Column L holds the text "true" in this card's row, yet neither flag may pick it up.
    EXPECT_FALSE(c.rareItem);
    EXPECT_FALSE(c.shinyBadge);
    EXPECT_EQ(log.Count("KQ31.xlsx: 'Data Stats'!H3: ATK must be a whole number; found the "
                        "number 12.5"),
              1);
    EXPECT_EQ(log.Count("KQ31.xlsx: 'Data Stats'!I3: HP must be a whole number; found the text "
                        "\"HP 30\""),
              1);
    EXPECT_EQ(log.Count("KQ31.xlsx: 'Data Stats'!C4: Class must be a whole number; found the "
                        "formula =\"\" with no saved result"),
              1);
    EXPECT_EQ(log.Count("Unable to convert"), 0);
}

TEST_F(WorkbookImportTest, TheScriptedSheetStartsAtItsThirdRowAndKeepsTheCollection) {
    const char* s = "Rate Unlock Card";
    std::vector<Cell> cells{T(s, 0, 0, "title"), T(s, 1, 0, "heads"), N(s, 2, 0, 11),
                            T(s, 3, 2, "Gift"),  N(s, 3, 0, 12),      N(s, 4, 0, 13)};
    // Each value spells out its own place: row 2, column 3 holds 203. The twelve columns form four
    // groups of three, so group 3 starts at column 3 + 3 * 3 = 12 and must read 212, 213 and 214.
    for (int r = 2; r <= 4; ++r)
        for (int c = 3; c < 15; ++c) cells.push_back(N(s, r, c, r * 100 + c));
    // Right only straight after the loops, whose last push is row 4, column 14, which the log
    // calls O5.
    cells.back() = T(s, 4, 14, "four");  // the last row's last cell
    MakeWorkbook(book, cells);
    RateUnlockCardSOExcel packs;
    // The sheet has three data rows, at indices 2 to 4, which go to entries 0 to 2 by position.
    // The fourth entry has no row and must come through unchanged.
    packs.rateCardUnlockData.resize(4);
    // The theme is not in the sheet, so an import has to update the entry in place and not replace
    // it.
    packs.rateCardUnlockData[0].theme = 2;
    packs.rateCardUnlockData[2].note = "kept: its row has a bad cell";
    packs.rateCardUnlockData[3].note = "untouched";
    // Succeeds although one row is bad; that row only leaves its entry as it was.
    ASSERT_TRUE(packs.AddRateUnlockCard(book));
    const RateCardUnlockData& first = packs.rateCardUnlockData[0];
    EXPECT_EQ(first.theme, 2);
    EXPECT_EQ(first.level, 11);
    EXPECT_EQ(first.note, "Pack Normal");  // a blank cell
    ASSERT_EQ(first.infoCardUnlock.size(), 4u);
    EXPECT_EQ(first.infoCardUnlock[0], (InfoCardUnlock{"Card 0", 203, 204, 205}));
    EXPECT_EQ(first.infoCardUnlock[3], (InfoCardUnlock{"Card 3", 212, 213, 214}));
    EXPECT_EQ(packs.rateCardUnlockData[1].note, "Gift");
    EXPECT_EQ(packs.rateCardUnlockData[2].note, "kept: its row has a bad cell");
    EXPECT_EQ(packs.rateCardUnlockData[3].note, "untouched");
    EXPECT_EQ(log.Count("KQ31.xlsx: 'Rate Unlock Card'!O5: rarity must be a whole number; found "
                        "the text \"four\""),
              1);
    // The count includes the two rows above the data: 2 + 3 = 5. The row lines below it give a
    // zero-based row and then the three column indices of one group.
    EXPECT_EQ(log.Count("dataTableStats.Rows.Count: 5"), 1);
    EXPECT_EQ(log.Count("Row 2: 3 - 4 - 5"), 1);
    EXPECT_EQ(log.Count("Row 3: 12 - 13 - 14"), 1);

    // Entry 0 takes row index 2, so row index 3 is the first without an entry, and the message
    // names it as A4:O4.
    packs.rateCardUnlockData.resize(1);  // fewer entries than data rows
    EXPECT_FALSE(packs.AddRateUnlockCard(book));
    EXPECT_EQ(packs.rateCardUnlockData[0].level, 11);
    EXPECT_EQ(log.Count("KQ31.xlsx: 'Rate Unlock Card'!A4:O4: the sheet has more rows than the 1 "
                        "scripted packs of the table"),
              1);
}

TEST_F(WorkbookImportTest, TheQuestSheetReadsRewardsByTheWordCoin) {
    const char* s = "Main Quest";
    // The columns read are Id, name, type, target, then the reward's word in the sixth and its
    // amount in the seventh. The fifth holds "ignored 99" to show that it plays no part.
    MakeWorkbook(book,
                 {T(s, 0, 0, "Id"), N(s, 1, 0, 4), T(s, 1, 1, "Buy 2 card packs"), N(s, 1, 2, 0),
                  N(s, 1, 3, 2), T(s, 1, 4, "ignored 99"), T(s, 1, 5, "Gold COINS"), N(s, 1, 6, 30),
                  N(s, 2, 0, 5), T(s, 2, 1, "Unlock PVP"), N(s, 2, 2, 4), N(s, 2, 3, 1),
                  T(s, 2, 5, "gem"), N(s, 2, 6, 3)});
    SO_QuestData table;
    ASSERT_TRUE(table.Setup(book));
    ASSERT_EQ(table.QuestDatas().size(), 2u);
    const QuestData& q = table.QuestDatas()[0];
    EXPECT_EQ(q.Id, 4);
    EXPECT_EQ(q.QuestName, "Buy 2 card packs");
    EXPECT_EQ(q.TypeQuest, 0);
    EXPECT_EQ(q.TargetProgress, 2);
    // "Gold COINS" counts as coin, so the word is found inside a longer text and in either case.
    // The "gem" of the second quest lacks it and gives 1.
    EXPECT_EQ(q.TypeReward, 0);
    EXPECT_EQ(q.QuestReward, 30);
    // The sheet has no column for progress or completion, so a quest just read starts at zero and
    // not done.
    EXPECT_EQ(q.CurrentProgress, 0);
    EXPECT_FALSE(q.QuestDone);
    EXPECT_EQ(table.QuestDatas()[1].TypeReward, 1);
}

// Combat rows: a label, then TimePlay, DefineWinLose, Score, Gold and Gem.
std::vector<Cell> CombatRows(int first, int last, int timePlayOffset = 0) {
    const char* s = "Combat";
    std::vector<Cell> cells;
    for (int r = first; r <= last; ++r) {
        // Row index 29, which is sheet row 30, is battle 1: flag 1, score 15, gold 6, gem 20.
        // Index 58 is battle 30: flag 0, score 450, gold 35, gem 20.
        const int n = r - 28 + timePlayOffset;
        cells.push_back(T(s, r, 0, "Battle " + std::to_string(n)));
        cells.push_back(N(s, r, 1, n));
        cells.push_back(N(s, r, 2, n % 2));
        cells.push_back(N(s, r, 3, 15 * n));
        cells.push_back(N(s, r, 4, 5 + n));
        cells.push_back(N(s, r, 5, 20));
    }
    return cells;
}

// The two extra rows would be battles 0 and 31. A range that starts or ends one row off would
// therefore show in the first or the last battle, even if the count were still 30.
TEST_F(WorkbookImportTest, TheCombatSheetReadsSheetRowsThirtyToFiftyNine) {
    // Rows 29 and 60 of the sheet hold numbers too, and are left out.
    std::vector<Cell> cells = CombatRows(28, 59);
    cells.push_back(T("Combat", 0, 0, "Battle table"));
    MakeWorkbook(book, cells);
    ConfigGameBattleSOExcel table;
    table.dataGameBattles.resize(40);  // emptied first
    ASSERT_TRUE(table.Setup());        // the data folder's workbook
    ASSERT_EQ(table.dataGameBattles.size(), 30u);
    EXPECT_EQ(table.dataGameBattles.front(), (DataGameBattle{1, 1, 15, {6, 20}}));
    EXPECT_EQ(table.dataGameBattles.back(), (DataGameBattle{30, 0, 450, {35, 20}}));
    EXPECT_EQ(log.Count("dataGameBattles.Count: 30"), 1);
    // Round trip: the text made from the table must parse back to an equal table.
    EXPECT_EQ(ConfigGameBattleSOExcel::Parse(
                  ConfigGameBattleSOExcel::TableText(table.dataGameBattles), "battle_table.json")
                  .Value(),
              table.dataGameBattles);
}

TEST_F(WorkbookImportTest, ABadCombatCellOrABlankRowIsLoggedByItsCellsAndSkipped) {
    // Four of the thirty rows fail, which leaves 26: index 40 is never written, index 43 loses its
    // gold, index 35 gets text for its score, and index 36 gets a gem count too large for a 32-bit
    // int.
    std::vector<Cell> cells = CombatRows(29, 39);
    for (Cell& c : CombatRows(41, 58)) cells.push_back(c);
    std::erase_if(cells, [](const Cell& c) { return c.row == 43 && c.col == 4; });  // no cell
    // Appended after the good cells, so these two replace the numbers already listed for the same
    // places.
    cells.push_back(T("Combat", 35, 3, "about 120"));
    cells.push_back(N("Combat", 36, 5, 99999999999.0));
    MakeWorkbook(book, cells);
    ConfigGameBattleSOExcel table;
    EXPECT_TRUE(table.Setup(book));
    EXPECT_EQ(table.dataGameBattles.size(), 26u);
    EXPECT_EQ(log.Count("KQ31.xlsx: Combat!B41:F41: the row is blank; rows 30 to 59 each hold a "
                        "battle"),
              1);
    EXPECT_EQ(log.Count("KQ31.xlsx: Combat!E44: Gold must be a whole number; found a blank cell"),
              1);
    EXPECT_EQ(log.Count("KQ31.xlsx: Combat!D36: Score must be a whole number; found the text "
                        "\"about 120\""),
              1);
    EXPECT_EQ(log.Count("KQ31.xlsx: Combat!F37: Gem must be a whole number from -2147483648 to "
                        "2147483647; found the number 99999999999"),
              1);
    EXPECT_EQ(log.Count("dataGameBattles.Count: 26"), 1);

    // The importer refuses the sheet and says why.
    DesignerTableImport import = DesignerTableImport::Run(book, AssetFiles::Folder());
    EXPECT_FALSE(import.ok);
    // Only a part of the error is compared, because this workbook has other problems too, such as
    // D36, F37 and the blank row 41.
    EXPECT_NE(import.error.find("Combat!E44"), std::string::npos) << import.error;
}

// With no file to read, the card, quest and battle tables end up empty, while the packs keep their
// entries, since an import only fills entries that are already there.
TEST_F(WorkbookImportTest, AMissingWorkbookIsReportedAndWhatEachTableKeeps) {
    std::string expected = "File not found: " + (dir.path() / "Data").string() + "/KQ31.xlsx";
    EXPECT_EQ(Brask::Save::WorkbookImport::DefaultPath().string(),
              (dir.path() / "Data").string() + "/KQ31.xlsx");
    DataCardStatsSO cards;
    cards.DataStatsBase.resize(3);
    EXPECT_FALSE(cards.Setup());
    EXPECT_TRUE(cards.DataStatsBase.empty());
    RateUnlockCardSOExcel packs;
    packs.rateCardUnlockData.resize(2);
    packs.rateCardUnlockData[1].note = "kept";
    EXPECT_FALSE(packs.AddRateUnlockCard());
    EXPECT_EQ(packs.rateCardUnlockData[1].note, "kept");
    SO_QuestData quests;
    EXPECT_FALSE(quests.Setup());
    EXPECT_TRUE(quests.QuestDatas().empty());
    ConfigGameBattleSOExcel battles;
    battles.dataGameBattles.resize(30);
    EXPECT_FALSE(battles.Setup());
    EXPECT_TRUE(battles.dataGameBattles.empty());
    EXPECT_EQ(log.Count("dataGameBattles.Count: 0"), 1);
    // One report from each of the four calls, which shows that they all look in the same default
    // place.
    EXPECT_EQ(log.Count(expected), 4);
}

TEST(ShippedWorkbook, ImportingItReproducesTheShippedTablesByteForByte) {
    platform::Engine engine;
    std::filesystem::path assets = AssetFiles::Folder();
    DesignerTableImport import = DesignerTableImport::Run(assets / "KQ31.xlsx", assets);
    ASSERT_TRUE(import.ok) << import.error;
    // A lower bound, so the import may produce further files; the loop below compares whatever it
    // returns.
    ASSERT_GE(import.files.size(), 4u);
    EXPECT_EQ(import.files.count(ConfigGameBattleSOExcel::kFile), 1u);
    for (const auto& [name, text] : import.files)
        EXPECT_EQ(text, ReadFile(assets / name)) << name << " differs from the import";
}

TEST(ShippedWorkbook, ADamagedOrForeignWorkbookChangesNoAsset) {
    platform::Engine engine;
    TempDir dir;
    std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(AssetFiles::Folder(), assets);
    // The content of each file by name, taken before the first import and compared at the very
    // end, after all the failed ones.
    std::map<std::string, std::string> before;
    for (const auto& e : std::filesystem::directory_iterator(assets))
        before[e.path().filename().string()] = ReadFile(e.path());

    std::string shipped = ReadFile(assets / "KQ31.xlsx");
    // An xlsx file is a zip archive with its directory at the end, so the first third alone cannot
    // be opened. The next file is plain text that merely carries the extension, and absent.xlsx is
    // never created.
    std::ofstream(dir / "cut.xlsx", std::ios::binary) << shipped.substr(0, shipped.size() / 3);
    std::ofstream(dir / "notes.xlsx") << "ID,Name\n1,Tin Squire\n";
    for (const char* name : {"cut.xlsx", "notes.xlsx", "absent.xlsx"}) {
        DesignerTableImport import = DesignerTableImport::Run(dir / name, assets);
        EXPECT_FALSE(import.ok) << name;
        EXPECT_NE(import.error.find(name), std::string::npos) << import.error;
        std::string failure;
        // Writing a failed import must refuse and hand back the import's own error.
        EXPECT_FALSE(import.Write(assets, failure));
        EXPECT_EQ(failure, import.error);
    }
    // A readable workbook whose card sheet is missing.
    MakeWorkbook(dir / "partial.xlsx", {T("Main Quest", 0, 0, "Id")});
    DesignerTableImport partial = DesignerTableImport::Run(dir / "partial.xlsx", assets);
    EXPECT_FALSE(partial.ok);
    EXPECT_NE(partial.error.find("Data Stats"), std::string::npos) << partial.error;
    // A workbook whose battle table repeats a battle number.
    std::vector<Cell> cells = CombatRows(29, 58);
    // Replaces the 2 of battle 2 with the number that row index 29 already holds. The repeat is at
    // row index 30, column 1, hence B31 in the error.
    cells.push_back(N("Combat", 30, 1, 1));
    std::filesystem::path shippedCopy = dir / "repeated.xlsx";
    std::filesystem::copy_file(assets / "KQ31.xlsx", shippedCopy);
    {
        // The shipped sheets, with the battle table replaced.
        platform::Workbook book = *platform::Workbook::Open(shippedCopy, nullptr);
        // The other sheets are carried over intact so that the repeated number is the only
        // problem; the whole error text is compared below.
        for (const char* name : {"Data Stats", "Rate Unlock Card", "Main Quest"}) {
            const platform::WorkbookSheet* sheet = book.Sheet(name);
            ASSERT_NE(sheet, nullptr);
            // Rows can differ in length, so the inner loop asks each row for its own size. Where
            // At gives null nothing is added, and the cell stays blank in the new file.
            for (int r = 0; r < sheet->RowCount(); ++r)
                for (int c = 0; c < static_cast<int>(sheet->rows[static_cast<size_t>(r)].size());
                     ++c)
                    if (const platform::WorkbookCell* v = sheet->At(r, c))
                        cells.push_back(v->kind == platform::WorkbookCell::Kind::Number
                                            ? N(name, r, c, std::stod(v->text))
                                            : T(name, r, c, v->text));
        }
    }
    // The block above has ended by now, so the opened workbook is gone before its file is removed
    // and written again under the same name.
    std::filesystem::remove(shippedCopy);
    MakeWorkbook(shippedCopy, cells);
    DesignerTableImport repeated = DesignerTableImport::Run(shippedCopy, assets);
    EXPECT_FALSE(repeated.ok);
    EXPECT_EQ(repeated.error, "repeated.xlsx: Combat!B31: TimePlay 1 appears twice");

    // A file that an import had added would be compared with the empty string that operator[]
    // makes for an unknown name.
    for (const auto& e : std::filesystem::directory_iterator(assets))
        EXPECT_EQ(ReadFile(e.path()), before[e.path().filename().string()]) << e.path();
}
