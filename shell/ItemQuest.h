#pragma once

#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/QuestData.h"
#include "shell/SO_QuestData.h"
#include "shell/Sprite2.h"

class ScrollQuest;

// One row of the quest list: a cell of the recycling list, bound to one unclaimed quest. A
// finished quest shows its finished icon, background and effect and has the only usable
// claim button; claiming pays, shows the reward as taken, and 1.5 s later slides the row 800
// to the left in 0.15 s.
class ItemQuest : public platform::Behaviour {
public:
    static constexpr float kSlideDelay = 1.5f;
    static constexpr float kSlideTime = 0.15f;
    static constexpr float kSlideDistance = 800;

    // Scene references.
    platform::Ref<platform::Image> _iconQuest;
    platform::Ref<platform::Image> _bgQuest;
    platform::Ref<platform::Image> _iconReward;
    platform::Ref<platform::Text> _textQuest;
    platform::Ref<platform::Text> _textReward;
    platform::Ref<platform::Text> _textCurrentProgress;
    platform::Ref<platform::Image> _imgProgress;
    platform::Ref<platform::GameObject> _vfxClaim;
    platform::Ref<platform::Button> _btnCollect;  // may be unset
    // The reward as offered, and as taken.
    std::array<platform::Ref<platform::GameObject>, 2> _objReward;
    Sprite2 _bgQuests;
    // Unset: the player-data root's quest table.
    platform::Ref<SO_QuestData> _soQuestData;

    bool QuestDone() const { return _currentDone; }
    int Index() const { return _index; }
    const QuestData& questData() const { return _questData; }
    bool claimed() const { return _claim; }

    // Attaches the claim button.
    void Start() override;

    void InitItem(const QuestData& record, int index, ScrollQuest* list);
    // The claim button: logs "quest_screen_click" ("ui_name" "claim"), then ClaimReward(true).
    void ClickClaimReward();
    // Once per binding: records the claim, pays with icons, and slides the row out; with
    // `refresh` the list is rebuilt when the slide ends.
    void ClaimReward(bool refresh);
    void GetReward();
    void OnActionClaim(bool refresh);
    void UpdateProgress();
    void UpdateButtonStatus(bool value);
    void ItemMoveLeft(float delay, std::function<void()> onDone, bool refresh);

    // Row moves that nothing calls.
    void SetPosY();
    void ItemMoveUp(std::function<void()> onDone);
    platform::Routine IE_Delay(float delay, std::function<void()> onDone);

private:
    bool _currentDone = false;
    QuestData _questData;
    Sprite2 _iconQuests;
    int _index = 0;
    float _maxProgress = 425;
    platform::Ref<ScrollQuest> _scrollQuest;
    platform::Tween _twMoveLeft;
    bool _claim = false;
};
