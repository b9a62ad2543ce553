#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/ECardRarity.h"
#include "data/ItemPackShopData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"

class ShopItemPackUI;

// One pack tile of the card store: its picture, number and price (or the rewarded-ad offer
// when its row is open and the gold does not reach), and the buy paths: free for the row's
// special pack, a rewarded ad (granted at once once ads were removed), or gold paid with the
// counter's coin stream, after which the pack is recorded, spawned and opened.
//
// The tile's first child holds two faces: child 0 for sale, child 1 bought.
class ItemPackShopUI : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> iconCoin;  // the coin stream flies to it
    platform::Ref<platform::Text> numStarText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> numOrder;           // may be absent
    platform::Ref<platform::GameObject> animBuyPack;  // hint hand
    platform::Ref<platform::Button> buyButton;
    bool isSpecial = false;
    std::optional<ItemPackShopData> isBought;  // the recorded purchase, or none
    // 0: the ad face; 1: the price face.
    std::array<platform::Ref<platform::GameObject>, 2> buyStatus;
    ItemPackShopData itemPackShop;
    int price = 0;
    platform::Ref<ShopItemPackUI> _shopItemPackUI;
    bool isShowWithAds = false;
    bool IsBought = false;
    int index = 0;
    platform::Ref<platform::ParticleSystem> VfxGlass;     // may be absent
    platform::Ref<platform::ParticleSystem> VfxFillCoin;  // may be absent
    platform::Ref<platform::ParticleSystem> VfxSpecial;   // may be absent
    int currentPrice = 0;

    // The pack's level number: the pack index of its drawing.
    int LevelUnLock() const { return _levelUnlock; }
    void SetLevelUnLock(int value) { _levelUnlock = value; }

    void Awake() override;
    void OnEnable() override;

    void SetData(int index, const ItemPackShopData& entry, bool isSpecial, ShopItemPackUI* grid);
    void CheckStatusButton();
    void UpdateStatusUI(bool isUpdate);
    void ShowIconAds();
    void ShowIconPrice();
    // "common_001_coll01": rarity, pack number and collection; "" without a catalogue entry.
    std::string GetPackId() const;
    void OnBuyButtonClick();
    void FillGold(platform::Vector3 target, Action onEnd);
    // One landing coin: the price label counts down by a tenth of the price.
    void Fill();
    // The completion of a gold, ad or no-ads purchase.
    void OnClickPackNormal(bool paidWithGold = false);
    void OnClickPackSpecial();
    bool UpdateStatusIsSpecial(ECardRarity rarity);
    void ActiveVFXSpecial(bool value);
    void OnPlayVfXGlass();
    void ActiveHandTut(bool shown);

private:
    void RefreshBought();

    int _levelUnlock = 0;
};
