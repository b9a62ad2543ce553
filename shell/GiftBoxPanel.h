#pragma once

#include <array>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BoxItem.h"

// The gift popup: three closed boxes; the player picks one, which opens to a random tier
// (60 % tier 0, 30 % tier 1, 10 % tier 2) and the two others then open to the two remaining
// tiers. Closing pays the picked box; claim-all pays all three after a rewarded ad (at once
// when ads were removed). After the pick the timer counts down the wait for the next gift;
// when it runs out the popup closes itself and pays the picked box.
class GiftBoxPanel : public Brask::Dialog {
public:
    static constexpr const char* kClaimAllPlacement = "gift_box_claim_all";

    platform::Ref<platform::Text> m_TimeTxt;
    platform::Ref<platform::Button> m_CloseBtn;
    platform::Ref<platform::Button> m_BgBtn;
    platform::Ref<platform::Button> m_ClaimAllBtn;
    platform::Ref<platform::GameObject> m_ChooseGiftTxt;
    std::array<platform::Ref<BoxItem>, 3> boxItems;
    int idChosen = 0;
    int typeRand = 0;
    bool isUpdateTime = false;  // a box was picked in this showing; the timer runs
    float currTime = 0;

    // Attaches close (close and background buttons), the boxes' picks and claim-all.
    void Awake() override;
    void Show(Action onShow) override;
    void Update() override;

    // The timer label; at zero the popup hides itself (paying a picked box).
    void UpdateTime(float seconds);
    void ClickShow(int id);
    void ClosePopup();
    void ClaimAll();
    void ClaimReward();

    // The tier of a draw r from 1 to 10: 0 for r <= 6, 1 for 7 to 9, 2 for 10.
    static int TierOfDraw(int r);
    // The two ids and the two tiers not taken, in rising order.
    static std::array<int, 2> Others(int taken);
    // The other boxes' ids and their tiers in opening order, for a coin b (0 or 1).
    int otherId(int i) const { return otherIds_[static_cast<size_t>(i)]; }
    int otherTier(int i) const { return otherTiers_[static_cast<size_t>(i)]; }

private:
    platform::Routine Reveal();
    platform::Routine CloseRoutine();
    platform::Routine ClaimRewardRoutine();
    platform::Routine ScaleOut();
    void SetButtonsInteractable(bool value);
    // The gift button and the home preview model, as the close button leaves them.
    void RestoreHome();

    std::array<int, 2> otherIds_{1, 2};
    std::array<int, 2> otherTiers_{1, 2};
    int showing_ = 0;
    bool inShow_ = false;  // the showing's own first time check
};

// The gift popup as authored, hidden under the dialog root: "Background" (closes),
// the prompt, "Box0" to "Box2", the timer, "Close" and "ClaimAll".
GiftBoxPanel* BuildGiftBoxPanel(platform::Transform& dialogRoot);
