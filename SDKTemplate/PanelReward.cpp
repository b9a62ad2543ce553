/*
 * Shows a set of rewards and pays it out when the player confirms. A set arrives through the
 * shared pop-up value or, at Start, from the kept rewards; Open copies it into rewards_ and rearms
 * the claim. ClaimReward then grants everything in one store transaction, logs the gems and ends
 * in UpdateView. The rows point into rewards_, so that vector must change only together with the
 * data source.
 */
#include "SDKTemplate/PanelReward.h"

#include <algorithm>
#include <string>

#include "cards/CardManager.h"
#include "data/ECardRarity.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/TypedSave.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/GlobalVariables.h"
#include "services/OnClaimIapRewardSuccess.h"
#include "services/PendingIapRewards.h"
#include "shell/GemUI.h"

namespace {

// Null while the shared variables or the pop-up value are missing; callers then skip their work.
PopupRewardsGameVariable* PopupValue() {
    GlobalVariables* shared = GlobalVariables::Instance();
    return shared ? shared->eventPopupRewardVariable.get() : nullptr;
}

// Sets the shared variable and the global flag. The save-store entries are written by ClaimReward,
// inside its transaction.
void TurnNoAdsOn() {
    if (GlobalVariables* shared = GlobalVariables::Instance(); shared && shared->boughtNoAds)
        shared->boughtNoAds->SetValue(true);
    GameGlobalManager::SetIsNoAds(true);
}

// Decides only the logged reason: gems claimed beside one of these count as "iap", gems without
// one as "unknown".
bool IsEntitlement(RewardItemType type) {
    return type == RewardItemType::NoAds || type == RewardItemType::VipPack ||
           type == RewardItemType::Description;
}

bool IsCardPack(RewardItemType type) {
    return static_cast<int>(type) >= static_cast<int>(RewardItemType::Common) &&
           static_cast<int>(type) <= static_cast<int>(RewardItemType::Ultimate);
}

// Relies on the card-pack types standing in the same order as the rarities: Common gives rarity
// value 0, the type after it 1. Reordering either enum changes which pack is opened.
ECardRarity PackRarity(RewardItemType type) {
    return static_cast<ECardRarity>(static_cast<int>(type) -
                                    static_cast<int>(RewardItemType::Common));
}

}  // namespace

void PanelReward::Awake() {
    BaseBox::Awake();
    if (platform::Button* ok = btnOk.get())
        ok->onClick.AddListener([self = platform::Ref<PanelReward>(this)] {
            if (self) self->ClaimReward();
        });
}

void PanelReward::OnEnable() {
    // The id check keeps a second enable from adding a second listener, which would open each set
    // twice.
    if (PopupRewardsGameVariable* value = PopupValue(); value && listener_ < 0)
        listener_ =
            value->AddListener([self = platform::Ref<PanelReward>(this)](const PopupInfoReward&) {
                if (self) self->OnPopupInfoChanged();
            });
}

void PanelReward::OnDisable() {
    if (PopupRewardsGameVariable* value = PopupValue(); value && listener_ >= 0)
        value->RemoveListener(listener_);
    listener_ = -1;
}

void PanelReward::Start() {
    // Opened directly instead of through the shared value, so other listeners of that value are
    // not told. Title and texts keep the defaults of PopupInfoReward.
    std::vector<ItemRewardData> pending = PendingIapRewards::Load();
    if (pending.empty()) return;
    PopupInfoReward info;
    info.listRewards = std::move(pending);
    Open(info);
}

void PanelReward::OnPopupInfoChanged() {
    if (PopupRewardsGameVariable* value = PopupValue()) Open(value->Value());
}

void PanelReward::Open(const PopupInfoReward& info) {
    if (txtTitle) txtTitle->SetText(info.title);
    if (txtMessage) txtMessage->SetText(info.message);
    if (btnOk) btnOk->gameObject().SetActive(true);
    if (btnCancel) btnCancel->gameObject().SetActive(true);
    if (txtOkButton) txtOkButton->SetText(info.okText);
    if (txtCancelButton) txtCancelButton->SetText(info.cancelText);
    // Copied before the rows are built, because the rows hold pointers to these elements and not
    // to those of info.
    rewards_ = info.listRewards;
    claimed_ = false;
    std::vector<const ItemRewardData*> rows;
    for (const ItemRewardData& r : rewards_) rows.push_back(&r);
    SetDataSource(std::move(rows));
    if (uiElement) uiElement->show();
}

void PanelReward::ClaimReward() {
    // One claim per opened set: a second call (a close animation still running, a double tap)
    // pays nothing.
    if (claimed_) return;
    // Set before anything is paid, so a claim triggered while the rewards are being granted
    // returns at once.
    claimed_ = true;
    // The loop walks a copy, so it does not depend on rewards_, which Open replaces.
    const std::vector<ItemRewardData> rewards = rewards_;
    const bool bought = std::any_of(rewards.begin(), rewards.end(), [](const ItemRewardData& r) {
        return IsEntitlement(r.rewardType);
    });
    std::vector<int> gemsAdded;
    bool packsClaimed = false;
    {
        // The gems, the entitlement flags, the first pack's cards with its duplicates' gems,
        // the packs still owed and forgetting the kept rewards are one commit; the gem events
        // follow it, so a stop before it logs none.
        platform::StoreTransaction write;
        for (const ItemRewardData& r : rewards) {
            if (r.rewardType == RewardItemType::Currency) {
                GemUI* counter = Brask::DialogManager::Show<GemUI>(false);
                if (counter) counter->AddGem(r.amount, 0);
                gemsAdded.push_back(r.amount);
            } else if (r.rewardType == RewardItemType::NoAds) {
                TurnNoAdsOn();
                platform::TypedSave::Set("boughtNoAds", true);
            } else if (r.rewardType == RewardItemType::VipPack) {
                TurnNoAdsOn();
                platform::TypedSave::Set("boughtVipPack", true);
                // Read after TurnNoAdsOn, so the stored value reflects the flag just set.
                platform::TypedSave::Set("boughtNoAds", GameGlobalManager::isNoAds());
            } else if (r.rewardType == RewardItemType::Description) {
                TurnNoAdsOn();
                platform::TypedSave::Set("boughtDescription", true);
                platform::TypedSave::Set("boughtNoAds", GameGlobalManager::isNoAds());
            } else if (IsCardPack(r.rewardType) && !packsClaimed) {
                // Every card-pack reward of the claim at the first one: its first pack opens
                // now and the others' packs follow it in order.
                packsClaimed = true;
                // For Common, gems, Ultimate the list is Common then Ultimate, handed over in a
                // single call. When the loop reaches Ultimate, packsClaimed skips it, so no pack
                // is granted twice.
                std::vector<ECardRarity> rarities;
                for (const ItemRewardData& pack : rewards)
                    if (IsCardPack(pack.rewardType))
                        rarities.push_back(PackRarity(pack.rewardType));
                CardManager::Instance()->ClaimRewardPacks(rarities);
            }
        }
        // Cleared within the same transaction as the payment, so the next Start cannot offer these
        // rewards again once they are saved.
        PendingIapRewards::Clear();
    }
    // One event per gem reward, not a sum: 100 and 50 gems give two events.
    for (int amount : gemsAdded)
        GameGlobalManager::LogEventProxy(
            "resource_change", {"currency_type", "gem", "change_type", "increase", "value",
                                std::to_string(amount), "reason", bought ? "iap" : "unknown"});
    UpdateView();
}

void PanelReward::UpdateView() {
    EventBus<OnClaimIapRewardSuccess>::Publish({true});
    if (uiElement) uiElement->close();
}
