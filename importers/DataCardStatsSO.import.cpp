// The workbook import of DataCardStatsSO: the designer tools' part of the class, built into the
// importers library so that the game links no workbook reader.
#include "data/DataCardStatsSO.h"

#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool DataCardStatsSO::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

bool DataCardStatsSO::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::SheetCells;
    using Brask::Save::WorkbookImport;
    // Emptied first, so both early returns below leave an empty list and not the cards of an
    // earlier import.
    DataStatsBase.clear();
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = WorkbookImport::Sheet(*book, workbook, kSheet);
    if (!sheet) return false;
    const SheetCells cells(workbook, *sheet);
    const int lastColumn = static_cast<int>(kColumns.size()) - 1;
    // The table's length comes from the sheet itself, so cards can be added without a change here.
    const int lastRow = cells.LastRow(0, lastColumn);
    for (int r = 1; r <= lastRow; ++r) {
        // A gap does not end the table: it is reported and reading goes on with the next row.
        if (cells.Blank(r, 0, lastColumn)) {
            SheetCells::Error(cells.Where(r, 0, r, lastColumn),
                              "the row is blank; every row after the first holds a card");
            continue;
        }
        // These pair each cell with its column's name from kColumns, so an index below must match
        // that array's order.
        auto text = [&](int c) { return cells.Text(r, c, kColumns[static_cast<size_t>(c)]); };
        auto whole = [&](int c) { return cells.Whole(r, c, kColumns[static_cast<size_t>(c)]); };
        // The text columns are not adjacent: the class, a number, sits in column 2 between the
        // name ID and the name.
        auto id = text(0), nameId = text(1), name = text(3), description = text(4);
        auto cardClass = whole(2), rarity = whole(5), star = whole(6), atk = whole(7),
             hp = whole(8), typeAttack = whole(9), theme = whole(10);
        // These test whether a value is present, not whether it is zero, so a card with 0 attack
        // is kept. A single missing value drops the card.
        if (!id || !nameId || !name || !description || !cardClass || !rarity || !star || !atk ||
            !hp || !typeAttack || !theme)
            continue;
        CardDataSO card;
        card.ID = *id;
        card.NameID = *nameId;
        card.Class = *cardClass;
        card.NameCard = *name;
        card.Description = *description;
        card.Rarity = *rarity;
        card.Star = *star;
        card.ATK = *atk;
        card.HP = *hp;
        card.TypeAttack = *typeAttack;
        card.themeCard = *theme;
        DataStatsBase.push_back(std::move(card));
    }
    // Skipped rows do not change the result; false is returned only when the workbook or the sheet
    // is missing.
    return true;
}
