/*
 * Keeps a tappable blocker over a store row until that row is open, and answers a tap with a
 * toast.
 */
#include "cards/PackCardUI.h"

#include "cards/CardLinks.h"
#include "data/CardDataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"

bool PackCardUI::RowClosed() const {
    CardDataManager* cards = CardLinks::Cards();
    int open = cards
                   ? cards->SaveCurrentPackCardUnlock()
                   : platform::PlayerPrefs::GetInt(CardDataManager::kSaveCurrentPackCardUnlockKey);
    // With open row 1, rarity 2 is closed while rarities 0 and 1 are not.
    return open < static_cast<int>(_rarityPack);
}

void PackCardUI::OnEnable() {
    if (!_blockImageTutorial) return;
    if (auto* button = _blockImageTutorial->GetComponent<platform::Button>()) {
        // Removed first, so enabling the object repeatedly still leaves one listener and one toast
        // for a tap.
        button->onClick.RemoveListener(this, &PackCardUI::OnClickBlock);
        button->onClick.AddListener(this, &PackCardUI::OnClickBlock);
    }
    _blockImageTutorial->SetActive(RowClosed());
}

void PackCardUI::OnClickBlock() {
    if (RowClosed()) Brask::DialogManager::ShowNotification(kClosedRowMessage, 2, -100, 125);
}
