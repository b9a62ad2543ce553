/*
 * Handles unlocking a missing card by ads: ShowWatchAdsDetail checks the daily cap and opens the
 * panel or shows a toast, and GenCard later swaps in the tile and raises the count. The switches
 * must group the rarities alike, or a cap would be checked against a count that is never raised.
 */
#include "cards/ShowCardDialog.h"
#include "cards/ItemCardInfor.h"
#include "framework/kit/dialog/DialogManager.h"
#include "shell/AudioManager.h"

// The counts hold finished unlocks, so > 2 means that three are used up. Rarity 5 falls to the
// default and has no cap.
bool ShowCardDialog::CheckLimitCard(int rarity) {
    switch (rarity) {
        case 0:
        case 1:
        case 2:
            return CountUnlockCommon() > 2;
        case 3:
            return CountUnlockEpic() > 1;
        case 4:
            return CountUnlockLegend() > 0;
        default:
            return false;
    }
}

// The numbers in these texts repeat the limits of CheckLimitCard and have to change with them.
std::string ShowCardDialog::LimitMessage(int rarity) {
    switch (rarity) {
        case 0:
        case 1:
        case 2:
            return "Common cards, Rare card and Unique cards openings via ads have been limited : "
                   "3 cards / day!";
        case 3:
            return "Epic cards openings via ads have been limited : 2 cards / day!";
        case 4:
            return "Legend cards openings via ads have been limited : 1 cards / day!";
        default:
            return "";
    }
}

void ShowCardDialog::ShowWatchAdsDetail(const CardDataSO& cardDataSO, EmptyCard& emptyTf) {
    if (!CheckLimitCard(cardDataSO.Rarity)) {
        if (watchAdsPanel) watchAdsPanel->SetInfo(cardDataSO, emptyTf);
        return;
    }
    Brask::DialogManager::ShowNotification(LimitMessage(cardDataSO.Rarity), 1, -300, 0);
}

void ShowCardDialog::GenCard(const CardDataSO& cardDataSO, platform::Transform& emptyTf) {
    // The empty card's parent is the cell, which supplies the tile from the template.
    platform::Transform* parent = emptyTf.parent();
    ItemCardInfor* cell = parent ? parent->GetComponent<ItemCardInfor>() : nullptr;
    if (cell && ItemCardInforUI) {
        if (::ItemCardInforUI* tile = cell->GetItemCard(*ItemCardInforUI)) {
            // Keeps the name FillData gave, such as "Rare 07", so the position is still found by
            // it.
            tile->gameObject().SetName(emptyTf.gameObject().name());
            tile->SetInfo(cardDataSO, false);
            if (fxUnlock) {
                fxUnlock->transform().SetPosition(tile->transform().position());
                fxUnlock->Play();
            }
        }
    }
    // Sound and count do not depend on the tile: they follow even when the cell or template is
    // missing.
    AudioManager::Instance()->PlayOneShot("pack_buy", 1, 1);
    switch (cardDataSO.Rarity) {
        case 0:
        case 1:
        case 2:
            SetCountUnlockCommon(CountUnlockCommon() + 1);
            break;
        case 3:
            SetCountUnlockEpic(CountUnlockEpic() + 1);
            break;
        case 4:
            SetCountUnlockLegend(CountUnlockLegend() + 1);
            break;
        default:
            break;
    }
}
