#pragma once

#include <vector>

#include "SDKTemplate/RewardItemUI.h"
#include "framework/engine/ui/BaseBox.h"
#include "framework/engine/ui/UIElement.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ItemRewardData.h"
#include "services/PopupInfoReward.h"

// The reward pop-up of a purchase. While enabled it opens whenever the shared reward pop-up
// value changes, with one row per reward; the claim grants every reward (gems, no-ads with the
// VIP pack or the description product, card packs), forgets the kept rewards in the same
// write as the gems and the packs, tells the shop and closes. At its first frame it opens the
// rewards that an earlier run kept but did not pay.
class PanelReward : public WispEngine::UI::BaseBox<RewardItemUI, const ItemRewardData*> {
public:
    platform::Ref<WispEngine::UI::UIElement> uiElement;
    platform::Ref<platform::Text> txtTitle;
    platform::Ref<platform::Text> txtMessage;
    platform::Ref<platform::Text> txtOkButton;
    platform::Ref<platform::Text> txtCancelButton;
    platform::Ref<platform::Button> btnOk;
    platform::Ref<platform::Button> btnCancel;

    // Binds the claim to btnOk.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnPopupInfoChanged();
    // Pays the opened set once; later calls before the next opening do nothing.
    void ClaimReward();
    // Announces the claim and closes the panel.
    void UpdateView();

    const std::vector<ItemRewardData>& Rewards() const { return rewards_; }

private:
    void Open(const PopupInfoReward& info);

    std::vector<ItemRewardData> rewards_;
    int listener_ = -1;
    bool claimed_ = false;
};

// The pop-up, its panel closed, over the dialogs of `parent`.
PanelReward* BuildPanelReward(platform::Transform& parent);
