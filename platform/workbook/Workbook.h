#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The value of a cell that holds one. `text` is the number in the file's own decimal form,
// the text itself, TRUE or FALSE, the error value ("#DIV/0!"), or for a formula whose value
// the file does not hold, the formula.
struct WorkbookCell {
    enum class Kind { Number, Text, Boolean, Error, UncachedFormula };
    Kind kind = Kind::Text;
    std::string text;
};

// One sheet of a workbook: rows by their 0-based index (row 1 of the sheet is index 0), each
// a list of cells by 0-based column (A is 0); a cell without a value is empty.
struct WorkbookSheet {
    std::string name;
    std::vector<std::vector<std::optional<WorkbookCell>>> rows;

    int RowCount() const { return static_cast<int>(rows.size()); }
    // The cell; null for a cell without a value.
    const WorkbookCell* At(int row, int column) const;
    // The cell's text; nothing for a cell without a value.
    std::optional<std::string> Cell(int row, int column) const;
};

// A spreadsheet workbook (.xlsx) read whole: every worksheet with its cell values.
class Workbook {
public:
    // Nothing, with the reason in error, when the file is missing, is no workbook or is
    // damaged.
    static std::optional<Workbook> Open(const std::filesystem::path& path, std::string* error);

    const WorkbookSheet* Sheet(const std::string& name) const;
    std::vector<std::string> SheetNames() const;

private:
    std::vector<WorkbookSheet> sheets_;
};

// "A" is 0, "B" 1, ..., "AA" 26; -1 for a reference without letters.
int WorkbookColumnIndex(const std::string& cellReference);
// A sheet, a cell and a range of cells as a spreadsheet names them: "'Data Stats'" (quoted
// unless only letters, digits and "_"), "Combat!F34", "Combat!B30:F30" (0-based rows and
// columns).
std::string WorkbookSheetName(const std::string& sheet);
std::string WorkbookCellName(const std::string& sheet, int row, int column);
std::string WorkbookRangeName(const std::string& sheet, int firstRow, int firstColumn, int lastRow,
                              int lastColumn);
// The letters of a 0-based column: "A", ..., "Z", "AA".
std::string WorkbookColumnName(int column);

}  // namespace platform
