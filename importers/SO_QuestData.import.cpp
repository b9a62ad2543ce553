// The workbook import of SO_QuestData: the designer tools' part of the class, built into the
// importers library so that the game links no workbook reader.
#include "shell/SO_QuestData.h"

#include <cctype>
#include <stdexcept>

#include "framework/kit/utils/StringUtils.h"
#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

bool SO_QuestData::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

bool SO_QuestData::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::WorkbookImport;
    using Brask::Utils::StringUtils;
    _questData.clear();
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = book->Sheet("Main Quest");
    if (!sheet) {
        platform::Debug::LogError("Exception: no sheet \"Main Quest\" in " + workbook.string());
        return false;
    }
    for (int r = 1; r < sheet->RowCount(); ++r) {
        try {
            auto c = WorkbookImport::RowTexts(*sheet, r, 7);
            QuestData quest;
            quest.Id = StringUtils::ConvertExcelToInt(c[0]);
            quest.QuestName = c[1];
            quest.TypeQuest = StringUtils::ConvertExcelToInt(c[2]);
            quest.TargetProgress = StringUtils::ConvertExcelToInt(c[3]);
            std::string reward = c[5];
            for (char& ch : reward)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            quest.TypeReward = reward.find("coin") != std::string::npos ? 0 : 1;
            quest.QuestReward = StringUtils::ConvertExcelToInt(c[6]);
            _questData.push_back(std::move(quest));
        } catch (const std::invalid_argument& e) {
            WorkbookImport::LogRowError(true, e.what(), r + 1);
        } catch (const std::exception& e) {
            WorkbookImport::LogRowError(false, e.what(), r + 1);
        }
    }
    return true;
}
