#include "battle/DefeatPVPDialog.h"

#include "battle/BattleResultParts.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/GemUI.h"
#include "shell/GoldUI.h"

using namespace platform;

void DefeatPVPDialog::Wire() {
    if (_btnClaimReward) _btnClaimReward->onClick.AddListener([this] { OnClickClaimReward(); });
    if (VFXGold) {
        VFXGold->onParticleArrived.AddListener([this] { OnFillReward(); });
        VFXGold->onStreamEnded.AddListener([this] { FinishReward(); });
    }
}

void DefeatPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ++showing_;
    paid_ = false;
    finished_ = false;
    if (VFXGold) VFXGold->Stop();
    ResetAnim();
    PlayAnim();
    Brask::DialogManager::Show<GoldUI>(false);
    Brask::DialogManager::Show<GemUI>(false);
    SetupData();
    _rewards = RewardCalculator().CalculateRewards(false);
    if (_txtGold) _txtGold->SetText(std::to_string(_rewards->Gold()));
    if (_btnClaimReward) _btnClaimReward->SetInteractable(true);
}

void DefeatPVPDialog::ResetAnim() {
    BattleResultParts::Rewind(tw_Logo.get());
    BattleResultParts::Rewind(tw_Reward.get());
    BattleResultParts::Rewind(tw_Name.get());
    BattleResultParts::Rewind(tw_Button.get());
    if (tw_Button) tw_Button->gameObject().SetActive(false);
}

void DefeatPVPDialog::PlayAnim() {
    BattleResultParts::PlayForward(tw_Logo.get());
    OnAction(1, [this] { BattleResultParts::PlayForward(tw_Name.get()); });
    OnAction(2, [this] {
        BattleResultParts::PlayBackward(tw_Logo.get());
        BattleResultParts::PlayForward(tw_Reward.get());
    });
    OnAction(3, [this] {
        if (tw_Button) tw_Button->gameObject().SetActive(true);
        BattleResultParts::PlayForward(tw_Button.get());
    });
}

void DefeatPVPDialog::OnAction(float delay, Action action) {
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

void DefeatPVPDialog::SetupData() {
    BattleResultParts::FillFighters(txtPlayerName.get(), txtEnemyName.get(), txtPlayerPower.get(),
                                    txtEnemyPower.get(), avatarPlayer.get(), avatarEnemy.get());
}

void DefeatPVPDialog::ActiveButton(bool active) {
    if (_btnClaimReward) _btnClaimReward->SetInteractable(active);
}

void DefeatPVPDialog::OnClickClaimReward() {
    if (paid_ || !_rewards) return;
    paid_ = true;
    GameGlobalManager::Instance()->ShowInterstitialProxy(kInterstitialPlacement, true);
    GameGlobalManager::LogEventProxy(
        "resource_change",
        {TrackingData::CurrencyTypeParamName, "gold", TrackingData::ChangeTypeParamName, "increase",
         TrackingData::ValueParamName, _rewards->Gold(), TrackingData::ReasonParamName,
         "pvp_defeat"});
    AudioManager::Instance()->PlayOneShot("ui_confirm", 1, 1);
    if (_btnClaimReward) _btnClaimReward->SetInteractable(false);
    if (VFXGold) VFXGold->Play();
    ResData* money = DataManager::Instance()->resData.get();
    money->SetGold(money->Gold() + _rewards->Gold());
}

void DefeatPVPDialog::OnFillReward() {
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void DefeatPVPDialog::FinishReward() {
    if (finished_) return;
    finished_ = true;
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    BattleResultParts::GoHome();
}
