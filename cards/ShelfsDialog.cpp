/*
 * Connects the shelf screen's buttons to the dialogs they open, logging each click before moving
 * on. Showing and hiding the screen also switches the gift box button's dialog and the home model,
 * so Show and Hide have to stay mirror images.
 */
#include "cards/ShelfsDialog.h"

#include "cards/CardLinks.h"
#include "cards/CardStoreDialog.h"
#include "cards/ShowCardDialog.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/GameObject.h"
#include "services/GameGlobalManager.h"
#include "shell/GiftBoxBtnCtrl.h"

namespace {

void LogClick(const char* uiName) {
    GameGlobalManager::LogEventProxy("shelf_screen_click", {"ui_name", uiName});
}

}  // namespace

// A button that is still null here is skipped and gets no listener later, so the fields must be
// filled before Awake runs.
void ShelfsDialog::Awake() {
    if (homeButton) homeButton->onClick.AddListener(this, &ShelfsDialog::OnClickHome);
    if (buyPackWithGoldButton)
        buyPackWithGoldButton->onClick.AddListener(this, &ShelfsDialog::OnClickBuyPackWithGold);
    if (buyPackWithAdsButton)
        buyPackWithAdsButton->onClick.AddListener(this, &ShelfsDialog::OnClickBuyPackWithAds);
    if (buyOpenlistCardCollection)
        buyOpenlistCardCollection->onClick.AddListener(this, &ShelfsDialog::ShowCardCollection);
}

void ShelfsDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    Brask::DialogManager::Show<GiftBoxBtnCtrl>(false);
    CardLinks::ShowHomeModel(true);
}

void ShelfsDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    Brask::DialogManager::Hide<GiftBoxBtnCtrl>();
    CardLinks::ShowHomeModel(false);
}

void ShelfsDialog::OnClickHome() {
    LogClick("back");
    CardLinks::ShowHome(true);
}

void ShelfsDialog::OnClickBuyPackWithGold() {
    LogClick("card_store");
    Brask::DialogManager::Show<CardStoreDialog>(true);
}

// Logs the same name and opens the same store dialog as the gold button's handler.
void ShelfsDialog::OnClickBuyPackWithAds() {
    LogClick("card_store");
    Brask::DialogManager::Show<CardStoreDialog>(true);
}

void ShelfsDialog::ShowCardCollection() {
    LogClick("view_card");
    // The album is filled only after Show has returned it; a null result leaves just the logged
    // click.
    if (ShowCardDialog* album = Brask::DialogManager::Show<ShowCardDialog>(true)) album->FillData();
}
