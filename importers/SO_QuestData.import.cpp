// The workbook import of SO_QuestData: the designer tools' part of the class, built into the
// importers library so that the game links no workbook reader.
#include "shell/SO_QuestData.h"

#include <cctype>
#include <string>

#include "importers/WorkbookImport.h"
#include "platform/core/Log.h"

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of non-ASCII text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool SO_QuestData::Setup() {
    return Setup(Brask::Save::WorkbookImport::DefaultPath());
}

// The list is emptied first, so a missing workbook or sheet leaves no quests behind. True can
// still come with skipped rows, which show only as logged errors.
bool SO_QuestData::Setup(const std::filesystem::path& workbook) {
    using Brask::Save::SheetCells;
    using Brask::Save::WorkbookImport;
    _questData.clear();
    auto book = WorkbookImport::Open(workbook);
    if (!book) return false;
    const platform::WorkbookSheet* sheet = WorkbookImport::Sheet(*book, workbook, kSheet);
    if (!sheet) return false;
    const SheetCells cells(workbook, *sheet);
    // Column 4 counts when looking for filled rows but is not read below. A row with a value only
    // there is not blank and fails on its missing numbers.
    const int lastRow = cells.LastRow(0, 6);
    for (int r = 1; r <= lastRow; ++r) {
        if (cells.Blank(r, 0, 6)) {
            SheetCells::Error(cells.Where(r, 0, r, 6),
                              "the row is blank; every row after the first holds a quest");
            continue;
        }
        auto id = cells.Whole(r, 0, kColumns[0]);
        auto name = cells.Text(r, 1, kColumns[1]);
        auto type = cells.Whole(r, 2, kColumns[2]);
        auto target = cells.Whole(r, 3, kColumns[3]);
        auto reward = cells.Text(r, 5, kColumns[5]);
        auto amount = cells.Whole(r, 6, kColumns[6]);
        // A blank cell reads as an empty text, which the "coin" search below would turn into gems,
        // so it is made a failure here.
        if (reward && reward->empty()) {
            SheetCells::Error(cells.Where(r, 5),
                              "TypeReward must name the reward (with \"coin\" for gold, else "
                              "gems); found a blank cell");
            reward.reset();
        }
        // Tested after all six reads, so each bad cell of the row is logged. A dropped row moves
        // the later quests up by one.
        if (!id || !name || !type || !target || !reward || !amount) continue;
        QuestData quest;
        quest.Id = *id;
        quest.QuestName = *name;
        quest.TypeQuest = *type;
        quest.TargetProgress = *target;
        // Any text containing "coin" in any letter case gives 0, so "Gold Coins" is 0 and "Gem" is
        // 1.
        quest.TypeReward = Lower(*reward).find("coin") != std::string::npos ? 0 : 1;
        quest.QuestReward = *amount;
        _questData.push_back(std::move(quest));
    }
    return true;
}
