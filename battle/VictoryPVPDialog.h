#pragma once

#include "battle/BattleResultDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleEmitter.h"

// The screen after a won battle: the reward is gold by score band and gems, the gold doubled
// by a rewarded ad or at once with ad removal, the claim with its interstitial.
class VictoryPVPDialog : public BattleResultDialog {
public:
    static constexpr const char* kRewardedPlacement = "scene_victory_pvp_reward_asd";
    static constexpr const char* kInterstitialPlacement = "scene_victory_pvp";

    VictoryPVPDialog() : BattleResultDialog(true) {}

    platform::Ref<platform::Button> _btnX2Reward;
    platform::Ref<platform::Text> _txtGem;
    platform::Ref<platform::Text> _txtX2Gold;
    bool _isGetReward = false;
    platform::Ref<platform::UiParticleEmitter> VFXGem;
    platform::Ref<platform::GameObject> obj_Logo;

    void Update() override;

    void ActiveButton(bool active) override;
    void OnClickClaimReward() override;
    void OnClickX2Reward();
    // Pays the gold and gems (once per showing) and flies them to the counters.
    void GetReward();

    void Wire() override;

protected:
    void ResetBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void OnShown() override;
    void OnFinish() override;
    int GemsPaid() const override;
    void StopStreams() override;
    void PlayStreams() override;

private:
    void Double(const char* reason);
};

// The dialog, hidden, under the dialog root.
VictoryPVPDialog* BuildVictoryPVPDialog(platform::Transform& dialogRoot);
