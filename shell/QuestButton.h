#pragma once

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "shell/CustomizeButton.h"
#include "shell/ItemQuestButton.h"

// The home screen's quest button, with the quest preview.
class QuestButton : public CustomizeButton {
public:
    platform::Ref<::ItemQuestButton> ItemQuestButton;

    void UpdateButton();
};

// The quest button as authored under `parent`, named "Quests": the preview's icon, name,
// progress bar and number, and the badge "QuestBadge". The home screen attaches its click.
QuestButton* BuildQuestButton(platform::Transform* parent);
