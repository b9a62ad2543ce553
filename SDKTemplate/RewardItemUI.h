#pragma once

#include "framework/engine/ui/BaseItem.h"
#include "framework/engine/ui/UIElement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "services/ItemRewardData.h"

// One reward row of the reward pop-up: its icon and "x<amount>", shown with an appear effect;
// a reward without an icon shows nothing.
class RewardItemUI : public WispEngine::UI::BaseItem<const ItemRewardData*> {
public:
    static constexpr int kEffectDelayMs = 100;

    platform::Ref<WispEngine::UI::UIElement> uiElementAppear;
    platform::Ref<platform::TweenPlayer> tweenEffect;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::Text> txtValue;
    platform::Ref<platform::Image> iconReward;

    void setData(const ItemRewardData* data) override;
    // 100 ms later, the effect played again from its start.
    void ShowEffect();
    void OnDisable() override;
};
