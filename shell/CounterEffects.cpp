/*
 * Formats and animates the floating text that appears when a currency amount changes.
 */
#include "shell/CounterEffects.h"

#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace CounterEffects {

std::string AmountText(int amount) {
    // A negative number brings its own minus sign, so only a gain needs a prefix.
    return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

platform::GameObject* PopAmount(platform::GameObject* floatingTemplate, platform::Transform* parent,
                                int amount) {
    using namespace platform;
    if (!floatingTemplate) return nullptr;
    GameObject* copy = Instantiate(*floatingTemplate, parent);
    copy->SetActive(true);
    // Set in world space after parenting, so the copy appears over the template wherever the
    // parent is.
    copy->transform().SetPosition(floatingTemplate->transform().position());
    if (auto* label = copy->GetComponentInChildren<Text>()) label->SetText(AmountText(amount));
    tweens::Scale(copy->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
    ShakeOptions shake;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.fadeOut = true;
    tweens::ShakeRotation(copy->transform(), 0.5f, 10.0f, shake);
    // Outlasts both 0.5 s tweens, which leaves the text at rest for about half a second.
    Destroy(copy, 1.0f);
    return copy;
}

}  // namespace CounterEffects
