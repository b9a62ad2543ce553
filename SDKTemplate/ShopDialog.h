#pragma once

#include "SDKTemplate/IAPGroupManager.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "services/EventBus.h"
#include "services/IAPPackConfig.h"
#include "services/OnClaimIapRewardSuccess.h"

// The shop of store products and gem-priced packs: the listed groups of the layout with their
// pack rows, owned one-time products hidden. A claim of the reward pop-up while it is open
// lists it again; the close button goes back to the home screen.
class ShopDialog : public Brask::Dialog, public IEventBusListener<OnClaimIapRewardSuccess> {
public:
    static constexpr int kListingDelayMs = 100;

    platform::Ref<platform::Button> closeBtn;
    platform::Ref<IAPPackConfigVariable> dataConfig;
    platform::Ref<IAPGroupManager> groupManager;

    // Binds the close button.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lists the groups 100 ms from now; each call runs on its own.
    void ShowData();
    void OnEventRaised(const OnClaimIapRewardSuccess& notification) override;
    // The listing itself: the rows, the owned VIP or description group hidden, the banner
    // hidden with no-ads, the list's height following the visible rows.
    void List();
    // "shop_screen_click" back, then the home screen.
    void OnClose();
};

// The dialog, hidden, under the dialog root, with its group, pack and reward row templates.
ShopDialog* BuildShopDialog(platform::Transform& dialogRoot);

// The shop's second dialog type: no behaviour of its own, and nothing opens it.
class SpecialDealDialog : public Brask::Dialog {};
