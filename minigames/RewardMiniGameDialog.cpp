/*
 * Plays the victory sequence, pays the gold once and then leaves for the home screen or the card
 * store. Show starts the timed reveal, while InitReward fills in the amounts and starts the star
 * sequence. Both buttons lead to GetCoin, the reward button by way of an ad unless no-ads was
 * bought. The end of the coin stream then triggers OnFinishVfx. The flags paid_ and left_ let
 * payment and leaving each happen once per Show.
 */
#include "minigames/RewardMiniGameDialog.h"

#include "cards/CardStoreDialog.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/NoAdsFlag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/HomeHooks.h"
#include "shell/TutorialManager.h"

using namespace platform;
using Brask::DialogManager;

void RewardMiniGameDialog::Awake() {
    if (_btnReward) _btnReward->onClick.AddListener([this] { OnRewardButtonClick(); });
    if (_btnClaim) _btnClaim->onClick.AddListener([this] { OnClaimButtonClick(); });
    if (VFXCoin) {
        VFXCoin->onParticleArrived.AddListener([this] { PlaySfxCoin(); });
        VFXCoin->onStreamEnded.AddListener([this] { OnFinishVfx(); });
    }
}

void RewardMiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // The dialog object is reused between rounds, so the flags of the last showing are cleared
    // here.
    _isGetReward = false;
    paid_ = false;
    left_ = false;
    AudioManager::Instance()->PlayEffect(sfxWin.get(), 1);
    // A reveal still running from an earlier Show would switch the same objects as the new one, so
    // it is stopped first.
    if (setup_) StopCoroutine(setup_);
    setup_ = StartCoroutine(SetupShow());
}

Routine RewardMiniGameDialog::SetupShow() {
    // Hides what the last showing left visible. The reward panel returns after the first delay and
    // the claim button only after the second, so the multiplied reward is on offer before the
    // plain one.
    if (animReward) animReward->gameObject().SetActive(false);
    if (_btnClaim) _btnClaim->gameObject().SetActive(false);
    if (skelStar) {
        skelStar->gameObject().SetActive(false);
        skelStar->SetToSetupPose();
    }
    SetInteractButton(true);
    if (skelWin) skelWin->SetAnimation(0, "final_win", false);
    if (VFXWin) VFXWin->Play();
    co_await Delay{2000};
    if (animReward) {
        animReward->gameObject().SetActive(true);
        animReward->Play();
    }
    AudioManager::Instance()->PlayEffect(sfxRewardActive.get(), 1);
    co_await Delay{3000};
    if (_btnClaim) _btnClaim->gameObject().SetActive(true);
}

void RewardMiniGameDialog::InitReward(int rewardValue, int starAmount) {
    // Keeps the plain value; DoubleReward multiplies it later. With a value of 50 and a multiplier
    // of 2, the labels show 100 and 50 while rewardAmount stays 50.
    rewardAmount = rewardValue;
    if (txtRewardAds) txtRewardAds->SetText(std::to_string(rewardValue * rewardMultiplier));
    if (txtRewardAmount) txtRewardAmount->SetText(std::to_string(rewardValue));
    InitStar(starAmount);
}

void RewardMiniGameDialog::InitStar(int starAmount) {
    // The star sequence runs only on an active dialog, so Show has to come before InitReward. On a
    // hidden dialog the amounts are still set, but no stars play.
    if (!gameObject().activeInHierarchy()) return;
    if (stars_) StopCoroutine(stars_);
    stars_ = StartCoroutine(StarSequence(starAmount));
}

