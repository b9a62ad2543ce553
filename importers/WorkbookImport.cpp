/*
 * Opens the designer workbook, finds a sheet and reads its cells, logging an error for what cannot
 * be used. An importer calls Open, then Sheet, and builds a SheetCells on the result. Failures
 * come back as an empty optional or a null pointer, so the caller decides whether to stop or go
 * on. SheetCells keeps a reference to the sheet, which must therefore outlive it.
 */
#include "importers/WorkbookImport.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Brask::Save {

namespace {

using Kind = platform::WorkbookCell::Kind;

// Words the "found" half of an error message. A null cell is how the sheet reports a blank one,
// while a cell that is present may still hold an empty text.
std::string Found(const platform::WorkbookCell* cell) {
    if (!cell) return "a blank cell";
    switch (cell->kind) {
        case Kind::Number:
            return "the number " + cell->text;
        case Kind::Text:
            return cell->text.empty() ? "an empty text" : "the text \"" + cell->text + "\"";
        case Kind::Boolean:
            return "the value " + cell->text;
        case Kind::Error:
            return "the error " + cell->text;
        case Kind::UncachedFormula:
            return "the formula " + cell->text + " with no saved result";
    }
    return {};
}

}  // namespace

std::filesystem::path WorkbookImport::DefaultPath() {
    return std::filesystem::path(platform::Application::dataPath().string() + "/" + kWorkbookName);
}

std::optional<platform::Workbook> WorkbookImport::Open(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error code, exists does not throw; a path that cannot be examined is reported as
    // not found as well.
    if (!std::filesystem::exists(path, ec)) {
        platform::Debug::LogError("File not found: " + path.string());
        return std::nullopt;
    }
    std::string error;
    auto book = platform::Workbook::Open(path, &error);
    if (!book) platform::Debug::LogError("Exception: " + error);
    return book;
}

const platform::WorkbookSheet* WorkbookImport::Sheet(const platform::Workbook& book,
                                                     const std::filesystem::path& path,
                                                     const std::string& name) {
    const platform::WorkbookSheet* sheet = book.Sheet(name);
    // The message spells out the sheet names, so it has to be changed along with the importers'
    // kSheet constants.
    if (!sheet)
        platform::Debug::LogError(path.filename().string() + ": no sheet \"" + name +
                                  "\"; the importers read \"Data Stats\", \"Rate Unlock Card\", "
                                  "\"Main Quest\" and \"Combat\"");
    return sheet;
}

SheetCells::SheetCells(const std::filesystem::path& workbook, const platform::WorkbookSheet& sheet)
    : book_(workbook.filename().string()), sheet_(sheet) {}

// Parses the cell's text as a double and accepts it only when the whole text is used and there is
// no fraction: "3.0" gives 3, "2.5" is refused. 3000000000 is whole but too large, so its message
// adds the range -2147483648 to 2147483647.
std::optional<int> SheetCells::Whole(int row, int column, std::string_view field) const {
    const platform::WorkbookCell* cell = sheet_.At(row, column);
    std::string expected = "a whole number";
    if (cell && cell->kind == Kind::Number) {
        double value = 0;
        const char* end = cell->text.data() + cell->text.size();
        auto [ptr, ec] = std::from_chars(cell->text.data(), end, value);
        if (ec == std::errc() && ptr == end && value == std::nearbyint(value)) {
            // The range is tested before the cast because converting a double outside the range of
            // int is undefined.
            if (value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max())
                return static_cast<int>(value);
            expected += " from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                        std::to_string(std::numeric_limits<int>::max());
        }
    }
    Error(Where(row, column),
          std::string(field) + " must be " + expected + "; found " + Found(cell));
    return std::nullopt;
}

std::optional<std::string> SheetCells::Text(int row, int column, std::string_view field) const {
    const platform::WorkbookCell* cell = sheet_.At(row, column);
    if (!cell) return std::string();
    // A Boolean passes as its text too; just an error value and a formula without a saved result
    // are refused.
    if (cell->kind != Kind::Error && cell->kind != Kind::UncachedFormula) return cell->text;
    Error(Where(row, column), std::string(field) + " must be a text; found " + Found(cell));
    return std::nullopt;
}

// Tests for the presence of a cell, not its content, so a cell holding an empty text makes the row
// not blank.
bool SheetCells::Blank(int row, int first, int last) const {
    for (int c = first; c <= last; ++c)
        if (sheet_.At(row, c)) return false;
    return true;
}

// Searches upwards from the bottom, so blank rows between filled ones stay within the result,
// while values outside the given columns do not extend it.
int SheetCells::LastRow(int first, int last) const {
    for (int r = sheet_.RowCount() - 1; r >= 0; --r)
        if (!Blank(r, first, last)) return r;
    return -1;
}

// Row and column count from 0: row 33, column 5 is shown as F34.
std::string SheetCells::Where(int row, int column) const {
    return book_ + ": " + platform::WorkbookCellName(sheet_.name, row, column);
}

std::string SheetCells::Where(int firstRow, int firstColumn, int lastRow, int lastColumn) const {
    return book_ + ": " +
           platform::WorkbookRangeName(sheet_.name, firstRow, firstColumn, lastRow, lastColumn);
}

// Static and public so that importers can report faults in their own rules in the same form.
// DesignerTableImport::Run stops on errors logged this way.
void SheetCells::Error(const std::string& where, std::string_view what) {
    platform::Debug::LogError(where + ": " + std::string(what));
}

}  // namespace Brask::Save
