/*
 * Fills one reward row from its data and starts the delayed effect; a reward without an icon hides
 * the content and returns early, so neither the appear element nor the effect runs for it.
 */
#include "SDKTemplate/RewardItemUI.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace {

platform::Task PlayLater(platform::Ref<platform::TweenPlayer> effect) {
    co_await platform::Delay{RewardItemUI::kEffectDelayMs};
    // The effect can be destroyed during the wait, so the reference is resolved only afterwards.
    if (platform::TweenPlayer* player = effect.get()) {
        player->ResetAndStop();
        player->Play();
    }
}

}  // namespace

void RewardItemUI::setData(const ItemRewardData* data) {
    BaseItem::setData(data);
    if (!data) return;
    if (!data->iconReward) {
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    // An amount of 3 gives "x3"; zero or a negative amount leaves the label blank.
    if (platform::Text* value = txtValue.get())
        value->SetText(data->amount > 0 ? "x" + std::to_string(data->amount) : std::string());
    if (platform::Image* icon = iconReward.get()) icon->SetSprite(data->iconReward.get());
    if (WispEngine::UI::UIElement* appear = uiElementAppear.get()) appear->show();
    ShowEffect();
}

void RewardItemUI::ShowEffect() {
    if (tweenEffect) platform::Engine::Current().RunTask(PlayLater(tweenEffect));
}

void RewardItemUI::OnDisable() {
    if (platform::Text* value = txtValue.get()) value->SetText("");
}
