// The workbook import of RateUnlockCardSOExcel: the designer tools' part of the class, built into
// the importers library so that the game links no workbook reader.
#include "data/RateUnlockCardSOExcel.h"

#include <stdexcept>

#include "framework/kit/utils/StringUtils.h"
#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool RateUnlockCardSOExcel::AddRateUnlockCard() {
    return AddRateUnlockCard(Brask::Save::WorkbookImport::DefaultPath());
}

bool RateUnlockCardSOExcel::AddRateUnlockCard(const std::filesystem::path& workbook) {
    using Brask::Save::WorkbookImport;
    using Brask::Utils::StringUtils;
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = book->Sheet("Rate Unlock Card");
    if (!sheet) {
        platform::Debug::LogError("Exception: no sheet \"Rate Unlock Card\" in " +
                                  workbook.string());
        return false;
    }
    platform::Debug::Log("dataTableStats.Rows.Count: " + std::to_string(sheet->RowCount()));
    for (int r = 2; r < sheet->RowCount(); ++r) {
        std::size_t entry = static_cast<std::size_t>(r - 2);
        if (entry >= rateCardUnlockData.size()) {
            platform::Debug::LogError(
                "IndexOutOfRangeException: the sheet has more rows than the " +
                std::to_string(rateCardUnlockData.size()) + " entries, at row " +
                std::to_string(r + 1));
            return false;
        }
        auto c = WorkbookImport::RowTexts(*sheet, r, 15);
        RateCardUnlockData& data = rateCardUnlockData[entry];
        data.level = StringUtils::ConvertExcelToInt(c[0]);
        data.note = c[2].empty() ? "Pack Normal" : c[2];
        data.infoCardUnlock.assign(4, InfoCardUnlock{});
        for (int k = 0; k < 4; ++k) {
            int first = 3 + k * 3;
            platform::Debug::Log("Row " + std::to_string(r) + ": " + std::to_string(first) + " - " +
                                 std::to_string(first + 1) + " - " + std::to_string(first + 2));
            InfoCardUnlock& slot = data.infoCardUnlock[static_cast<std::size_t>(k)];
            slot.IDPack = "Card " + std::to_string(k);
            slot.IDCard = StringUtils::ConvertExcelToInt(c[static_cast<std::size_t>(first)]);
            slot.numStar = StringUtils::ConvertExcelToInt(c[static_cast<std::size_t>(first + 1)]);
            slot.rarity = StringUtils::ConvertExcelToInt(c[static_cast<std::size_t>(first + 2)]);
        }
    }
    return true;
}
