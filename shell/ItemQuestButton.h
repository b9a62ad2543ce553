#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/QuestData.h"
#include "shell/SO_QuestData.h"

// The quest preview inside the home screen's quest button: the unfinished quest nearest to
// completion, and a badge while some quest waits to be claimed.
class ItemQuestButton : public platform::Behaviour {
public:
    platform::Ref<platform::Image> _iconQuest;
    platform::Ref<platform::Text> _textQuest;
    platform::Ref<platform::Text> _textCurrentProgress;
    platform::Ref<platform::Image> _imgProgress;
    platform::Ref<platform::GameObject> _objClaim;  // the badge
    // Unset: the player-data root's quest table.
    platform::Ref<SO_QuestData> _soQuestData;

    void UpdateQuestButton();

    const QuestData& previewedQuest() const { return _questData; }
    const std::vector<QuestData>& questDataList() const { return _questDataList; }

private:
    QuestData _questData;
    std::vector<QuestData> _questDataList;
};
