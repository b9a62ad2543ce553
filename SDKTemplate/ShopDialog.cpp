/*
 * Opening the shop, or claiming a reward while it is open, schedules a listing a moment later. The
 * listing fills the group rows from the layout configuration, hides what is already owned and then
 * has the list measured again. The event subscription lasts from OnEnable to OnDisable, so a
 * closed shop does not react to claims.
 */
#include "SDKTemplate/ShopDialog.h"

#include "SDKTemplate/QORAdsManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/storage/TypedSave.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"
#include "services/GameGlobalManager.h"
#include "services/GlobalVariables.h"
#include "shell/HomeHooks.h"

namespace {

platform::Task ListLater(platform::Ref<ShopDialog> shop) {
    co_await platform::Delay{ShopDialog::kListingDelayMs};
    // The dialog can be destroyed during the delay; the listing is then dropped.
    if (ShopDialog* s = shop.get()) s->List();
}

}  // namespace

void ShopDialog::Awake() {
    if (platform::Button* button = closeBtn.get())
        button->onClick.AddListener([self = platform::Ref<ShopDialog>(this)] {
            if (self) self->OnClose();
        });
}

void ShopDialog::OnEnable() {
    ShowData();
    EventBus<OnClaimIapRewardSuccess>::Subscribe(*this);
}

void ShopDialog::OnDisable() {
    EventBus<OnClaimIapRewardSuccess>::Unsubscribe(*this);
}

void ShopDialog::ShowData() {
    platform::Engine::Current().RunTask(ListLater(this));
}

void ShopDialog::OnEventRaised(const OnClaimIapRewardSuccess& notification) {
    if (notification.isClaimSuccess) ShowData();
}

void ShopDialog::List() {
    IAPGroupManager* groups = groupManager.get();
    if (!groups) return;
    // Without a configuration the rows stay as they are, and the steps below still run on them.
    if (IAPPackConfigVariable* config = dataConfig.get(); config && config->Value())
        groups->SetData(*config->Value());
    auto& rows = groups->Items();
    auto deactivate = [&rows](size_t index) {
        // The layout may list fewer groups than the fixed indexes below expect, so an index past
        // the end is ignored.
        if (index < rows.size() && rows[index]) rows[index]->gameObject().SetActive(false);
    };
    // At most one group is hidden: the VIP flag hides row 1, and the other flag, tested only
    // without it, hides row 0.
    if (platform::TypedSave::GetBool("boughtVipPack", false))
        deactivate(1);
    else if (platform::TypedSave::GetBool("boughtDescription", false))
        deactivate(0);
    ::GlobalVariables* shared = ::GlobalVariables::Instance();
    if (shared && shared->boughtNoAds && shared->boughtNoAds->Value())
        if (QORAdsManager* ads = QORAdsManager::InstanceRaw()) ads->HideBanner();
    platform::GameObject& list = groups->gameObject();
    if (auto* rect = platform::AsRect(list)) platform::LayoutPass::Rebuild(*rect);
    // This comes after the rows are hidden; switching the fitter off and on makes it fit the
    // height to those that remain.
    if (auto* fitter = list.GetComponent<platform::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

void ShopDialog::OnClose() {
    GameGlobalManager::LogEventProxy("shop_screen_click", {"ui_name", "back"});
    Hide(nullptr);
    if (HomeHooks::Current().showHome) HomeHooks::Current().showHome(false);
}
