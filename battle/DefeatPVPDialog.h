#pragma once

#include <optional>

#include "battle/RewardCalculator.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/UiParticleEmitter.h"

// The screen after a lost battle: the fighters, a staged reveal, the gold of the score band paid
// at the claim after an interstitial request, and the way home when the coins have flown.
class DefeatPVPDialog : public Brask::Dialog {
public:
    static constexpr const char* kInterstitialPlacement = "scene_claim_defeat_pvp";

    platform::Ref<platform::Button> _btnClaimReward;
    platform::Ref<platform::Text> _txtGold;
    std::optional<RewardsBattle> _rewards;
    platform::Ref<platform::UiParticleEmitter> VFXGold;
    platform::Ref<platform::TweenPlayer> tw_Name;
    platform::Ref<platform::TweenPlayer> tw_Logo;
    platform::Ref<platform::TweenPlayer> tw_Reward;
    platform::Ref<platform::TweenPlayer> tw_Button;
    platform::Ref<platform::Text> txtPlayerName;
    platform::Ref<platform::Text> txtEnemyName;
    platform::Ref<platform::Text> txtPlayerPower;
    platform::Ref<platform::Text> txtEnemyPower;
    platform::Ref<platform::Image> avatarPlayer;
    platform::Ref<platform::Image> avatarEnemy;

    void Show(Action onShow) override;

    void ResetAnim();
    void PlayAnim();
    void SetupData();
    void ActiveButton(bool active);
    void OnClickClaimReward();
    void OnFillReward();
    void FinishReward();
    void OnAction(float delay, Action action);

    void Wire();

private:
    int showing_ = 0;
    bool paid_ = false;
    bool finished_ = false;
};

DefeatPVPDialog* BuildDefeatPVPDialog(platform::Transform& dialogRoot);
