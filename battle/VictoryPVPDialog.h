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

// The screen after a won battle: the fighters, a staged reveal, the reward (gold by score band
// and gems), doubling the gold by a rewarded ad or at once with ad removal, the claim with its
// interstitial, and the way home when the reward particles have flown. A showing pays at most
// once and finishes once.
class VictoryPVPDialog : public Brask::Dialog {
public:
    static constexpr const char* kRewardedPlacement = "scene_victory_pvp_reward_asd";
    static constexpr const char* kInterstitialPlacement = "scene_victory_pvp";

    platform::Ref<platform::Button> _btnX2Reward;
    platform::Ref<platform::Button> _btnClaimReward;
    platform::Ref<platform::Text> _txtGold;
    platform::Ref<platform::Text> _txtGem;
    platform::Ref<platform::Text> _txtX2Gold;
    std::optional<RewardsBattle> _rewards;
    bool _isGetReward = false;
    platform::Ref<platform::UiParticleEmitter> VFXGold;
    platform::Ref<platform::UiParticleEmitter> VFXGem;
    platform::Ref<platform::TweenPlayer> tw_Name;
    platform::Ref<platform::TweenPlayer> tw_Reward;
    platform::Ref<platform::TweenPlayer> tw_Button;
    platform::Ref<platform::GameObject> obj_Logo;
    platform::Ref<platform::Text> txtPlayerName;
    platform::Ref<platform::Text> txtEnemyName;
    platform::Ref<platform::Text> txtPlayerPower;
    platform::Ref<platform::Text> txtEnemyPower;
    platform::Ref<platform::Image> avatarPlayer;
    platform::Ref<platform::Image> avatarEnemy;

    void Show(Action onShow) override;
    void Update() override;

    void ResetAnim();
    void PlayAnim();
    void SetupData();
    void ActiveButton(bool active);
    void OnClickClaimReward();
    void OnClickX2Reward();
    // Pays the gold and gems (once per showing) and flies them to the counters.
    void GetReward();
    // A reward particle arrived.
    void OnFillReward();
    // The particles have flown: home, the battle destroyed, the main music (once per showing).
    void FinishReward();
    void OnAction(float delay, Action action);

    // Binds the buttons and the gold emitter's events to this screen.
    void Wire();

private:
    void Double(const char* reason);
    int showing_ = 0;
    bool paid_ = false;
    bool finished_ = false;
};

// The dialog, hidden, under the dialog root.
VictoryPVPDialog* BuildVictoryPVPDialog(platform::Transform& dialogRoot);
