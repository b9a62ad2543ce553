/*
 * Drives the overlay's buttons and decides at each showing which of them the player gets. Show
 * picks the layout from the number of mini-game rounds, and the button handlers log the click
 * before running the action, most of which begin by hiding the dialog. Show and Hide also send a
 * pair of analytics events, but only while the back-home flag is set, so actions that change that
 * flag must hide first. Filing all cards leaves the overlay open and passes the work to the cards
 * themselves.
 */
#include "cards/IngameCardBoxDialog.h"

#include <algorithm>

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/ui/RectTransform.h"
#include "services/GameGlobalManager.h"

using platform::Ref;

namespace {

// Chosen over the template below for plain game objects; the template reaches the object through
// its component. Both ignore an unset reference.
void SetShown(const Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void PlaceButton(const Ref<platform::GameObject>& button, platform::Vector2 position, float scale) {
    if (!button) return;
    button->SetActive(true);
    if (auto* rt = platform::AsRect(*button)) rt->SetAnchoredPosition(position);
    button->transform().SetLocalScale(platform::Vector3::one() * scale);
}

// Without a data manager the player counts as having played no round, which leads to the
// mini-game-only layout.
int PlayedMiniGames() {
    DataManager* data = CardLinks::Data();
    return data ? data->CountPlayMiniGame() : 0;
}

void LogClick(const char* uiName) {
    GameGlobalManager::LogEventProxy(TrackingData::CardOpenScreenClickEventName,
                                     {TrackingData::UiNameParamName, uiName});
}

}  // namespace

void IngameCardBoxDialog::Awake() {
    if (_btnBuyBack) _btnBuyBack->onClick.AddListener(this, &IngameCardBoxDialog::OnBuyBackButton);
    if (_btnSelectMiniGame)
        _btnSelectMiniGame->onClick.AddListener(this, &IngameCardBoxDialog::OnMiniGameButton);
    if (_btnFillAllCard)
        _btnFillAllCard->onClick.AddListener(this, &IngameCardBoxDialog::OnFillAllButton);
    if (_btnBackHome) _btnBackHome->onClick.AddListener(this, &IngameCardBoxDialog::OnHomeButton);
}

void IngameCardBoxDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    if (CardLinks::IsBackHome()) {
        timeStartDialog = platform::Clock::Now();
        GameGlobalManager::LogEventProxy(TrackingData::CardOpenScreenShowEventName,
                                         {TrackingData::PackIdParamName, PackId()});
    }
    // Clears what an earlier showing may have left visible, since the same dialog object can be
    // shown again.
    SetShown(_fillCardBox, false);
    SetShown(_btnFillAllCard, false);
    SetShown(_handTut, false);
    const int played = PlayedMiniGames();
    // Rounds 0 and 1 give the lone mini-game button, 2 to 4 add the store button, and 5 or more
    // add the home button as well.
    if (played > 1) {
        SetShown(_buttons[0], true);
        SetShown(_bottom, true);
        // Restores position and scale explicitly, because ShowOnlyButtonMinigame may have left the
        // button centred at 1.3.
        PlaceButton(_buttons[1], {245, 436}, 1);
        SetShown(_btnBackHome, played > 4);
    } else {
        ShowOnlyButtonMinigame();
    }
    CardLinks::ShowGiftBoxButton(true);
}

void IngameCardBoxDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    // Relies on the flag being the same as at Show; the start time is stored only when it was set
    // then.
    if (CardLinks::IsBackHome()) {
        const double seconds = (platform::Clock::Now() - timeStartDialog).TotalSeconds();
        GameGlobalManager::LogEventProxy(
            TrackingData::CardOpenScreenHideEventName,
            {TrackingData::PackIdParamName, PackId(), TrackingData::TimeDurationParamName,
             std::max(0, static_cast<int>(seconds))});
    }
    CardLinks::ShowGiftBoxButton(false);
    CardLinks::ShowHomeModel(false);
}

void IngameCardBoxDialog::ShowOnlyButtonMinigame() {
    SetShown(_buttons[0], false);
    SetShown(_bottom, false);
    PlaceButton(_buttons[1], {0, 300}, 1.3f);
}

void IngameCardBoxDialog::ShowCardBox() {
    SetShown(_fillCardBox, true);
    SetShown(_btnFillAllCard, false);
    CardManager* manager = CardManager::Instance();
    SetShown(manager->blurBg, false);
    SetShown(manager->blackBgMesh, false);
    CardLinks::ShowGiftBoxButton(true);
}

void IngameCardBoxDialog::ActiveFillAllCard(bool shown) {
    SetShown(_btnFillAllCard, shown);
}

void IngameCardBoxDialog::ActiveHandTut(bool shown) {
    SetShown(_handTut, shown);
}

// The button handlers log and then delegate, so the public actions can also be called from code
// without recording a click.
void IngameCardBoxDialog::OnBuyBackButton() {
    LogClick("card_store");
    OnClickBuyBack();
}

void IngameCardBoxDialog::OnMiniGameButton() {
    LogClick("minigame");
    OnClickSelectMiniGame();
}

void IngameCardBoxDialog::OnFillAllButton() {
    LogClick("fill_all");
    FillAllCard();
}

void IngameCardBoxDialog::OnHomeButton() {
    LogClick("back_home");
    // Hide turns the home model off, so home is shown after it.
    Hide(nullptr);
    CardLinks::ShowHome(true);
}

void IngameCardBoxDialog::OnClickBuyBack() {
    // Must come before SetBackHome(false), or Hide would skip its closing event.
    Hide(nullptr);
    CardLinks::PlayOneShot("ui_click", 1, 1);
    CardLinks::SetBackHome(false);
    Brask::DialogManager::Show<CardStoreDialog>(false);
    CardLinks::ShowGold();
}

void IngameCardBoxDialog::OnClickSelectMiniGame() {
    Hide(nullptr);
    CardLinks::PlayOneShot("ui_click", 1, 1);
    CardManager::Instance()->DestroydCardForParrent();
    // Read before the mini-games open, so that opening them cannot affect whether this counts as
    // the first round.
    const int played = PlayedMiniGames();
    CardLinks::ShowMiniGames();
    if (played <= 0) CardLinks::GotoFirstMiniGame();
}

void IngameCardBoxDialog::FillAllCard() {
    // The shelf the cards fly to hangs under the home model, so the model has to be visible before
    // the filing starts.
    CardLinks::ShowHomeModel(true);
    CardManager* manager = CardManager::Instance();
    SetShown(manager->blurBg, false);
    SetShown(manager->blackBgMesh, false);
    manager->IsOpeningCardPremium = false;
    CardLinks::TweenCameraToMain();
    SetShown(_btnFillAllCard, false);
    // A copy: a filing may end the pack and start the next one, which replaces the list.
    std::vector<Ref<PromoCard>> cards = manager->listCardPromoOpenByPack;
    for (const auto& card : cards)
        if (card) card->FillToShelf();
}
