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

// What the screens after a battle share: the fighters, a staged reveal (the banner at once,
// the fighters after 1 s, the reward after 2 s as the banner goes, the buttons after 3 s), the
// reward of the score band, the claim that pays at most once per showing, and the way home
// once the gold has flown (at most once per showing). A step or an ad answer of an earlier
// showing does nothing to a later one.
class BattleResultDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnClaimReward;
    platform::Ref<platform::Text> _txtGold;
    std::optional<RewardsBattle> _rewards;
    platform::Ref<platform::UiParticleEmitter> VFXGold;
    platform::Ref<platform::TweenPlayer> tw_Name;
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
    virtual void ActiveButton(bool active);
    virtual void OnClickClaimReward() = 0;
    // A reward particle arrived.
    void OnFillReward();
    // The gold has flown: home, the battle destroyed, the main music (once per showing).
    void FinishReward();
    // Runs `action` after `delay` seconds of the same showing while the screen is open.
    void OnAction(float delay, Action action);

    // Binds the claim button and the gold emitter's events to this screen.
    virtual void Wire();

protected:
    explicit BattleResultDialog(bool won) : won_(won) {}

    // The banner's part of the reveal: hidden before it, shown first, gone with the reward.
    virtual void ResetBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The screen's own part of a showing, once the reward is known.
    virtual void OnShown() {}
    // The screen's own part of the way home, before it.
    virtual void OnFinish() {}
    // The gems the claim pays and the streams it starts.
    virtual int GemsPaid() const { return 0; }
    virtual void StopStreams();
    virtual void PlayStreams();

    // False once this showing has paid (or before a reward is known).
    bool CanPay() const { return !paid_ && _rewards.has_value(); }
    // Pays the reward (once per showing) and starts the streams; false when it had paid. What
    // StoreReward stored already is not paid again.
    bool Pay();
    // Stores the reward as it stands now, in one commit, before its claim shows it arriving.
    void StoreReward();
    int showing() const { return showing_; }

private:
    bool won_;
    int showing_ = 0;
    bool paid_ = false;
    bool finished_ = false;
    int storedGold_ = 0;  // of this showing's reward, stored before the claim
    int storedGems_ = 0;
};

// The layout both screens share under the screen's banner: the fighters (tw_Name), the reward
// panel (tw_Reward) with the gold at `goldX`, the button row (tw_Button) with the claim at
// `claimX`, and the gold stream. The screen adds its own parts to the returned panels.
struct BattleResultPanels {
    platform::Transform* reward = nullptr;
    platform::Transform* buttons = nullptr;
};
BattleResultPanels BuildBattleResultPanels(BattleResultDialog& dialog, float goldX, float claimX);
