#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The shelf screen: the buttons laid over the 3D collection shelf (home, card store, album).
// Showing it shows the home model with the shelf and the gift-box button; hiding it hides both.
class ShelfsDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> homeButton;
    platform::Ref<platform::Button> buyPackWithGoldButton;
    platform::Ref<platform::Button> buyPackWithAdsButton;
    platform::Ref<platform::Button> buyOpenlistCardCollection;

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    void OnClickHome();
    void OnClickBuyPackWithGold();
    void OnClickBuyPackWithAds();
    void ShowCardCollection();
};

// The shelf screen, hidden, under the dialog root, with the shelf's collection buttons
// "NextCollection" and "PrevCollection" (see BuildCollectionShelf).
ShelfsDialog* BuildShelfsDialog(platform::Transform& dialogRoot);
// Its buttons that switch the shelf's collection (FillCardCtrl::nextBtn and prevBtn).
platform::Button* ShelfCollectionButton(ShelfsDialog& screen, bool next);
