// The workbook import of DataCardStatsSO: the designer tools' part of the class, built into the
// importers library so that the game links no workbook reader.
#include "data/DataCardStatsSO.h"

#include <stdexcept>

#include "framework/kit/utils/StringUtils.h"
#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool DataCardStatsSO::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

bool DataCardStatsSO::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::WorkbookImport;
    using Brask::Utils::StringUtils;
    DataStatsBase.clear();
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = book->Sheet("Data Stats");
    if (!sheet) {
        platform::Debug::LogError("Exception: no sheet \"Data Stats\" in " + workbook.string());
        return false;
    }
    for (int r = 1; r < sheet->RowCount(); ++r) {
        try {
            auto c = WorkbookImport::RowTexts(*sheet, r, 12);
            CardDataSO card;
            card.ID = c[0];
            card.NameID = c[1];
            card.Class = StringUtils::ConvertExcelToInt(c[2]);
            card.NameCard = c[3];
            card.Description = c[4];
            card.Rarity = StringUtils::ConvertExcelToInt(c[5]);
            card.Star = StringUtils::ConvertExcelToInt(c[6]);
            card.ATK = StringUtils::ConvertExcelToInt(c[7]);
            card.HP = StringUtils::ConvertExcelToInt(c[8]);
            card.TypeAttack = StringUtils::ConvertExcelToInt(c[9]);
            card.themeCard = StringUtils::ConvertExcelToInt(c[10]);
            DataStatsBase.push_back(std::move(card));
        } catch (const std::invalid_argument& e) {
            WorkbookImport::LogRowError(true, e.what(), r + 1);
        } catch (const std::exception& e) {
            WorkbookImport::LogRowError(false, e.what(), r + 1);
        }
    }
    return true;
}
