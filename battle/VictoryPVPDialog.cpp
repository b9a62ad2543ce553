#include "battle/VictoryPVPDialog.h"

#include "battle/BattleResultParts.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/GemUI.h"
#include "shell/GoldUI.h"
#include "shell/ShellServices.h"

using namespace platform;

namespace {

void LogResource(const char* currency, int value, const char* reason) {
    GameGlobalManager::LogEventProxy(
        "resource_change",
        {TrackingData::CurrencyTypeParamName, currency, TrackingData::ChangeTypeParamName,
         "increase", TrackingData::ValueParamName, value, TrackingData::ReasonParamName, reason});
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void VictoryPVPDialog::Wire() {
    if (_btnClaimReward) _btnClaimReward->onClick.AddListener([this] { OnClickClaimReward(); });
    if (_btnX2Reward) _btnX2Reward->onClick.AddListener([this] { OnClickX2Reward(); });
    if (VFXGold) {
        VFXGold->onParticleArrived.AddListener([this] { OnFillReward(); });
        VFXGold->onStreamEnded.AddListener([this] { FinishReward(); });
    }
}

void VictoryPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ++showing_;
    paid_ = false;
    finished_ = false;
    // Coins still flying from an earlier showing end nothing of this one.
    if (VFXGold) VFXGold->Stop();
    if (VFXGem) VFXGem->Stop();
    ResetAnim();
    PlayAnim();
    _isGetReward = false;
    Brask::DialogManager::Show<GoldUI>(false);
    Brask::DialogManager::Show<GemUI>(false);
    _rewards = RewardCalculator().CalculateRewards(true);
    SetupData();
    if (_txtGold) _txtGold->SetText(std::to_string(_rewards->Gold()));
    if (_txtGem) _txtGem->SetText(std::to_string(_rewards->GemPerWin()));
    if (_txtX2Gold) _txtX2Gold->SetText(std::to_string(2 * _rewards->Gold()));
    SetShown(_btnX2Reward, true);
    SetShown(_btnClaimReward, true);
    ActiveButton(true);
    LogResource("gem", _rewards->GemPerWin(), "pvp_victory");
    LogResource("gold", _rewards->Gold(), "pvp_victory");
}

void VictoryPVPDialog::Update() {
    // A debug control: the whole showing again, with a fresh reward.
    if (Input::GetKeyDown(KeyCode::Space)) Show(nullptr);
}

void VictoryPVPDialog::ResetAnim() {
    if (obj_Logo) obj_Logo->SetActive(false);
    BattleResultParts::Rewind(tw_Reward.get());
    BattleResultParts::Rewind(tw_Name.get());
    BattleResultParts::Rewind(tw_Button.get());
    if (tw_Button) tw_Button->gameObject().SetActive(false);
}

void VictoryPVPDialog::PlayAnim() {
    if (obj_Logo) obj_Logo->SetActive(true);
    OnAction(1, [this] { BattleResultParts::PlayForward(tw_Name.get()); });
    OnAction(2, [this] {
        if (obj_Logo) obj_Logo->SetActive(false);
        BattleResultParts::PlayForward(tw_Reward.get());
    });
    OnAction(3, [this] {
        if (tw_Button) tw_Button->gameObject().SetActive(true);
        BattleResultParts::PlayForward(tw_Button.get());
    });
}

void VictoryPVPDialog::OnAction(float delay, Action action) {
    // Steps of one showing only: a later showing starts its own.
    int showing = showing_;
    Ref<GameObject> self = &gameObject();
    tweens::DelayedCall(
        delay,
        [this, self, showing, action = std::move(action)] {
            if (!self || !self->activeInHierarchy() || showing != showing_) return;
            if (action) action();
        },
        false)
        .SetTarget(this);
}

void VictoryPVPDialog::SetupData() {
    BattleResultParts::FillFighters(txtPlayerName.get(), txtEnemyName.get(), txtPlayerPower.get(),
                                    txtEnemyPower.get(), avatarPlayer.get(), avatarEnemy.get());
}

void VictoryPVPDialog::ActiveButton(bool active) {
    if (_btnClaimReward) _btnClaimReward->SetInteractable(active);
    if (_btnX2Reward) _btnX2Reward->SetInteractable(active);
}

void VictoryPVPDialog::Double(const char* reason) {
    if (paid_ || !_rewards) return;
    LogResource("gold", _rewards->Gold(), reason);
    _isGetReward = true;
    _rewards->SetGold(2 * _rewards->Gold());
    GetReward();
}

void VictoryPVPDialog::OnClickX2Reward() {
    if (paid_) return;
    if (ShellServices::BoughtNoAds()) {
        Double("pvp_victory_x_noads");
        return;
    }
    int showing = showing_;
    Ref<VictoryPVPDialog> self = this;
    GameGlobalManager::ShowRewardAdsProxy(
        kRewardedPlacement,
        [self, showing] {
            // Late callbacks of an earlier showing, or after the claim, pay nothing.
            if (self && self->showing_ == showing) self->Double("pvp_victory_x");
        },
        [] { Debug::Log("Ads no ready"); }, [] { Debug::Log("Ads failed"); });
}

void VictoryPVPDialog::OnClickClaimReward() {
    if (paid_) return;
    if (!_isGetReward)
        GameGlobalManager::Instance()->ShowInterstitialProxy(kInterstitialPlacement, true);
    GetReward();
}

void VictoryPVPDialog::GetReward() {
    if (paid_ || !_rewards) return;
    paid_ = true;
    AudioManager::Instance()->PlayOneShot("ui_confirm", 1, 1);
    ActiveButton(false);
    if (VFXGold) VFXGold->Play();
    if (VFXGem) VFXGem->Play();
    ResData* money = DataManager::Instance()->resData.get();
    money->SetGold(money->Gold() + _rewards->Gold());
    money->SetGem(money->Gem() + _rewards->GemPerWin());
}

void VictoryPVPDialog::OnFillReward() {
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void VictoryPVPDialog::FinishReward() {
    if (finished_) return;
    finished_ = true;
    SetShown(_btnX2Reward, false);
    SetShown(_btnClaimReward, false);
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    BattleResultParts::GoHome();
}
