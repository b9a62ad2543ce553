#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"

// One of the gift popup's three boxes. Opening it draws gold or gems (even chance) and an
// amount of its tier; claiming it pays through the HUD counter and flies the icons there.
class BoxItem : public platform::Behaviour {
public:
    static constexpr const char* kOpenState = "Openbox";

    platform::Ref<platform::Button> clickBtn;
    platform::Ref<platform::Animator> anim;
    // 0 the gold icon, 1 the gem icon; each icon's parent carries a UI particle emitter.
    std::array<platform::Ref<platform::GameObject>, 2> icons;
    platform::Ref<platform::Text> numTxt;
    int numReward = 0;
    bool isGold = false;
    bool canOpen = true;

    // Active again, closed, ready to open.
    void Init();
    // Nothing once opened. The sparkle plays on the picked box (isMyOpen) only.
    void Open(int type, bool isMyOpen);
    // Hides the box and pays it, once per opening; an unopened box pays nothing. A box paid
    // already (Pay) only shows its reward arriving.
    void Claim();
    // Stores the reward of an opened box at once, with no counter, once per opening.
    void Pay();

    bool claimed() const { return claimed_; }

    // The amount of a tier (0 to 2) drawn from the engine's generator: gold 2-4, 5-9, 10-15;
    // gems 2-4, 5-7, 8-10 (both ends included). False for any other tier.
    static bool DrawAmount(int type, bool gold, int& amount);

private:
    void SetEmitter(int icon, bool enabled);

    bool claimed_ = false;
    bool paid_ = false;
};
