/*
 * Takes the player from the claim click to the next screen. Awake wires the button and the coin
 * emitter's events; a click credits the gold and starts the stream, and the stream's end reaches
 * OnFinishVfx, which picks the destination and restores the main music. paid_ guards the credit
 * and left_ the departure, so repeated clicks or end events within one showing change nothing.
 */
#include "minigames/FaildMinigameDialog.h"

#include <string>

#include "cards/CardStoreDialog.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"
#include "shell/GameManager.h"
#include "shell/HomeHooks.h"

using Brask::DialogManager;

void FaildMinigameDialog::Awake() {
    if (_btnClaimReward) _btnClaimReward->onClick.AddListener([this] { OnClickClaimReward(); });
    if (VfxCoin) {
        VfxCoin->onParticleArrived.AddListener([this] { PlaySfxCoin(); });
        VfxCoin->onStreamEnded.AddListener([this] { OnFinishVfx(); });
    }
}

void FaildMinigameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // Both latches reopen here, so the same dialog object can pay again at its next showing.
    paid_ = false;
    left_ = false;
    if (_btnClaimReward) {
        _btnClaimReward->SetInteractable(true);
        _btnClaimReward->gameObject().SetActive(true);
    }
}

void FaildMinigameDialog::InitReward(int rewardValue, int /*starAmount*/) {
    rewardAmount = rewardValue;
    if (_txtGold) _txtGold->SetText(std::to_string(rewardValue));
}

void FaildMinigameDialog::OnClickClaimReward() {
    if (paid_) return;
    paid_ = true;
    SetInteractButton(false);
    GameGlobalManager::Instance()->ShowInterstitialProxy("scene_claim_defeat_minigame", true);
    // Lives to the end of the method, so without an emitter OnFinishVfx also runs inside its
    // scope.
    platform::StoreTransaction claim;  // the gold, then its log
    GameGlobalManager::LogEventProxy("resource_change",
                                     {"currency_type", "gold", "change_type", "increase", "value",
                                      std::to_string(rewardAmount), "reason", "failed_minigame"});
    ResData* res = DataManager::Instance()->resData.get();
    res->SetGold(res->Gold() + rewardAmount);
    AudioManager::Instance()->PlayOneShot("ui_confirm", 1, 1);
    // OnFinishVfx is the only way out to the next screen, so it is called directly when no stream
    // can report its end.
    if (VfxCoin)
        VfxCoin->Play();
    else
        OnFinishVfx();
}

void FaildMinigameDialog::SetInteractButton(bool value) {
    if (_btnClaimReward) _btnClaimReward->SetInteractable(value);
}

void FaildMinigameDialog::PlaySfxCoin() {
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void FaildMinigameDialog::OnFinishVfx() {
    if (left_) return;
    left_ = true;
    if (_btnClaimReward) _btnClaimReward->gameObject().SetActive(false);
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
    GameManager::Instance()->isBackHome = false;
    // BaseMiniGame::StartGame has already counted the round just lost: a count of 4 leads to the
    // store, 5 leads home.
    if (DataManager::Instance()->CountPlayMiniGame() < 5)
        DialogManager::Show<CardStoreDialog>(true);
    else
        Brask::RunHook(HomeHooks::Current().showHome, true);
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic.get(), 1);
}
