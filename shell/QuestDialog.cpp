/*
 * Runs the quest screen on top of the home screen. Show fills the list from the current quest
 * table and puts the home screen's gift box, preview model and native ads away; closing brings
 * them back. Claim-all locks the buttons until the list calls back.
 */
#include "shell/QuestDialog.h"

#include <utility>

#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "services/GameGlobalManager.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/HomeScreenParts.h"

using Brask::DialogManager;

void QuestDialog::Awake() {
    if (_buttonClose) _buttonClose->onClick.AddListener(this, &QuestDialog::OnClose);
    if (_buttonClaimAll) _buttonClaimAll->onClick.AddListener(this, &QuestDialog::OnClaimAll);
}

void QuestDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    UpdateButtonStatus(true);
    if (_scrollQuest) _scrollQuest->InitData(SO_QuestData::Current());
    DialogManager::Hide<GiftBoxBtnCtrl>();
    SetHomePreviewModelShown(false);
    SetHomeNativeAdsShown(false);
}

// Brings back only the native ads; the gift box and the preview model return in OnClose.
void QuestDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetHomeNativeAdsShown(true);
}

void QuestDialog::OnClose() {
    Hide(nullptr);
    // Quests may have been claimed while the screen was open, so the home button is refreshed on
    // closing.
    UpdateHomeQuestButton();
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    SetHomePreviewModelShown(true);
}

void QuestDialog::OnClaimAll() {
    UpdateButtonStatus(false);
    SetSpriteClaim(false);
    // The callback can run after this dialog is gone, so it holds a Ref and tests it instead of
    // using a bare `this`.
    platform::Ref<QuestDialog> self(this);
    if (_scrollQuest)
        _scrollQuest->ClaimAll([self] {
            if (self) self->UpdateButtonStatus(true);
        });
    else
        UpdateButtonStatus(true);
    GameGlobalManager::LogEventProxy(TrackingData::QuestScreenClickEventName,
                                     {TrackingData::UiNameParamName, "claim_all"});
}

void QuestDialog::UpdateButtonStatus(bool value) {
    if (_buttonClose) _buttonClose->SetInteractable(value);
    if (_buttonClaimAll) _buttonClaimAll->SetInteractable(value);
    if (_buttonBlock) _buttonBlock->SetActive(!value);
}

void QuestDialog::SetSpriteClaim(bool value) {
    if (_imgClaimAll) _imgClaimAll->SetSprite(value ? _sprClaim.Sprite_1 : _sprClaim.Sprite_2);
}

void QuestDialog::InitQuest(SO_QuestData* table) {
    if (_scrollQuest) _scrollQuest->InitData(table);
}
