/*
 * Fills the cell of a missing card with its ad count and passes taps on to the album dialog. Init
 * stores the card that the tap handler later sends, so it has to run before the first tap. The tap
 * listener is added on enabling and removed on disabling, which keeps repeated showings from
 * stacking it.
 */
#include "cards/EmptyCard.h"

#include <string>

#include "cards/ShowCardDialog.h"
#include "cards/WatchAdsPanel.h"
#include "data/ECardRarity.h"
#include "framework/kit/dialog/DialogManager.h"

void EmptyCard::Init(const CardDataSO& cardData, bool isCollNotUnlock) {
    _cardData = cardData;
    int n = WatchAdsPanel::GetCountWatchAdsUnlock(cardData.ID);
    if (statusTxt)
        statusTxt->SetText(n == 0 ? std::string("+")
                                  : std::to_string(n) + "/" +
                                        std::to_string(WatchAdsPanel::GetRequire(cardData.Rarity)));
    const bool locked =
        isCollNotUnlock || cardData.Rarity == static_cast<int>(ECardRarity::Ultimate);
    // Comes after the count was written, so a locked cell ends up blank whatever its count is.
    if (locked && statusTxt) statusTxt->SetText("");
    // Set in both directions, so a cell that is filled again for another card can regain its tap.
    if (clickBtn) clickBtn->SetEnabled(!locked);
}

void EmptyCard::ShowWatchAdsPannel() {
    // Without an album dialog the tap does nothing. The cell passes itself along with the card,
    // which tells the album where the request came from.
    if (ShowCardDialog* album = Brask::DialogManager::Get<ShowCardDialog>())
        album->ShowWatchAdsDetail(_cardData, *this);
}

void EmptyCard::OnEnable() {
    if (clickBtn) clickBtn->onClick.AddListener(this, &EmptyCard::ShowWatchAdsPannel);
}

void EmptyCard::OnDisable() {
    if (clickBtn) clickBtn->onClick.RemoveListener(this, &EmptyCard::ShowWatchAdsPannel);
}
