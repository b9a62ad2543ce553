#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/Event.h"
#include "platform/ui/Text.h"

namespace Brask {

struct HealthValue {
    int current = 0;
    int max = 0;
    float ratio = 0;
    HealthValue() = default;
    HealthValue(int current, int max)
        : current(current),
          max(max),
          ratio(static_cast<float>(current) / static_cast<float>(max)) {}
};

// A hit-point counter with a label, a bar and change, damage and death notifications. max
// must be above 0.
struct Health {
    int cur = 10;
    int max = 10;
    platform::Ref<platform::Text> display;
    platform::Ref<platform::Transform> bar;
    platform::Event<> onDeath;
    platform::Event<> onDamage;
    std::function<void(HealthValue)> changed;

    int Current() const { return cur; }
    int Max() const { return max; }
    float Ratio() const { return static_cast<float>(cur) / static_cast<float>(max); }

    void Init() { UpdateDisplays(); }
    // "{cur}/{max}" on the label; the bar tweened to the ratio.
    void UpdateDisplays();
    // Down to 0 at most; onDamage every time, onDeath whenever it is then at 0.
    template <class T>
    void TakeDamage(int amount, platform::GameObject* /*source*/) {
        ApplyDamage(amount);
    }
    void Heal(int amount);
    HealthValue Get() const { return {cur, max}; }

private:
    void ApplyDamage(int amount);
};

}  // namespace Brask