Routine RewardMiniGameDialog::StarSequence(int starAmount) {
    co_await WaitForSeconds{0.75};
    if (skelStar) {
        skelStar->gameObject().SetActive(true);
        skelStar->SetToSetupPose();
        // The skin name is built from the count, so 2 stars select "Star_2". The builder lists
        // skins for 0 to 3, and starAmount has to stay in that range.
        skelStar->SetSkin("Star_" + std::to_string(starAmount));
        skelStar->SetAnimation(0, "Star", false);
    }
    // Also switches off stars left from an earlier round: an amount of 2 turns on indices 0 and 1
    // and turns off index 2.
    for (size_t i = 0; i < starActive.size(); ++i)
        if (starActive[i]) starActive[i]->gameObject().SetActive(static_cast<int>(i) < starAmount);
    co_await WaitForSeconds{0.65};
    for (int i = 0; i < starAmount; ++i) {
        AudioManager::Instance()->PlayEffect(sfxStarActive.get(), 1);
        co_await WaitForSeconds{0.168};
    }
}

void RewardMiniGameDialog::DoubleReward(const std::string& location) {
    // Tested before the multiplication, so an ad callback that arrives after payment leaves
    // rewardAmount as it was.
    if (paid_) return;
    _isGetReward = true;
    rewardAmount = rewardAmount * rewardMultiplier;
    GetCoin(rewardAmount, location);
}

void RewardMiniGameDialog::OnRewardButtonClick() {
    if (paid_) return;
    if (BoughtNoAds()) {
        DoubleReward("minigame_end_reward_x_noads");
        return;
    }
    // The ad may finish after the dialog is gone, so the callback holds a Ref and tests it before
    // use.
    Ref<RewardMiniGameDialog> self = this;
    GameGlobalManager::ShowRewardAdsProxy(
        "scene_victory_minigame_reward_asd",
        [self] {
            if (self) self->DoubleReward("minigame_end_reward_x");
        },
        [] { Debug::Log("Ads no ready"); }, [] { Debug::Log("Ads failed"); });
}

void RewardMiniGameDialog::OnClaimButtonClick() {
    if (paid_) return;
    if (!_isGetReward)
        GameGlobalManager::Instance()->ShowInterstitialProxy("scene_victory_minigame", true);
    // Payment follows straight after the interstitial request and does not depend on its outcome.
    GetCoin(rewardAmount, "minigame_end");
}

void RewardMiniGameDialog::GetCoin(int reward, const std::string& location) {
    if (paid_) return;
    // Set before any other step, so a second tap or a late ad callback cannot pay again.
    paid_ = true;
    SetInteractButton(false);
    // Lives until the method returns, so the event and the gold change both fall within its scope.
    platform::StoreTransaction claim;  // the gold, then its log
    GameGlobalManager::LogEventProxy("resource_change",
                                     {"currency_type", "gold", "change_type", "increase", "value",
                                      std::to_string(reward), "reason", location});
    ResData* res = DataManager::Instance()->resData.get();
    res->SetGold(res->Gold() + reward);
    AudioManager::Instance()->PlayOneShot("ui_confirm", 1, 1);
    // OnFinishVfx normally comes from the stream's end event. Without an emitter no such event
    // arrives, so it is called directly and the dialog still closes.
    if (VFXCoin)
        VFXCoin->Play();
    else
        OnFinishVfx();
}

void RewardMiniGameDialog::SetInteractButton(bool value) {
    if (_btnReward) _btnReward->SetInteractable(value);
    if (_btnClaim) _btnClaim->SetInteractable(value);
}

void RewardMiniGameDialog::PlaySfxCoin() {
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void RewardMiniGameDialog::OnFinishVfx() {
    if (left_) return;
    left_ = true;
    Hide(nullptr);
    // With 4 counted plays the card store opens; from 5 on the player goes home. The main music
    // starts again on both paths.
    if (DataManager::Instance()->CountPlayMiniGame() >= 5) {
        Brask::RunHook(HomeHooks::Current().showHome, false);
        if (!TutorialManager::isBackHomeShowPVP()) TutorialManager::SetIsBackHomeShowPVP(true);
    } else {
        GameManager::Instance()->isBackHome = false;
        DialogManager::Show<CardStoreDialog>(true);
    }
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic.get(), 1);
}

Routine RewardMiniGameDialog::IE_DelayAction(float delay, std::function<void()> cb) {
    co_await WaitForSeconds{delay};
    if (cb) cb();
}
