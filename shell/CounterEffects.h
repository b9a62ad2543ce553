#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// The parts of a currency add that the gold and gem counters share.
namespace CounterEffects {

// "+n" for a gain, the plain number otherwise ("-15", "0").
std::string AmountText(int amount);

// The floating add text: a copy of `floatingTemplate` under `parent`, active, at the
// template's world position, its first label showing AmountText(amount). It scales to 1 in
// 0.5 s (out-back) while its rotation shakes for 0.5 s, and is destroyed 1 s later. Returns
// the copy (null without a template).
platform::GameObject* PopAmount(platform::GameObject* floatingTemplate, platform::Transform* parent,
                                int amount);

// Stores the balance c + n through `set`, then 0 when the stored balance is below 0 (a
// second write; a balance of exactly 0 is written once). Returns c.
template <class Get, class Set>
int StoreAdd(Get get, Set set, int amount) {
    const int current = get();
    set(current + amount);
    if (get() < 0) set(0);
    return current;
}

}  // namespace CounterEffects
