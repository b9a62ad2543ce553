/*
 * Lowers and raises a hit-point count, notifying listeners before the label and bar are refreshed.
 */
#include "ui/kit/Health.h"

#include <algorithm>
#include <string>

#include "ui/Tweener.h"

namespace Brask {

void Health::UpdateDisplays() {
    if (display) display->SetText(std::to_string(cur) + "/" + std::to_string(max));
    if (bar) Tweener::ScaleToBounceOut(bar.get(), {Ratio(), 1, 1}, 0.2f, 0);
}

void Health::ApplyDamage(int amount) {
    // With cur at 3, damage of 5 stops at 0; `changed`, onDamage and onDeath then follow in that
    // order.
    cur = std::max(0, cur - amount);
    if (changed) changed(Get());
    onDamage.Invoke();
    if (cur <= 0) onDeath.Invoke();
    UpdateDisplays();
}

void Health::Heal(int amount) {
    cur = std::min(cur + amount, max);
    if (changed) changed(HealthValue(cur, max));
    UpdateDisplays();
}

}  // namespace Brask
