/*
 * Shows one shop pack as a row and handles its purchase. setData fills the texts and icons, and
 * the price button leads to OnBuyPack. There a store product is handed to the store manager, while
 * a pack priced in game currency is checked against the gem balance and settled on the spot. The
 * row keeps a pointer to the pack, so the pack must outlive it.
 */
#include "SDKTemplate/IAPItemUI.h"

#include <algorithm>
#include <cctype>

#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/QORIAPManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/TypedSave.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/OnBuyPackSuccess.h"
#include "shell/GemUI.h"

void IAPItemUI::Awake() {
    // The listener holds a Ref and tests it, so a click after the row is gone does nothing.
    if (platform::Button* button = btnPrice.get())
        button->onClick.AddListener([self = platform::Ref<IAPItemUI>(this)] {
            if (self) self->OnBuyPack();
        });
}

void IAPItemUI::Start() {
    BaseItem::Start();
}

void IAPItemUI::OnEnable() {
    // A row whose pack is marked hidden switches itself off again whenever something enables it.
    if (_data && _data->hidePack) {
        gameObject().SetActive(false);
        executeFirst();
    }
}

// Gives the save key that records ownership, or null for a product whose ownership is not tracked
// here.
const char* IAPItemUI::OwnedFlag(const std::string& idIap) {
    if (idIap == QORIAPManager::RemoveAdsId) return "boughtNoAds";
    if (idIap == QORIAPManager::VipPackId) return "boughtVipPack";
    if (idIap == QORIAPManager::DescriptionId) return "boughtDescription";
    return nullptr;
}

void IAPItemUI::setData(IAPPack* data) {
    BaseItem::setData(data);
    if (!data) return;
    if (IAPItemRewardDisplay* display = items.get()) display->SetData(data->reward);
    if (platform::Text* name = txtName.get()) name->SetText(data->namePack);
    std::string objectName = data->namePack;
    // The game object is named after the pack without spaces, so "Gem Pack 1" becomes "GemPack1".
    // A name with nothing left keeps the old object name.
    std::erase(objectName, ' ');
    if (!objectName.empty()) gameObject().SetName(objectName);
    const IAPPackRequirement& req = data->iapPackRequirement;
    if (platform::Text* price = txtPrice.get()) {
        if (req.iapProduct) {
            IAPConfig* catalogue = IAPConfig::Instance();
            price->SetText(catalogue ? catalogue->GetTextCost(req.idIap) : std::string());
        } else {
            price->SetText(std::to_string(req.priceAmount));
        }
    }
    if (platform::Image* icon = iconPrice.get()) {
        // Store products have no currency item, so their icon object is switched off, and it is
        // switched back on if the row is later given a pack with one.
        const auto* currency = req.iapProduct ? nullptr : req.itemUse.get();
        icon->gameObject().SetActive(currency != nullptr);
        if (currency) icon->SetSprite(currency->Icon());
    }
    if (!req.iapProduct) return;
    if (const char* flag = OwnedFlag(req.idIap)) {
        data->hidePack = platform::TypedSave::GetBool(flag, false);
        if (gameObject().activeInHierarchy()) executeFirst();
        gameObject().SetActive(false);
    }
}

// Builds the name used in purchase events. Store products use their identifier; others join the
// price and the first reward in lower case, so item "Gem" at 100 for 500 of "Coin" gives
// "gem100_coin500". Without a currency item or rewards the name is empty.
std::string IAPItemUI::PurchaseName(const IAPPack& pack) {
    const IAPPackRequirement& req = pack.iapPackRequirement;
    if (req.iapProduct) return req.idIap;
    if (!req.itemUse || pack.reward.empty()) return {};
    const IAPPackReward& first = pack.reward.front();
    std::string name = req.itemUse->ID + std::to_string(req.priceAmount) + "_" +
                       (first.rewardItem ? first.rewardItem->ID : std::string()) +
                       std::to_string(first.rewardValue);
    // The character is taken as unsigned because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void IAPItemUI::OnBuyPack() {
    IAPPack* pack = _data;
    if (!pack) return;
    const IAPPackRequirement& req = pack->iapPackRequirement;
    const std::string name = PurchaseName(*pack);
    if (!name.empty())
        GameGlobalManager::LogEventProxy("purchase_item_click", {"purchase_item_id", name});
    if (req.iapProduct) {
        if (req.idIap.empty()) return;
        // This only asks for the purchase; its result is not known here, so no success or failure
        // event is logged on this path.
        if (QORIAPManager* store = QORIAPManager::Instance()) store->RequestPurchase(req.idIap);
        return;
    }
    if (!req.itemUse) return;
    DataManager* data = DataManager::Instance();
    // Missing player data counts as zero gems, so any positive price is refused.
    const int gems = data && data->resData ? data->resData->Gem() : 0;
    // A balance equal to the price is enough: 100 gems buy a pack that costs 100.
    if (gems < req.priceAmount) {
        GameGlobalManager::LogEventProxy("purchase_item_failed",
                                         {"purchase_item_id", name, "reason", "not_enough_gem"});
        Brask::DialogManager::ShowNotification(kNotEnoughGem, 2, -100, 150);
        return;
    }
    {
        // The kept rewards and the payment are stored together.
        platform::PlayerPrefs::Transaction write;
        // This method grants nothing itself; the pack is announced and the event's subscribers act
        // on it.
        EventBus<OnBuyPackSuccess>::Publish({*pack});
        if (GemUI* counter = Brask::DialogManager::Get<GemUI>())
            counter->AddGem(-req.priceAmount, 0);
    }
    // Logged after the block has closed, so the events follow the end of the transaction.
    GameGlobalManager::LogEventProxy("purchase_item_success", {"purchase_item_id", name});
    GameGlobalManager::LogEventProxy(
        "resource_change", {"currency_type", "gem", "change_type", "decrease", "value",
                            std::to_string(req.priceAmount), "reason", "buy_pack_in_shop"});
}
