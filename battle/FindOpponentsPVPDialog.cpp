/*
 * Invents an opponent each time the screen is shown and leads from there into the battle, the deck
 * editor or the lobby. Show() runs ShowInfo(), which loads both decks through GameBattleManager,
 * fills in the two fighters and ends with the slide-in. The opponent's name, avatar and power live
 * in PlayerPrefs rather than in fields, so they outlast the dialog and can be read through the
 * static getters.
 */
#include "battle/FindOpponentsPVPDialog.h"

#include "battle/CustomDataRank.h"
#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/ModifyCardDialog.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/PowerGroup.h"

using namespace platform;

std::string FindOpponentsPVPDialog::CurrentOponentName() {
    // An empty string means that no opponent has been saved yet.
    return PlayerPrefs::GetString(kNameKey, "");
}
void FindOpponentsPVPDialog::SetCurrentOponentName(const std::string& value) {
    PlayerPrefs::SetString(kNameKey, value);
}
std::string FindOpponentsPVPDialog::CurrentOponentPower() {
    return PlayerPrefs::GetString(kPowerKey, "");
}
void FindOpponentsPVPDialog::SetCurrentOponentPower(const std::string& value) {
    PlayerPrefs::SetString(kPowerKey, value);
}
int FindOpponentsPVPDialog::CurrentOponentAvatar() {
    return PlayerPrefs::GetInt(kAvatarKey, 0);
}
void FindOpponentsPVPDialog::SetCurrentOponentAvatar(int value) {
    PlayerPrefs::SetInt(kAvatarKey, value);
}

void FindOpponentsPVPDialog::Wire() {
    // Each listener captures this dialog, and a button that was not set is skipped. Calling Wire()
    // twice would add the listeners twice and run each click handler twice.
    if (_fightButton) _fightButton->onClick.AddListener([this] { OnClickFight(); });
    if (_modifyButton) _modifyButton->onClick.AddListener([this] { OnClickModify(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void FindOpponentsPVPDialog::Show(Action onShow) {
    // The base class shows the dialog first; the opponent is then drawn anew, replacing the saved
    // one.
    Dialog::Show(std::move(onShow));
    ShowInfo();
}

void FindOpponentsPVPDialog::ShowInfo() {
    platform::StoreTransaction match;  // the opponent's name, avatar and power together
    GameBattleManager* battles = GameBattleManager::Instance();
    battles->GetInfoUser();
    battles->GetInfoOpponents();
    DataManager* data = DataManager::Instance();
    int score = data->ScorePVP();

    std::string name = MyRankData::PlayerName();
    if (_nameUser) _nameUser->SetText(name.empty() ? "Player" : name);
    if (_avatarUser) _avatarUser->SetSprite(PowerGroup::AvatarSprite(MyRankData::avrtar()));
    if (_powerUser) _powerUser->SetText(std::to_string(score));

    SetCurrentOponentName(_Game::Rank::CustomDataRank().GetRandomName());
    // The text is read back through the getter, so the screen shows exactly what was saved.
    if (_nameOpponent) _nameOpponent->SetText(CurrentOponentName());
    // The upper bound is exclusive, so the avatar number is 1 to 31.
    SetCurrentOponentAvatar(Random::Range(1, 32));
    if (_avatarOpponent)
        _avatarOpponent->SetSprite(
            PowerGroup::AvatarSprite(std::to_string(CurrentOponentAvatar())));
    int d = Random::Range(5, 10);
    // This stays false when the battle data or its table is missing or the table has no rows, and
    // the opponent then gets score - d.
    bool easy = false;
    if (GameBattleData* battle = data->gameBattleData.get())
        if (ConfigGameBattleSOExcel* table = battle->configGameBattleSO.get())
            easy = !table->dataGameBattles.empty() && table->dataGameBattles[0].DefineWinLose == 1;
    // Here d is 5 to 9. With a score of 100, a first row whose DefineWinLose is 1 shows 105 to
    // 109, and any other case shows 91 to 95.
    SetCurrentOponentPower(std::to_string(easy ? score + d : score - d));
    if (_powerOpponent) _powerOpponent->SetText(CurrentOponentPower());
    AnimationFight();
}

void FindOpponentsPVPDialog::AnimationFight() {
    if (RectTransform* user = _user.get()) {
        // The callbacks hold Refs and test them, because the panel or the effect may be gone by
        // the time a tween completes.
        Ref<RectTransform> panel = user;
        Ref<ParticleSystem> vfx = _vfxFight;
        // The zero-length move puts the panel back at x 0, so a repeated show slides from the same
        // start. The real move waits 0.25 s and takes 0.25 s, and the effect plays on arrival.
        tweens::AnchoredMoveX(*user, 0, 0).OnComplete([panel, vfx] {
            if (!panel) return;
            AudioManager::Instance()->PlayOneShot("ui_match_appear", 1, 1);
            tweens::AnchoredMoveX(*panel, -1334, 0.25f)
                .SetDelay(0.25f)
                .SetEase(Ease::OutCirc)
                .OnComplete([vfx] {
                    if (vfx) vfx->Play();
                });
        });
    }
    if (RectTransform* opponent = _opponent.get()) {
        Ref<RectTransform> panel = opponent;
        // Same timing as the player's panel, so the two arrive together; the sound and the effect
        // belong to the player's side alone.
        tweens::AnchoredMoveX(*opponent, 0, 0).OnComplete([panel] {
            if (panel)
                tweens::AnchoredMoveX(*panel, 1220, 0.25f).SetDelay(0.25f).SetEase(Ease::OutCirc);
        });
    }
}

namespace {

void LogClick(const char* uiName) {
    GameGlobalManager::LogEventProxy("pvp_fight_screen_click",
                                     {TrackingData::UiNameParamName, uiName});
}

}  // namespace

void FindOpponentsPVPDialog::OnClickFight() {
    Debug::Log("OnClickFight");
    // Logged before the deck check, so a refused click is counted too.
    LogClick("fight");
    GameBattleManager* battles = GameBattleManager::Instance();
    if (battles->listCardUserEquipped.empty()) {
        // Nothing to battle with: the search stays.
        Brask::DialogManager::ShowNotification(kNoCardToast, 1, -300, 0);
        return;
    }
    // The match shows its banners on this dialog, so it is opened before the battle is created.
    Brask::DialogManager::Show<IngamePVPDialog>(true);
    battles->CreateBattle();
}

void FindOpponentsPVPDialog::OnClickModify() {
    Debug::Log("OnClickModify");
    LogClick("modify");
    Brask::DialogManager::Show<ModifyCardDialog>(true);
}

void FindOpponentsPVPDialog::OnClickClose() {
    LogClick("back");
    Hide(nullptr);
    Brask::DialogManager::Show<LeaderBoardPVPDialog>(true);
    Debug::Log("OnClickClose");
}
