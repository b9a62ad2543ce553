#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleEmitter.h"

// The loss screen of a mini-game round: a consolation amount and a claim button that may show
// an interstitial, credits the gold once per showing and starts a coin stream, whose end puts
// the camera back and leads to the card store (fewer than five rounds started) or home.
class FaildMinigameDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnClaimReward;
    platform::Ref<platform::Text> _txtGold;
    platform::Ref<platform::UiParticleEmitter> VfxCoin;
    int rewardAmount = 0;

    void Awake() override;
    void Show(Action onShow) override;
    // starAmount is not used.
    void InitReward(int rewardValue, int starAmount);
    void OnClickClaimReward();
    void SetInteractButton(bool value);
    void PlaySfxCoin();
    void OnFinishVfx();

private:
    bool paid_ = false;
    bool left_ = false;
};

// The loss screen, hidden, under the dialog root.
FaildMinigameDialog* BuildFaildMinigameDialog(platform::Transform& dialogRoot);
