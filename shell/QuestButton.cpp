/*
 * Passes a refresh on to the quest preview, if one is set.
 */
#include "shell/QuestButton.h"

void QuestButton::UpdateButton() {
    if (ItemQuestButton) ItemQuestButton->UpdateQuestButton();
}
