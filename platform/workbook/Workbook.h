#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One sheet of a workbook: rows by their 0-based index (row 1 of the sheet is index 0), each
// a list of cells by 0-based column (A is 0); a cell without a value is empty.
struct WorkbookSheet {
    std::string name;
    std::vector<std::vector<std::optional<std::string>>> rows;

    int RowCount() const { return static_cast<int>(rows.size()); }
    // The cell's value as text (shared and inline strings as they are, numbers in the file's
    // own decimal form, booleans as TRUE/FALSE); nothing for a missing cell.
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

}  // namespace platform
