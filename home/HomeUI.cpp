/*
 * Awake binds the buttons, Show brings up the surrounding dialogs and picks the first-visit or the
 * usual layout, and the click handlers log an event and open the next screen. Two integers in
 * PlayerPrefs outlive the session: one records that the buy-pack hint was given, the other that
 * the player has entered PVP. ShowFirstVisitHint prepares the hint and a delayed call to
 * RevealHint makes it visible.
 */
#include "home/HomeUI.h"

#include "SDKTemplate/ShopDialog.h"
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/RankPanel.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/ShelfsDialog.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "home/HUDManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GoldUI.h"
#include "shell/InfoUserDialog.h"
#include "shell/QuestButton.h"
#include "shell/QuestDialog.h"
#include "shell/SettingPanel.h"

using Brask::DialogManager;
using platform::PlayerPrefs;
using platform::Ref;

namespace {

void LogHomeClick(const char* uiName) {
    GameGlobalManager::LogEventProxy(TrackingData::HomeScreenClickEventName,
                                     {TrackingData::UiNameParamName, uiName});
}

// The overloads accept an unset reference and then do nothing, so callers need no test of their
// own.
void SetShown(const Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(const Ref<platform::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

int HomeUI::OnShowBottom() {
    // A missing key reads as 0, which makes a fresh install count as the first visit.
    return PlayerPrefs::GetInt(kOnShowBottom, 0);
}
void HomeUI::SetOnShowBottom(int value) {
    PlayerPrefs::SetInt(kOnShowBottom, value);
}
int HomeUI::OnShowHand() {
    return PlayerPrefs::GetInt(kOnShowHand, 0);
}
void HomeUI::SetOnShowHand(int value) {
    PlayerPrefs::SetInt(kOnShowHand, value);
}

void HomeUI::Awake() {
    auto hook = [this](const Ref<platform::Button>& button, void (HomeUI::*handler)()) {
        // The PVP and info buttons are not in the list below: BuildHomeUI already gives them
        // persistent listeners, and a second hook would run their handlers twice.
        if (button) button->onClick.AddListener(this, handler);
    };
    hook(_btnShop, &HomeUI::OnClickShop);
    hook(_btnCollect, &HomeUI::OnClickCollect);
    hook(_btnArena, &HomeUI::OnClickArena);
    hook(_btnSpin, &HomeUI::OnClickSpin);
    hook(_btnQuest, &HomeUI::OnClickQuest);
    hook(_btnRank, &HomeUI::OnClickRanking);
    hook(_btnSetting, &HomeUI::OnClickSetting);
    hook(_btnListCardCollection, &HomeUI::ShowCardCollection);
    hook(_btnSelectMode, &HomeUI::OnClickSelectMode);
}

void HomeUI::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // Applied at every showing, since the match can be changed in between through HUDManager.
    HUDManager::Instance()->SetMatchCanvas(GameGlobalManager::isIpad() ? 1 : 0);
    if (auto* cards = platform::FindObjectOfType<CardManager>()) cards->HideBackgrounds();
    DialogManager::Show<GoldUI>(false);
    DialogManager::Show<GemUI>(false);
    UpdateQuestButton();

    // Hidden first, then shown again by ShowFirstVisitHint at once on later visits, or by
    // RevealHint after the delay on the first.
    SetShown(_btnListCardCollection, false);
    ShowFirstVisitHint();
    DataManager* data = DataManager::Instance();
    // More than 4 is the same limit as kPvpUnlockPlays, 5. The test for 0 keeps a value already
    // stored from being overwritten.
    if (data->CountPlayMiniGame() > 4 && data->IsShowDialogPVP() == 0) data->SetIsShowDialogPVP(1);

    DialogManager::Show<GiftBoxBtnCtrl>(false);
}

void HomeUI::ShowFirstVisitHint() {
    // Later visits undo the first one: the overlay goes, and the buy-pack button returns from the
    // lifted parent to the bottom bar as its first child, the place BuildHomeUI gave it.
    if (OnShowBottom() != 0) {
        SetShown(_handTutorialBuyPack, false);
        SetShown(_btnListCardCollection, true);
        SetShown(_objBlock, false);
        if (_btnCollect && _bottom) {
            _btnCollect->transform().SetParent(&_bottom->transform(), true);
            _btnCollect->transform().SetAsFirstSibling();
        }
        return;
    }
    // Starts at zero size so that the tween in RevealHint grows the hand from nothing to 1.5.
    if (_handTutorialBuyPack) _handTutorialBuyPack->transform().SetLocalScale({0, 0, 0});
    // The screen may be gone when the two seconds end, so the callback holds a Ref and tests it
    // instead of using this directly.
    Ref<HomeUI> self = this;
    platform::tweens::DelayedCall(
        2.0f,
        [self] {
            if (self) self->RevealHint();
        },
        true)
        .SetTarget(&gameObject());
    SetShown(_objBlock, true);
    if (_btnCollect && _tfCardStoreParent)
        _btnCollect->transform().SetParent(_tfCardStoreParent.get(), true);
    // Stored now, not when the hint appears, so closing the game during the delay still counts as
    // the first visit.
    SetOnShowBottom(1);
}

void HomeUI::RevealHint() {
    if (_handTutorialBuyPack)
        platform::tweens::Scale(_handTutorialBuyPack->transform(), 1.5f, 0.35f).SetDelay(0.2f);
    SetShown(_btnListCardCollection, true);
    SetShown(_handTutorialBuyPack, true);
}

void HomeUI::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetShown(_handTutorial, false);
    // Show brings the gift button up as a separate dialog, so it has to be hidden separately.
    DialogManager::Hide<GiftBoxBtnCtrl>();
}

void HomeUI::ShowHandPVPTutorial() {
    // The hand keeps appearing until OnClickPvp passes the unlock test and stores 1.
    SetShown(_handTutorial, OnShowHand() == 0);
}

void HomeUI::ShowInfoUser() {
    DialogManager::Show<InfoUserDialog>(false);
}

void HomeUI::SetNativeAds(bool enable) {
    SetShown(_nativeAdsTf, enable);
}

void HomeUI::UpdateQuestButton() {
    // The field is a plain Button reference, so the cast finds the quest type; an unset or
    // different button is skipped.
    if (auto* quests = dynamic_cast<QuestButton*>(_btnQuest.get())) quests->UpdateButton();
}

void HomeUI::OnClickShop() {
    LogHomeClick("shop");
    Hide(nullptr);
    DialogManager::Show<ShopDialog>(false);
}

void HomeUI::OnClickCollect() {
    LogHomeClick("buy_pack");
    Hide(nullptr);
    GameManager::Instance()->isBackHome = true;
    DialogManager::Show<GoldUI>(false);
    DialogManager::Show<CardStoreDialog>(false);
}

// Opens over the home screen, which is not hidden, so the gift button stays up as well.
void HomeUI::OnClickQuest() {
    DialogManager::Show<QuestDialog>(false);
    LogHomeClick("quest");
}

void HomeUI::OnClickRanking() {
    LogHomeClick("ranking");
    Hide(nullptr);
    DialogManager::Show<RankPanel>(false);
}

void HomeUI::OnClickSetting() {
    LogHomeClick("setting");
    DialogManager::Show<SettingPanel>(false);
}

void HomeUI::ShowCardCollection() {
    LogHomeClick("collection");
    Hide(nullptr);
    DialogManager::Show<ShelfsDialog>(false);
}

void HomeUI::OnClickSelectMode() {
    // A separate event that carries the number of mini-games started instead of a button name.
    GameGlobalManager::LogEventProxy(
        TrackingData::SelectModeClickEventName,
        {TrackingData::TotalNumPlayParamName,
         std::to_string(DataManager::Instance()->CountPlayMiniGame())});
    Hide(nullptr);
    DialogManager::Show<MiniGameDialog>(false);
}

void HomeUI::ShowNoVideoToast() {
    DialogManager::ShowNotification(kNoVideoToast, 1, -300, 0);
}

void HomeUI::OnClickPvp() {
    LogHomeClick("pvp");
    // The click is logged even when locked, but the test comes before the stored value changes, so
    // a refused click does not use up the tutorial hand. 4 plays give the toast, 5 go on.
    if (DataManager::Instance()->CountPlayMiniGame() < kPvpUnlockPlays) {
        DialogManager::ShowNotification(kPvpLockedToast, 1, -300, 0);
        return;
    }
    SetOnShowHand(1);
    SetShown(_handTutorial, false);
    // Passing true hides the other dialogs, the home screen among them, so no Hide call is needed
    // here.
    DialogManager::Show<LeaderBoardPVPDialog>(true);
}
