/*
 * Runs one store tile from its display to the opened pack. SetData copies the catalogue entry into
 * the tile and picks its ad or price face, and OnBuyButtonClick then takes the free, ad or gold
 * path. A path that succeeds ends in OnClickPackSpecial or OnClickPackNormal, which record the
 * pack, draw its cards and open the box screen. The gold path is split in time: the payment and a
 * pending mark are stored at the tap, the pack only when the coin stream ends. The tap relies on
 * price, itemPackShop and isShowWithAds, so SetData has to come first.
 */
#include "cards/ItemPackShopUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardStoreDialog.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/PackPurchase.h"
#include "cards/ShopItemPackUI.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
#include "shell/ShellServices.h"

using platform::Ref;

namespace {

constexpr const char* kAdPlacement = "scene_store_unlock_pack_ads";

// A rarity without an entry in the table gives null instead of reading past its end, and SetData
// hands that null on as the sprite.
platform::Sprite* SpriteIn(const std::vector<Ref<platform::Sprite>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

// Counts as 0 while the player data or its resources are absent, so a pack with a price is then
// out of reach.
int Gold() {
    DataManager* data = CardLinks::Data();
    return data && data->resData ? data->resData->Gold() : 0;
}

// The number of the furthest open row, compared with a pack's rarity number; without the card
// service it is 0, which leaves only row 0 open.
int OpenRow() {
    CardDataManager* cards = CardLinks::Cards();
    return cards ? cards->SaveCurrentPackCardUnlock() : 0;
}

void Show(const Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void LogBuy(const char* event, const std::string& packId, const std::string& type) {
    GameGlobalManager::LogEventProxy(
        event, {TrackingData::PackIdParamName, packId, TrackingData::TypeParamName, type});
}

// Carries the same pack ID and type as the buy event logged at the tap, so a failure can be
// matched with its attempt.
void LogFailed(const std::string& packId, const std::string& type, const char* reason) {
    GameGlobalManager::LogEventProxy(
        TrackingData::CardStoreBuyPackFailedEventName,
        {TrackingData::PackIdParamName, packId, TrackingData::TypeParamName, type,
         TrackingData::ReasonParamName, reason});
}

// Goes up by one for each pack, however many cards the pack draws.
void CountBought() {
    if (DataManager* data = CardLinks::Data())
        data->SetCountCardBought(data->CountCardBought() + 1);
}

// An ad that could not be shown may leave the player with no way to buy: the store then
// offers its close button.
void RefreshStoreClose() {
    if (auto* store = Brask::DialogManager::Get<CardStoreDialog>()) store->RefreshCloseButton();
}

}  // namespace

void ItemPackShopUI::Awake() {
    if (buyButton) buyButton->onClick.AddListener(this, &ItemPackShopUI::OnBuyButtonClick);
}

// The gold or the open row may have changed while the tile was disabled, so the face is chosen
// again.
void ItemPackShopUI::OnEnable() {
    CheckStatusButton();
}

// The special argument only selects the artwork here. The buy path and the ad check read the
// isSpecial field, which this method leaves as it is.
void ItemPackShopUI::SetData(int tileIndex, const ItemPackShopData& entry, bool special,
                             ShopItemPackUI* grid) {
    CardDataManager* cards = CardLinks::Cards();
    const int rarity = static_cast<int>(entry.rarityCard);
    isBought = cards ? cards->GetCardBoughtItemShop(entry.rarityCard, entry.ID) : std::nullopt;
    IsBought = isBought.has_value();
    index = tileIndex;
    itemPackShop = entry;
    _shopItemPackUI = grid;
    isShowWithAds = false;
    // Tile 3 of rarity 2 gets level number 3 + 10 * 2 = 23. The numbers of two rows stay apart
    // only while a row has at most ten tiles, counted from 0.
    SetLevelUnLock(tileIndex + 10 * rarity);

    if (icon && cards) {
        icon->SetSprite(special ? SpriteIn(cards->iconItemPackSpecial, rarity)
                                : SpriteIn(cards->iconItemPack, rarity));
        icon->SetColor(platform::Color::white());
    }
    if (special && cards && transform().childCount() > 0)
        if (auto* background =
                transform().GetChild(0)->gameObject().GetComponent<platform::Image>())
            background->SetSprite(SpriteIn(cards->bgItemPackSpecial, rarity));
    // Has to be set before CheckStatusButton, which weighs the player's gold against it.
    price = CardDataManager::GetPrice(entry.rarityCard);
    if (numOrder) {
        char digits[16];
        // Pads to two digits: ID 7 reads "07", while 12 and 123 stay as they are.
        std::snprintf(digits, sizeof digits, "%02d", entry.ID);
        numOrder->SetText(digits);
    }
    CheckStatusButton();
    // False sets the faces only. A tile bound to a pack bought earlier must not be reported to the
    // grid as a new purchase.
    UpdateStatusUI(false);
}

// The ad offer needs both an open row and too little gold. With open row 2, a rarity 1 pack at 500
// shows the ad face at 499 gold and the price face at 500. A rarity 3 pack shows its price even at
// 0 gold, because its row is still closed.
void ItemPackShopUI::CheckStatusButton() {
    if (isSpecial) return;
    if (OpenRow() >= static_cast<int>(itemPackShop.rarityCard) && Gold() < price)
        ShowIconAds();
    else
        ShowIconPrice();
}

// The flag and the face change together, since OnBuyButtonClick follows the flag: a tap has to do
// what the visible face offers.
void ItemPackShopUI::ShowIconAds() {
    isShowWithAds = true;
    Show(buyStatus[0], true);
    Show(buyStatus[1], false);
}

void ItemPackShopUI::ShowIconPrice() {
    isShowWithAds = false;
    Show(buyStatus[0], false);
    Show(buyStatus[1], true);
    // Writes the full price, which also undoes a label that Fill has counted down.
    if (priceText) priceText->SetText(std::to_string(price));
}

void ItemPackShopUI::RefreshBought() {
    CardDataManager* cards = CardLinks::Cards();
    isBought = cards ? cards->GetCardBoughtItemShop(itemPackShop.rarityCard, itemPackShop.ID)
                     : std::nullopt;
    IsBought = isBought.has_value();
}

// Asks the card service again instead of reading IsBought, because the purchase methods call this
// before RefreshBought has updated that field.
void ItemPackShopUI::UpdateStatusUI(bool isUpdate) {
    CardDataManager* cards = CardLinks::Cards();
    const bool bought =
        cards && cards->GetCardBoughtItemShop(itemPackShop.rarityCard, itemPackShop.ID);
    if (buyButton) buyButton->gameObject().SetActive(!bought);
    if (transform().childCount() > 0) {
        platform::Transform* faces = transform().GetChild(0);
        if (faces->childCount() > 0) faces->GetChild(0)->gameObject().SetActive(!bought);
        if (faces->childCount() > 1) faces->GetChild(1)->gameObject().SetActive(bought);
    }
    // Only a fresh purchase reaches the grid. The row's number is updated first, then the grid is
    // asked whether the row's special pack is now open.
    if (bought && isUpdate && _shopItemPackUI) {
        _shopItemPackUI->UpdateNumberCardBought(itemPackShop.rarityCard);
        UpdateStatusIsSpecial(itemPackShop.rarityCard);
    }
}

std::string ItemPackShopUI::GetPackId() const {
    DataManager* data = CardLinks::Data();
    char text[64];
    // The selected theme counts from 0 and the collection from 1: ID 12 under theme 0 ends in
    // "_012_coll01". Without player data the collection also reads 01.
    std::snprintf(text, sizeof text, "%s_%03d_coll%02d", ToString(itemPackShop.rarityCard).c_str(),
                  itemPackShop.ID, (data ? data->ThemeSelected() : 0) + 1);
    std::string id = text;
    // The characters go through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

void ItemPackShopUI::OnBuyButtonClick() {
    if (auto* store = Brask::DialogManager::Get<CardStoreDialog>()) store->isClickBuyedPack = true;
    const std::string packId = GetPackId();
    // Settled once at the tap and copied into the ad callbacks, so the later success or failure is
    // logged under the same type even if the tile's face changes meanwhile. A special pack is
    // "free" whatever the ad flag says.
    std::string type = isSpecial                      ? "free"
                       : !isShowWithAds               ? "gold"
                       : ShellServices::BoughtNoAds() ? "no_ads"
                                                      : "ads";
    LogBuy(TrackingData::CardStoreBuyPackEventName, packId, type);

    // Each success is logged with the record of its pack, after its commit.
    if (isSpecial) {
        platform::StoreTransaction record;
        LogBuy(TrackingData::CardStoreBuyPackSuccessEventName, packId, type);
        OnClickPackSpecial();
        return;
    }
    // The ad and the coin stream can outlast the tile, so their callbacks hold this reference and
    // test it before using the tile.
    Ref<ItemPackShopUI> self = this;
    if (isShowWithAds) {
        if (type == "no_ads") {
            platform::StoreTransaction record;
            LogBuy(TrackingData::CardStoreBuyPackSuccessEventName, packId, type);
            OnClickPackNormal();
            return;
        }
        // The pack is granted in the first callback alone. The other two log their reason and
        // refresh the store's close button, and no gold moves on this path.
        GameGlobalManager::ShowRewardAdsProxy(
            kAdPlacement,
            [self, packId, type] {
                platform::StoreTransaction record;
                LogBuy(TrackingData::CardStoreBuyPackSuccessEventName, packId, type);
                if (self) self->OnClickPackNormal();
            },
            [packId, type] {
                platform::Debug::Log("Ads no ready");
                LogFailed(packId, type, "no_ads_ready");
                RefreshStoreClose();
            },
            [packId, type] {
                platform::Debug::Log("Ads failed");
                LogFailed(packId, type, "ads_failed");
                RefreshStoreClose();
            });
        return;
    }
    // A pack paid in an earlier run and not yet recorded (the start waits for analytics to
    // record it) is recorded first; its mark must not be replaced by this one.
    if (PackPurchase::HasMark()) {
        // Whatever this returns, the tap ends here: no gold is taken for the tile that was tapped,
        // and buying it needs another tap.
        PackPurchase::CompleteInterrupted();
        return;
    }
    // Read once, before any payment, so the same figure serves the price check and the mark's
    // goldBefore. Gold equal to the price is enough.
    const int gold = Gold();
    if (gold < price) {
        LogFailed(packId, type, "not_enough_gold");
        return;
    }
    PendingPackPurchase pending;
    pending.rarityCard = static_cast<int>(itemPackShop.rarityCard);
    pending.ID = itemPackShop.ID;
    pending.price = price;
    pending.levelUnlock = LevelUnLock();
    pending.goldBefore = gold;
    pending.packId = packId;
    // Tells CompleteInterrupted to skip its balance check, because this mark cannot exist without
    // its payment.
    pending.paid = true;
    // The mark and the payment are stored together: after a stop either both are there (the
    // next start completes the purchase) or neither.
    platform::PlayerPrefs::Transaction payment;
    LogBuy(TrackingData::CardStoreBuyPackSuccessEventName, packId, type);
    PackPurchase::Remember(pending);
    // A tile without a coin icon still gets its stream, aimed at the tile itself.
    platform::Vector3 target = iconCoin ? iconCoin->transform().position() : transform().position();
    // Takes the gold before it returns, while the payment transaction is still open. The callback
    // runs at the end of the stream, and its true makes OnClickPackNormal clear the mark and log
    // the spending.
    FillGold(target, [self] {
        if (self) self->OnClickPackNormal(true);
    });
}

void ItemPackShopUI::FillGold(platform::Vector3 target, Action onEnd) {
    Ref<ItemPackShopUI> self = this;
    CardLinks::FillCoin(
        target,
        [self] {
            if (self) self->Fill();
        },
        std::move(onEnd));
    if (auto* store = Brask::DialogManager::Get<CardStoreDialog>()) store->ActiveObjBlock(true);
    // Fill counts down on this copy, so price keeps the full amount for the payment, the log and
    // the next label.
    currentPrice = price;
    CardLinks::ShowGold();
    // The whole price leaves the balance at once; the coins and the falling label only act it out.
    CardLinks::AddGold(-price);
}

void ItemPackShopUI::Fill() {
    if (VfxFillCoin) VfxFillCoin->Play();
    // A price of 250 drops by 25 a coin. Rounding can overshoot: 99 drops by 10, so a tenth coin
    // would reach -1, and the label stops at 0.
    currentPrice -= static_cast<int>(std::nearbyint(static_cast<float>(price) / 10.0f));
    if (priceText) priceText->SetText(std::to_string(std::max(0, currentPrice)));
}

void ItemPackShopUI::OnClickPackNormal(bool paidWithGold) {
    {
        // The pack, its count, its drawn cards and the end of the pending mark are stored
        // together; the spending is logged once they are.
        platform::PlayerPrefs::Transaction record;
        if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
            screen->SetPackId(GetPackId());
        // Comes before UpdateStatusUI, which asks the card service whether this pack is bought and
        // would otherwise keep the for-sale face.
        if (CardDataManager* cards = CardLinks::Cards()) cards->AddCardBoughtItemShop(itemPackShop);
        UpdateStatusUI(true);
        RefreshBought();
        CountBought();
        if (paidWithGold) PackPurchase::Forget();
        CardLinks::PlayOneShot("pack_buy", 1, 1);
        CardManager::Instance()->SpawnPackCard(itemPackShop.rarityCard, CardLinks::PackSpawnPoint(),
                                               false, LevelUnLock());
    }
    if (paidWithGold) PackPurchase::LogGoldSpent(price);
    // Comes after the transaction's scope has closed, so the screen opens on a pack that is
    // already recorded.
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
}

// Keeps the order of OnClickPackNormal where it matters: the pack is recorded before the faces are
// refreshed. No gold was paid, so there is no mark to clear and no spending to log.
void ItemPackShopUI::OnClickPackSpecial() {
    {
        platform::PlayerPrefs::Transaction record;
        if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
            screen->SetPackId(GetPackId());
        CountBought();
        CardLinks::PlayOneShot("pack_buy", 1, 1);
        if (CardDataManager* cards = CardLinks::Cards()) cards->AddCardBoughtItemShop(itemPackShop);
        UpdateStatusUI(true);
        RefreshBought();
        if (VfxSpecial) VfxSpecial->gameObject().SetActive(false);
        CardManager::Instance()->SpawnPackCard(itemPackShop.rarityCard, CardLinks::PackSpawnPoint(),
                                               true, LevelUnLock());
    }
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
}

// The result tells whether the row's special pack is open, not whether this call opened it. A tile
// without a grid answers false.
bool ItemPackShopUI::UpdateStatusIsSpecial(ECardRarity rarity) {
    if (!_shopItemPackUI) return false;
    const bool open = _shopItemPackUI->IsOpenPackSpecial(rarity);
    if (open) _shopItemPackUI->SetUnlockPackSpecial(rarity);
    return open;
}

void ItemPackShopUI::ActiveVFXSpecial(bool value) {
    if (isSpecial && VfxSpecial) VfxSpecial->gameObject().SetActive(value != IsBought);
}

void ItemPackShopUI::OnPlayVfXGlass() {
    if (VfxGlass) VfxGlass->Play();
}

void ItemPackShopUI::ActiveHandTut(bool shown) {
    Show(animBuyPack, shown);
}
