// The workbook import of ConfigGameBattleSOExcel: the designer tools' part of the class, built into
// the importers library so that the game links no workbook reader.
#include "data/ConfigGameBattleSOExcel.h"

#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool ConfigGameBattleSOExcel::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

bool ConfigGameBattleSOExcel::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::SheetCells;
    using Brask::Save::WorkbookImport;
    // Emptied before the workbook is opened, so a failed import leaves no rows from an earlier
    // one.
    dataGameBattles.clear();
    auto book = WorkbookImport::Open(workbook);
    // A workbook that did not open leads to a null sheet too, so both failures skip the loop, log
    // a count of 0 and return false.
    const platform::WorkbookSheet* sheet =
        book ? WorkbookImport::Sheet(*book, workbook, kSheet) : nullptr;
    if (sheet) {
        const SheetCells cells(workbook, *sheet);
        for (int r = kFirstSheetRow; r <= kLastSheetRow; ++r) {
            if (cells.Blank(r, 1, 5)) {
                // Row indexes count from 0 while the message counts from 1, so index 1 is reported
                // as row 2.
                SheetCells::Error(cells.Where(r, 1, r, 5),
                                  "the row is blank; rows " + std::to_string(kFirstSheetRow + 1) +
                                      " to " + std::to_string(kLastSheetRow + 1) +
                                      " each hold a battle");
                continue;
            }
            // Six places for five values: index 0 stays unused so that the index equals the column
            // number.
            std::optional<int> v[6];
            for (int c = 1; c <= 5; ++c) v[c] = cells.Whole(r, c, kColumns[c]);
            // One missing value drops the whole row; the other rows are still imported.
            if (!v[1] || !v[2] || !v[3] || !v[4] || !v[5]) continue;
            dataGameBattles.push_back(DataGameBattle{*v[1], *v[2], *v[3], {*v[4], *v[5]}});
        }
    }
    platform::Debug::Log("dataGameBattles.Count: " + std::to_string(dataGameBattles.size()));
    // True means the sheet was found, even if some rows were skipped.
    return sheet != nullptr;
}
