/*
 * Runs one showing of a result screen from its reveal to the way home. Show resets the per-showing
 * state, schedules the reveal steps and computes the reward; a claim then goes through Pay, which
 * starts the gold stream and stores the reward. The end of that stream, not the click, calls
 * FinishReward, which leaves for the home screen. The counter showing_ and the flags paid_ and
 * finished_ keep late timers and repeated events from acting twice.
 */
#include "battle/BattleResultDialog.h"

#include <string>

#include "battle/FindOpponentsPVPDialog.h"
#include "battle/GameBattleManager.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"
#include "shell/GemUI.h"
#include "shell/GoldUI.h"
#include "shell/HomeHooks.h"
#include "shell/PowerGroup.h"

using namespace platform;

namespace {

// Stops the player at its start and disables it.
void Rewind(TweenPlayer* player) {
    if (!player) return;
    player->ResetAndStop();
    player->SetEnabled(false);
}

void PlayForward(TweenPlayer* player) {
    if (!player) return;
    player->SetEnabled(true);
    player->PlayForward();
}

}  // namespace

void BattleResultDialog::Wire() {
    if (_btnClaimReward) _btnClaimReward->onClick.AddListener([this] { OnClickClaimReward(); });
    if (VFXGold) {
        VFXGold->onParticleArrived.AddListener([this] { OnFillReward(); });
        VFXGold->onStreamEnded.AddListener([this] { FinishReward(); });
    }
}

void BattleResultDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // Must change before PlayAnim schedules anything: OnAction compares this number to drop steps
    // left over from an earlier showing.
    ++showing_;
    paid_ = false;
    finished_ = false;
    storedGold_ = 0;
    storedGems_ = 0;
    // Coins still flying from an earlier showing end nothing of this one.
    StopStreams();
    ResetAnim();
    PlayAnim();
    Brask::DialogManager::Show<GoldUI>(false);
    Brask::DialogManager::Show<GemUI>(false);
    SetupData();
    // Needed before a claim can pay, as CanPay is false without a reward, and before OnShown,
    // which may rely on it.
    _rewards = RewardCalculator().CalculateRewards(won_);
    if (_txtGold) _txtGold->SetText(std::to_string(_rewards->Gold()));
    ActiveButton(true);
    OnShown();
}

void BattleResultDialog::ResetAnim() {
    ResetBanner();
    Rewind(tw_Reward.get());
    Rewind(tw_Name.get());
    Rewind(tw_Button.get());
    // Rewinding alone would leave the row in the scene, so it is also deactivated until the step
    // at 3 s turns it on again.
    if (tw_Button) tw_Button->gameObject().SetActive(false);
}

void BattleResultDialog::PlayAnim() {
    ShowBanner();
    OnAction(1, [this] { PlayForward(tw_Name.get()); });
    OnAction(2, [this] {
        HideBanner();
        PlayForward(tw_Reward.get());
    });
    OnAction(3, [this] {
        if (tw_Button) tw_Button->gameObject().SetActive(true);
        PlayForward(tw_Button.get());
    });
}

void BattleResultDialog::OnAction(float delay, Action action) {
    // Captured by value, so the callback can compare the showing it was made for with the current
    // one. The object is tested first, so showing_ is read only once the screen is known to be
    // there and active. A step that comes due while the screen is inactive is dropped, not
    // postponed.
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

void BattleResultDialog::SetupData() {
    // The player's name ("Player" when none is saved), score and avatar, and the opponent the
    // search invented.
    std::string name = MyRankData::PlayerName();
    if (txtPlayerName) txtPlayerName->SetText(name.empty() ? "Player" : name);
    if (txtEnemyName) txtEnemyName->SetText(FindOpponentsPVPDialog::CurrentOponentName());
    if (txtEnemyPower) txtEnemyPower->SetText(FindOpponentsPVPDialog::CurrentOponentPower());
    if (txtPlayerPower)
        txtPlayerPower->SetText(std::to_string(DataManager::Instance()->ScorePVP()));
    if (avatarPlayer) avatarPlayer->SetSprite(PowerGroup::AvatarSprite(MyRankData::avrtar()));
    if (avatarEnemy)
        avatarEnemy->SetSprite(PowerGroup::AvatarSprite(
            std::to_string(FindOpponentsPVPDialog::CurrentOponentAvatar())));
}

void BattleResultDialog::ActiveButton(bool active) {
    if (_btnClaimReward) _btnClaimReward->SetInteractable(active);
}

void BattleResultDialog::StopStreams() {
    if (VFXGold) VFXGold->Stop();
}

void BattleResultDialog::PlayStreams() {
    if (VFXGold) VFXGold->Play();
}

bool BattleResultDialog::Pay() {
    if (!CanPay()) return false;
    // Set before the sound, the streams and the storing, so a second claim during any of them is
    // refused.
    paid_ = true;
    AudioManager::Instance()->PlayOneShot("ui_confirm", 1, 1);
    ActiveButton(false);
    PlayStreams();
    StoreReward();
    return true;
}

void BattleResultDialog::StoreReward() {
    if (!_rewards) return;
    // Only the part not yet stored is added. With 50 gold stored and a reward that has since
    // become 100, this adds 50; calling it again with the reward unchanged adds nothing.
    const int gold = _rewards->Gold() - storedGold_, gems = GemsPaid() - storedGems_;
    storedGold_ += gold;
    storedGems_ += gems;
    // Lives until the end of the function, so both changes below fall inside it.
    platform::StoreTransaction reward;  // gold and gems together
    ResData* money = DataManager::Instance()->resData.get();
    if (gold != 0) money->SetGold(money->Gold() + gold);
    if (gems != 0) money->SetGem(money->Gem() + gems);
}

void BattleResultDialog::OnFillReward() {
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void BattleResultDialog::FinishReward() {
    // The stream may end more than once in a showing; only the first end goes home.
    if (finished_) return;
    finished_ = true;
    // Runs while the battle still exists, since DestroyBattle comes further down.
    OnFinish();
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    // Home: the camera back to its initial pose, the home screen alone, the battle destroyed,
    // the main music.
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
    Brask::RunHook(HomeHooks::Current().showHome, true);
    GameBattleManager::Instance()->DestroyBattle();
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic.get(), 1);
}
