#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/workbook/Workbook.h"

namespace Brask::Save {

// What the designer-table importers share: the workbook's place, opening it, and reading a
// row's cells as text.
class WorkbookImport {
public:
    static constexpr const char* kWorkbookName = "KQ31.xlsx";

    // The application's data folder + "/KQ31.xlsx".
    static std::filesystem::path DefaultPath();
    // The workbook; when there is no file, the error "File not found: " + path goes to the
    // console, and a file that is no readable workbook logs its reason. Nothing then.
    static std::optional<platform::Workbook> Open(const std::filesystem::path& path);
    // Cells 0 to count - 1 of a row as text; a cell without a value reads as "0".
    static std::vector<std::string> RowTexts(const platform::WorkbookSheet& sheet, int row,
                                             int count);
    // The error line of a row that failed: "FormatException: {0} at row {1}" for a number
    // format failure, else "Exception: {0} at row {1}"; rows counted from 1.
    static void LogRowError(bool formatFailure, const std::string& message, int sheetRow);
};

}  // namespace Brask::Save
