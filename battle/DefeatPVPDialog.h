#pragma once

#include "battle/BattleResultDialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/TweenPlayer.h"

// The screen after a lost battle: the reward is the gold of the score band, paid at the claim
// after an interstitial request.
class DefeatPVPDialog : public BattleResultDialog {
public:
    static constexpr const char* kInterstitialPlacement = "scene_claim_defeat_pvp";

    DefeatPVPDialog() : BattleResultDialog(false) {}

    platform::Ref<platform::TweenPlayer> tw_Logo;

    void OnClickClaimReward() override;

protected:
    void ResetBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
};

DefeatPVPDialog* BuildDefeatPVPDialog(platform::Transform& dialogRoot);
