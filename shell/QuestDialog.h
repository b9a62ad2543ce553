#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/SO_QuestData.h"
#include "shell/ScrollQuest.h"
#include "shell/Sprite2.h"

// The quest screen over the home screen: the unclaimed quests, nearest to completion first,
// each with its claim button, and a claim-all button. While claim-all runs, the close and
// claim-all buttons are off and a blocker covers the screen.
class QuestDialog : public Brask::Dialog {
public:
    // Scene references.
    platform::Ref<ScrollQuest> _scrollQuest;
    platform::Ref<platform::Button> _buttonClose;
    platform::Ref<platform::Button> _buttonClaimAll;
    platform::Ref<platform::GameObject> _buttonBlock;
    platform::Ref<platform::Image> _imgClaimAll;
    Sprite2 _sprClaim;  // active look, idle look

    // Attaches the close and claim-all buttons.
    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    void OnClose();
    void OnClaimAll();
    void UpdateButtonStatus(bool value);
    void SetSpriteClaim(bool value);
    void InitQuest(SO_QuestData* table);
};

// The quest screen as authored, hidden under the dialog root: a title, the list
// with its row template, "Close", "ClaimAll" and the blocker. Rows are named
// "Quest_index_<n>" and carry a "Claim" button.
QuestDialog* BuildQuestDialog(platform::Transform& dialogRoot);
