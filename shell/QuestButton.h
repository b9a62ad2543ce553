#pragma once

#include "platform/core/Object.h"
#include "shell/CustomizeButton.h"
#include "shell/ItemQuestButton.h"

// The home screen's quest button, with the quest preview.
class QuestButton : public CustomizeButton {
public:
    platform::Ref<::ItemQuestButton> ItemQuestButton;

    void UpdateButton();
};

// The quest preview as authored inside a quest button: the quest's icon, name, progress bar
// and number, and the badge "QuestBadge". Sets the button's ItemQuestButton.
::ItemQuestButton* BuildQuestPreview(QuestButton& button);
