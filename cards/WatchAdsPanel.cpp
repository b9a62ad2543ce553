/*
 * Runs the panel that trades watched ads for a card. SetInfo stores the card and the cell that
 * opened the panel, and later steps work from these stored values. The ad button leads through
 * GetFreeAds to ActionGetCard, directly or from the reward callback, and that method saves the new
 * count and either refreshes the cell or hands out the card.
 */
#include "cards/WatchAdsPanel.h"

#include "cards/ShowCardDialog.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/world/SpriteTextures.h"
#include "services/GameGlobalManager.h"

using platform::PlayerPrefs;

namespace {

std::string Progress(int n, int required) {
    return std::to_string(n) + "/" + std::to_string(required);
}

}  // namespace

int WatchAdsPanel::GetCountWatchAdsUnlock(const std::string& id) {
    // A card with no saved count reads as 0.
    return PlayerPrefs::GetInt(kCountKey + id, 0);
}

void WatchAdsPanel::SetCountWatchAdsUnlock(const std::string& id, int value) {
    PlayerPrefs::SetInt(kCountKey + id, value);
}

int WatchAdsPanel::GetRequire(int rarity) {
    switch (rarity) {
        case 0:
        case 1:
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

void WatchAdsPanel::Awake() {
    if (_btnClose) _btnClose->onClick.AddListener(this, &WatchAdsPanel::Hide);
    if (_btnGetAds) _btnGetAds->onClick.AddListener(this, &WatchAdsPanel::GetFreeAds);
}

void WatchAdsPanel::Hide() {
    gameObject().SetActive(false);
}

void WatchAdsPanel::SetInfo(const CardDataSO& cardData, EmptyCard& emptyTf) {
    _emptyTf = &emptyTf;
    _cardData = cardData;
    if (nameText) nameText->SetText(cardData.NameCard);
    if (_itemCardInforUI) {
        // The mask stays null when the rarity lies outside listMask or its entry is empty.
        platform::Texture* mask = nullptr;
        if (cardData.Rarity >= 0 && cardData.Rarity < static_cast<int>(listMask.size()))
            if (platform::Sprite* s = listMask[static_cast<size_t>(cardData.Rarity)].get())
                mask = platform::SpriteTexture(*s);
        _itemCardInforUI->ViewWatchAds(cardData, mask);
    }
    gameObject().SetActive(true);
    // Kept for ActionGetCard, which compares the new count with it after an ad.
    _requireAds = GetRequire(cardData.Rarity);
    if (statusAdsTxt)
        statusAdsTxt->SetText(Progress(GetCountWatchAdsUnlock(cardData.ID), _requireAds));
}

void WatchAdsPanel::GetFreeAds() {
    if (GameGlobalManager::isNoAds()) {
        ActionGetCard();
        return;
    }
    // The callback can run after the panel is gone, so it holds a Ref and tests it before use.
    platform::Ref<WatchAdsPanel> self = this;
    GameGlobalManager::ShowRewardAdsProxy(
        kPlacement,
        [self] {
            if (self) self->ActionGetCard();
        },
        nullptr, nullptr);
}

void WatchAdsPanel::ActionGetCard() {
    platform::StoreTransaction unlock;  // the count with the card it unlocks
    int n = GetCountWatchAdsUnlock(_cardData.ID) + 1;
    SetCountWatchAdsUnlock(_cardData.ID, n);
    if (statusAdsTxt) statusAdsTxt->SetText(Progress(n, _requireAds));
    // For a card of rarity 3, which needs 2 ads, the first ad gives n = 1, shows "1/2", redraws
    // the cell and stops here. The second gives n = 2 and goes on to the unlock.
    if (n != _requireAds) {
        if (_emptyTf) _emptyTf->Init(_cardData, false);
        return;
    }
    if (ShowCardDialog* album = Brask::DialogManager::Get<ShowCardDialog>())
        if (_emptyTf) album->GenCard(_cardData, _emptyTf->transform());
    // The unlock is recorded even when no album dialog or cell is there to show the card.
    if (CardDataManager* cards = DataManager::Instance()->cardData.get())
        cards->AddCardUnlock(_cardData);
    Hide();
}
