// The workbook import of ConfigGameBattleSOExcel: the designer tools' part of the class, built into
// the importers library so that the game links no workbook reader.
#include "data/ConfigGameBattleSOExcel.h"

#include <algorithm>
#include <stdexcept>

#include "framework/kit/utils/StringUtils.h"
#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool ConfigGameBattleSOExcel::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

bool ConfigGameBattleSOExcel::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::WorkbookImport;
    using Brask::Utils::StringUtils;
    dataGameBattles.clear();
    auto book = WorkbookImport::Open(workbook);
    bool read = false;
    if (book) {
        const platform::WorkbookSheet* sheet = book->Sheet("Combat");
        if (!sheet) {
            platform::Debug::LogError("Exception: no sheet \"Combat\" in " + workbook.string());
        } else {
            read = true;
            for (int r = kFirstSheetRow; r <= kLastSheetRow; ++r) {
                try {
                    const bool present =
                        r < sheet->RowCount() &&
                        std::any_of(sheet->rows[static_cast<std::size_t>(r)].begin(),
                                    sheet->rows[static_cast<std::size_t>(r)].end(),
                                    [](const auto& cell) { return cell.has_value(); });
                    if (!present) throw std::runtime_error("the sheet has no such row");
                    auto c = WorkbookImport::RowTexts(*sheet, r, kCellsPerRow);
                    DataGameBattle row;
                    row.TimePlay = StringUtils::ConvertExcelToInt(c[1]);
                    row.DefineWinLose = StringUtils::ConvertExcelToInt(c[2]);
                    row.Score = StringUtils::ConvertExcelToInt(c[3]);
                    row.Reward.Gold = StringUtils::ConvertExcelToInt(c[4]);
                    row.Reward.Gem = StringUtils::ConvertExcelToInt(c[5]);
                    dataGameBattles.push_back(row);
                } catch (const std::invalid_argument& e) {
                    WorkbookImport::LogRowError(true, e.what(), r + 1);
                } catch (const std::exception& e) {
                    WorkbookImport::LogRowError(false, e.what(), r + 1);
                }
            }
        }
    }
    platform::Debug::Log("dataGameBattles.Count: " + std::to_string(dataGameBattles.size()));
    return read;
}
