#pragma once

#include <string>

#include "SDKTemplate/IAPItemRewardDisplay.h"
#include "framework/engine/ui/BaseItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/IAPPackConfig.h"

// One pack row of the shop: its rewards, its price and its buy button. Rows of one-time store
// products the player owns stay hidden.
class IAPItemUI : public WispEngine::UI::BaseItem<IAPPack*> {
public:
    platform::Ref<IAPItemRewardDisplay> items;
    platform::Ref<platform::Text> txtPrice;
    // The currency's icon by a price paid in the game's own currency; hidden for store products.
    platform::Ref<platform::Image> iconPrice;
    platform::Ref<platform::Button> btnPrice;
    // The scene's label of the pack name.
    platform::Ref<platform::Text> txtName;

    static constexpr const char* kNotEnoughGem = "Not Enough Gem!";

    // Binds the buy button.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Also names the row after the pack (without spaces), so the front end can tap
    // "<name>/Buy".
    void setData(IAPPack* data) override;

    // A store product is asked of the store; a gem pack is paid and its rewards shown at once.
    void OnBuyPack();
    // The analytics name of a purchase: the store product, or e.g. "gem100_rare1" for a pack
    // priced in an item; empty when neither.
    static std::string PurchaseName(const IAPPack& pack);
    // The save-store flag of an owned one-time store product; none for other products.
    static const char* OwnedFlag(const std::string& idIap);
};
