#include "importers/WorkbookImport.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Brask::Save {

std::filesystem::path WorkbookImport::DefaultPath() {
    return std::filesystem::path(platform::Application::dataPath().string() + "/" + kWorkbookName);
}

std::optional<platform::Workbook> WorkbookImport::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        platform::Debug::LogError("File not found: " + path.string());
        return std::nullopt;
    }
    std::string error;
    auto book = platform::Workbook::Open(path, &error);
    if (!book) platform::Debug::LogError("Exception: " + error);
    return book;
}

std::vector<std::string> WorkbookImport::RowTexts(const platform::WorkbookSheet& sheet, int row,
                                                  int count) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c) out.push_back(sheet.Cell(row, c).value_or("0"));
    return out;
}

void WorkbookImport::LogRowError(bool formatFailure, const std::string& message, int sheetRow) {
    platform::Debug::LogError(std::string(formatFailure ? "FormatException: " : "Exception: ") +
                              message + " at row " + std::to_string(sheetRow));
}

}  // namespace Brask::Save
