#pragma once

#include <vector>

#include "cards/ShopItemPackUI.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The card store: the screen where the player buys card packs with gold, or by a rewarded ad
// when short of gold. It hosts the grid of pack tiles and logs the screen's show and hide.
// Its close button returns to where the card flow was entered (the home screen or the
// pack-opening screen); it is offered once the first-run tutorial is over and two mini-game
// rounds were started, or when the player could buy nothing there.
class CardStoreDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Text> _txtTitle;
    platform::Ref<ShopItemPackUI> _shopItemPackUI;
    platform::Ref<platform::Button> _btnClose;
    std::vector<platform::Ref<platform::Transform>> _listNativeAds;
    platform::Ref<platform::GameObject> _objBlock;  // blocks taps while the coins fly
    platform::DateTime timeStartShowCardStore;
    bool isClickBuyedPack = false;

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;
    void ActiveObjBlock(bool shown);
    // Shows the close button once the first-run tutorial is over and two mini-game rounds were
    // started, and also whenever the player can afford no pack and no rewarded ad is ready.
    void RefreshCloseButton();
    // Some pack of an open row can be had now without an ad: a normal pack the gold pays for,
    // or the free special pack of a row whose other nine are bought.
    static bool CanGetPackWithoutAd();
    ShopItemPackUI* GetShopItemPackUI() const { return _shopItemPackUI.get(); }

private:
    void OnClose();
};

// An empty dialog kept for the scene; nothing opens it.
class BuypackCardDialog : public Brask::Dialog {};

// The store as authored, hidden, under the dialog root.
CardStoreDialog* BuildCardStoreDialog(platform::Transform& dialogRoot);
