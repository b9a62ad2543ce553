#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/kit/dialog/Dialog.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/UiParticleEmitter.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SkeletalAnimation2D.h"

// The victory screen of a mini-game round: the victory banner, the round's stars, the gold with
// a button that doubles it (a rewarded ad, or at once when ads are removed) and a claim button
// (which may show an interstitial). The credit is stored at once and starts a coin stream whose
// end leads home, or to the card store while fewer than five rounds have been started.
//
// One showing pays once: a claim, a doubled claim and a late rewarded callback together credit
// at most one amount, and the screen is left once.
class RewardMiniGameDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnReward;
    platform::Ref<platform::Button> _btnClaim;
    int rewardMultiplier = 2;
    platform::Ref<platform::Text> txtRewardAds;
    platform::Ref<platform::Text> txtRewardAmount;
    platform::Ref<platform::ParticleSystem> VFXWin;
    std::vector<platform::Ref<platform::Image>> starActive;
    platform::Ref<platform::TweenPlayer> animReward;
    platform::Ref<platform::SkeletalAnimation2D> skelWin;
    platform::Ref<platform::SkeletalAnimation2D> skelStar;
    platform::Ref<platform::AudioClip> sfxWin, sfxStarActive, sfxRewardActive;
    int rewardAmount = 0;
    bool _isGetReward = false;
    platform::Ref<platform::UiParticleEmitter> VFXCoin;

    void Awake() override;
    // The opening sequence: the reward panel after 2 s, the claim button after 5 s.
    void Show(Action onShow) override;
    // The amount, its doubled form, and the star sequence for starAmount stars.
    void InitReward(int rewardValue, int starAmount);
    void InitStar(int starAmount);
    void OnRewardButtonClick();
    void OnClaimButtonClick();
    // Credits `reward` with the analytics reason `location`, once per showing.
    void GetCoin(int reward, const std::string& location);
    void SetInteractButton(bool value);
    void PlaySfxCoin();
    // The end of the coin stream: leaves the screen (once per showing).
    void OnFinishVfx();
    platform::Routine IE_DelayAction(float delay, std::function<void()> cb);

private:
    platform::Routine SetupShow();
    platform::Routine StarSequence(int starAmount);
    void DoubleReward(const std::string& location);

    platform::Coroutine setup_;
    platform::Coroutine stars_;
    bool paid_ = false;
    bool left_ = false;
};

// The victory screen, hidden, under the dialog root.
RewardMiniGameDialog* BuildRewardMiniGameDialog(platform::Transform& dialogRoot);
