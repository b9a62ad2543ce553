/*
 * Drives the pack store screen from opening to closing. Show resets the click flag and the start
 * time that Hide later logs, fills the tile grid and decides whether the close button appears.
 * That decision rests partly on CanGetPackWithoutAd, which compares the player's gold and bought
 * packs with the tiles of the open rows. OnClose hides the store first and then shows the screen
 * the player returns to.
 */
#include "cards/CardStoreDialog.h"

#include <algorithm>

#include "cards/CardLinks.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "services/GameGlobalManager.h"
#include "shell/ShellServices.h"

void CardStoreDialog::Awake() {
    if (_btnClose) _btnClose->onClick.AddListener(this, &CardStoreDialog::OnClose);
}

void CardStoreDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ActiveObjBlock(false);
    isClickBuyedPack = false;
    timeStartShowCardStore = platform::Clock::Now();
    GameGlobalManager::LogEventProxy(TrackingData::CardStoreScreenShowEventName);
    CardLinks::ShowGold();
    CardLinks::ShowGem();
    if (_shopItemPackUI) _shopItemPackUI->Show();
    DataManager* data = CardLinks::Data();
    // Theme 0 gives COLLECTION 01 and theme 2 gives COLLECTION 03; without data the title falls
    // back to 01.
    if (_txtTitle)
        _txtTitle->SetText("COLLECTION 0" + std::to_string((data ? data->ThemeSelected() : 0) + 1));
    RefreshCloseButton();
    for (const auto& slot : _listNativeAds)
        if (slot) slot->SetSiblingIndex(platform::Random::Range(1, 4));
}

void CardStoreDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    // A clock set back while the store was open would give a negative duration, so the logged
    // value is held at 0; 12.9 s is logged as 12.
    const double seconds = (platform::Clock::Now() - timeStartShowCardStore).TotalSeconds();
    GameGlobalManager::LogEventProxy(
        TrackingData::CardStoreScreenHideEventName,
        {TrackingData::TimeDurationParamName, std::max(0, static_cast<int>(seconds)),
         TrackingData::IsClickBuyPackParamName, isClickBuyedPack});
}

void CardStoreDialog::RefreshCloseButton() {
    if (!_btnClose) return;
    DataManager* data = CardLinks::Data();
    const bool offered =
        !CardLinks::IsTutorialInProgress() && data && data->CountPlayMiniGame() > 1;
    // A player who can get no pack at all is never kept in the store.
    const bool stuck = !CanGetPackWithoutAd() &&
                       !(ShellServices::BoughtNoAds() || GameGlobalManager::IsRewardAdsReady());
    _btnClose->gameObject().SetActive(offered || stuck);
}

bool CardStoreDialog::CanGetPackWithoutAd() {
    CardDataManager* cards = CardLinks::Cards();
    DataManager* data = CardLinks::Data();
    // Missing data counts as no pack to be had, which can only make the close button more likely
    // to show.
    if (!cards || !data || !data->resData) return false;
    const int gold = data->resData->Gold();
    const std::vector<ItemPackShopData> bought = cards->GetListCardBoughtItemShop();
    // The unlocked row itself is included, and the last rarity is the limit: a value of 2 checks
    // rows 0, 1 and 2.
    const int openRows = std::min(cards->SaveCurrentPackCardUnlock(), kCardRarityCount - 1);
    for (int r = 0; r <= openRows; ++r) {
        const auto rarity = static_cast<ECardRarity>(r);
        // Nine bought packs free the special tile; with 8 the test boughtInRow > 8 still fails.
        const auto boughtInRow = std::count_if(
            bought.begin(), bought.end(), [&](const auto& p) { return p.rarityCard == rarity; });
        for (const ItemPackShopData& tile : CardDataManager::GetItemPackShopList(rarity)) {
            const bool had = std::any_of(bought.begin(), bought.end(), [&](const auto& p) {
                return p.rarityCard == rarity && p.ID == tile.ID;
            });
            if (had) continue;
            // The special tile is free once the row's other packs are bought.
            if (tile.isSpecial ? boughtInRow > 8 : gold >= tile.price) return true;
        }
    }
    return false;
}

void CardStoreDialog::ActiveObjBlock(bool shown) {
    if (_objBlock) _objBlock->SetActive(shown);
}

void CardStoreDialog::OnClose() {
    Hide(nullptr);
    if (CardLinks::IsBackHome()) {
        CardLinks::ShowHome(false);
        return;
    }
    if (auto* screen = Brask::DialogManager::Show<IngameCardBoxDialog>(false))
        screen->ShowCardBox();
    CardLinks::ShowHomeModel(true);
}
