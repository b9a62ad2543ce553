#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/workbook/Workbook.h"

namespace Brask::Save {

// What the designer-table importers share: the workbook's place, opening it, and reading its
// cells strictly.
class WorkbookImport {
public:
    static constexpr const char* kWorkbookName = "KQ31.xlsx";

    // The application's data folder + "/KQ31.xlsx".
    static std::filesystem::path DefaultPath();
    // The workbook; when there is no file, the error "File not found: " + path goes to the
    // console, and a file that is no readable workbook logs its reason. Nothing then.
    static std::optional<platform::Workbook> Open(const std::filesystem::path& path);
    // The sheet; null, with the error "<workbook>: no sheet "<name>"" logged, when missing.
    static const platform::WorkbookSheet* Sheet(const platform::Workbook& book,
                                                const std::filesystem::path& path,
                                                const std::string& name);
};

// The cells of one sheet as an importer reads them. A cell that does not hold what is asked
// gives nothing and logs an error that names the workbook, the cell as a spreadsheet shows it
// and what it holds, and says what was expected:
//   KQ31.xlsx: Combat!F34: Gem must be a whole number; found the text "lots"
// Text, an error value, a formula whose result the file does not hold, a fraction or a number
// beyond the integer range is never taken for a number.
class SheetCells {
public:
    SheetCells(const std::filesystem::path& workbook, const platform::WorkbookSheet& sheet);

    std::optional<int> Whole(int row, int column, std::string_view field) const;
    // A text; a number gives its decimal form, a blank cell "".
    std::optional<std::string> Text(int row, int column, std::string_view field) const;
    // No cell of the row from `first` to `last` holds a value.
    bool Blank(int row, int first, int last) const;
    // The last row with a value in a column from `first` to `last`; -1 for none.
    int LastRow(int first, int last) const;

    // "KQ31.xlsx: Combat!F34" and "KQ31.xlsx: Combat!B30:F30".
    std::string Where(int row, int column) const;
    std::string Where(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    // Logs "<where>: <what>" as an error.
    static void Error(const std::string& where, std::string_view what);

private:
    std::string book_;
    const platform::WorkbookSheet& sheet_;
};

}  // namespace Brask::Save
