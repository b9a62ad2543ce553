/*
 * Runs the screen of a won match: OnShown fills in the amounts, stores the reward and logs it, and
 * then a button leads to Pay. The claim gets there after asking for an interstitial; the x2 button
 * goes through Double, at once with ad removal or else from the rewarded ad's callback. CanPay is
 * checked on both clicks and again in Double.
 */
#include "battle/VictoryPVPDialog.h"

#include <string>

#include "data/TrackingData.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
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
    BattleResultDialog::Wire();
    if (_btnX2Reward) _btnX2Reward->onClick.AddListener([this] { OnClickX2Reward(); });
}

void VictoryPVPDialog::OnShown() {
    // Cleared for each showing: left true by a doubled win, it would make the next claim skip its
    // interstitial.
    _isGetReward = false;
    if (_txtGem) _txtGem->SetText(std::to_string(_rewards->GemPerWin()));
    // Only a preview of the offer: with 50 gold it reads 100, while the reward itself stays at 50
    // until Double runs.
    if (_txtX2Gold) _txtX2Gold->SetText(std::to_string(2 * _rewards->Gold()));
    SetShown(_btnX2Reward, true);
    SetShown(_btnClaimReward, true);
    // Logged as given when shown, so stored with the log (and the battle's end): a stop
    // before the claim loses nothing; the claim shows it arriving.
    platform::StoreTransaction reward;
    StoreReward();
    LogResource("gem", _rewards->GemPerWin(), "pvp_victory");
    LogResource("gold", _rewards->Gold(), "pvp_victory");
}

void VictoryPVPDialog::Update() {
    // A debug control: the whole showing again, with a fresh reward.
    if (Input::GetKeyDown(KeyCode::Space)) Show(nullptr);
}

void VictoryPVPDialog::ResetBanner() {
    if (obj_Logo) obj_Logo->SetActive(false);
}

void VictoryPVPDialog::ShowBanner() {
    if (obj_Logo) obj_Logo->SetActive(true);
}

void VictoryPVPDialog::HideBanner() {
    if (obj_Logo) obj_Logo->SetActive(false);
}

void VictoryPVPDialog::ActiveButton(bool active) {
    BattleResultDialog::ActiveButton(active);
    if (_btnX2Reward) _btnX2Reward->SetInteractable(active);
}

int VictoryPVPDialog::GemsPaid() const {
    // Gives 0 while there is no reward object.
    return _rewards ? _rewards->GemPerWin() : 0;
}

void VictoryPVPDialog::StopStreams() {
    BattleResultDialog::StopStreams();
    if (VFXGem) VFXGem->Stop();
}

void VictoryPVPDialog::PlayStreams() {
    BattleResultDialog::PlayStreams();
    if (VFXGem) VFXGem->Play();
}

void VictoryPVPDialog::Double(const char* reason) {
    // Checked again because the click's own check may be stale by the time an ad ends.
    if (!CanPay()) return;
    platform::StoreTransaction doubled;  // the extra gold with its log
    // Logs only the extra gold, so it has to come before SetGold: with 50 gold it logs 50 and the
    // reward becomes 100. After SetGold it would log 100.
    LogResource("gold", _rewards->Gold(), reason);
    _isGetReward = true;
    _rewards->SetGold(2 * _rewards->Gold());
    GetReward();
}

void VictoryPVPDialog::OnClickX2Reward() {
    if (!CanPay()) return;
    if (ShellServices::BoughtNoAds()) {
        Double("pvp_victory_x_noads");
        return;
    }
    // The number is taken before the ad starts, for the callback to compare. The Ref is tested
    // there too, as the dialog may be gone by then.
    int showing = this->showing();
    Ref<VictoryPVPDialog> self = this;
    GameGlobalManager::ShowRewardAdsProxy(
        kRewardedPlacement,
        [self, showing] {
            // Late callbacks of an earlier showing, or after the claim, pay nothing.
            if (self && self->showing() == showing) self->Double("pvp_victory_x");
        },
        [] { Debug::Log("Ads no ready"); }, [] { Debug::Log("Ads failed"); });
}

void VictoryPVPDialog::OnClickClaimReward() {
    if (!CanPay()) return;
    // A reward already doubled is claimed without an interstitial.
    if (!_isGetReward)
        GameGlobalManager::Instance()->ShowInterstitialProxy(kInterstitialPlacement, true);
    GetReward();
}

void VictoryPVPDialog::GetReward() {
    Pay();
}

// Takes both buttons away; OnShown brings them back for the next showing.
void VictoryPVPDialog::OnFinish() {
    SetShown(_btnX2Reward, false);
    SetShown(_btnClaimReward, false);
}
