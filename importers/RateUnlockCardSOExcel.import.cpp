// The workbook import of RateUnlockCardSOExcel: the designer tools' part of the class, built into
// the importers library so that the game links no workbook reader.
#include "data/RateUnlockCardSOExcel.h"

#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool RateUnlockCardSOExcel::AddRateUnlockCard() {
    return AddRateUnlockCard(Brask::Save::WorkbookImport::DefaultPath());
}

// Overwrites existing entries by row position and neither adds nor removes any. True means that
// the rows were walked to the end, not that all were stored: a row with a bad cell logs an error
// and leaves its entry as it was. When the sheet has too many rows the result is false, but
// earlier rows stay stored.
bool RateUnlockCardSOExcel::AddRateUnlockCard(const std::filesystem::path& workbook) {
    using Brask::Save::SheetCells;
    using Brask::Save::WorkbookImport;
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = WorkbookImport::Sheet(*book, workbook, kSheet);
    if (!sheet) return false;
    platform::Debug::Log("dataTableStats.Rows.Count: " + std::to_string(sheet->RowCount()));
    const SheetCells cells(workbook, *sheet);
    // An empty sheet gives -1, so the loop does not run and the entries stay as they are.
    const int lastRow = cells.LastRow(0, kLastColumn);
    for (int r = kFirstSheetRow; r <= lastRow; ++r) {
        std::size_t entry = static_cast<std::size_t>(r - kFirstSheetRow);
        if (entry >= rateCardUnlockData.size()) {
            SheetCells::Error(cells.Where(r, 0, r, kLastColumn),
                              "the sheet has more rows than the " +
                                  std::to_string(rateCardUnlockData.size()) +
                                  " scripted packs of the table");
            return false;
        }
        // Skipping a blank row does not shift the rows below it, as the entry index comes from the
        // row number.
        if (cells.Blank(r, 0, kLastColumn)) {
            SheetCells::Error(cells.Where(r, 0, r, kLastColumn),
                              "the row is blank; every row from the third holds a pack");
            continue;
        }
        auto level = cells.Whole(r, kLevelColumn, "level");
        auto note = cells.Text(r, kNoteColumn, "note");
        // Reading goes on after a bad cell so that one pass reports every bad cell of the row. The
        // slots are gathered apart and moved into the entry only when all have been read.
        bool read = level && note;
        std::vector<InfoCardUnlock> slots(4);
        for (int k = 0; k < 4; ++k) {
            int first = kFirstSlotColumn + k * 3;
            platform::Debug::Log("Row " + std::to_string(r) + ": " + std::to_string(first) + " - " +
                                 std::to_string(first + 1) + " - " + std::to_string(first + 2));
            InfoCardUnlock& slot = slots[static_cast<std::size_t>(k)];
            slot.IDPack = "Card " + std::to_string(k);
            // The order must match kSlotFields, which names the same three columns in error
            // messages.
            int* fields[3] = {&slot.IDCard, &slot.numStar, &slot.rarity};
            for (int f = 0; f < 3; ++f) {
                auto value = cells.Whole(r, first + f, kSlotFields[f]);
                if (value) *fields[f] = *value;
                read = read && value;
            }
        }
        if (!read) continue;
        RateCardUnlockData& data = rateCardUnlockData[entry];
        data.level = *level;
        // A blank note cell reads as an empty text, not as a failure, and gets this default.
        data.note = note->empty() ? "Pack Normal" : *note;
        data.infoCardUnlock = std::move(slots);
    }
    return true;
}
