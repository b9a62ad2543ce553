/*
 * Picks the quest to preview from the unclaimed ones and fills the button from it. The same pass
 * works out whether some quest can be claimed and gives that answer to both the badge and the
 * quest screen, if it is registered, so the two agree.
 */
#include "shell/ItemQuestButton.h"

#include <string>

#include "framework/kit/dialog/DialogManager.h"
#include "shell/QuestDialog.h"

void ItemQuestButton::UpdateQuestButton() {
    if (!_soQuestData) _soQuestData = SO_QuestData::Current();
    SO_QuestData* table = _soQuestData.get();
    if (!table) return;
    _questDataList = table->QuestDatasUnClaim();
    table->SortData(_questDataList);
    _questData = SO_QuestData::GetHighestProgressQuest(_questDataList);

    // Sprite_1 is the icon that ItemQuest shows for an unfinished quest.
    if (_iconQuest) _iconQuest->SetSprite(table->GetIconQuest(_questData.TypeQuest).Sprite_1);
    if (_textQuest) _textQuest->SetText(_questData.QuestName);
    if (_textCurrentProgress)
        _textCurrentProgress->SetText(std::to_string(_questData.CurrentProgress));
    // A target of 0 shows an empty bar, which avoids a division by zero; 3 of 4 fills 0.75.
    if (_imgProgress)
        _imgProgress->SetFillAmount(_questData.TargetProgress == 0
                                        ? 0.0f
                                        : static_cast<float>(_questData.CurrentProgress) /
                                              static_cast<float>(_questData.TargetProgress));

    const bool done = SO_QuestData::HaveDoneQuest(_questDataList);
    if (_objClaim) _objClaim->SetActive(done);
    if (QuestDialog* screen = Brask::DialogManager::Get<QuestDialog>())
        screen->SetSpriteClaim(done);
}
