/*
 * Offers the steps of a battle's result screen as free functions: filling in the fighters, driving
 * tween players and returning home. They hold no state of their own; the data comes from the saved
 * player, the opponent search and the shared managers. Null widgets and players are skipped, so a
 * screen may pass only those it has.
 */
#include "battle/BattleResultParts.h"

#include "battle/FindOpponentsPVPDialog.h"
#include "battle/GameBattleManager.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "framework/kit/Hooks.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"
#include "shell/HomeHooks.h"
#include "shell/PowerGroup.h"

namespace BattleResultParts {

void FillFighters(platform::Text* playerName, platform::Text* enemyName,
                  platform::Text* playerPower, platform::Text* enemyPower,
                  platform::Image* avatarPlayer, platform::Image* avatarEnemy) {
    std::string name = MyRankData::PlayerName();
    if (playerName) playerName->SetText(name.empty() ? "Player" : name);
    if (enemyName) enemyName->SetText(FindOpponentsPVPDialog::CurrentOponentName());
    if (enemyPower) enemyPower->SetText(FindOpponentsPVPDialog::CurrentOponentPower());
    if (playerPower) playerPower->SetText(std::to_string(DataManager::Instance()->ScorePVP()));
    if (avatarPlayer) avatarPlayer->SetSprite(PowerGroup::AvatarSprite(MyRankData::avrtar()));
    if (avatarEnemy)
        avatarEnemy->SetSprite(PowerGroup::AvatarSprite(
            std::to_string(FindOpponentsPVPDialog::CurrentOponentAvatar())));
}

void Rewind(platform::TweenPlayer* player) {
    if (!player) return;
    player->ResetAndStop();
    player->SetEnabled(false);
}

void PlayForward(platform::TweenPlayer* player) {
    if (!player) return;
    // Rewind leaves the player disabled, so it has to be enabled again before it can play.
    player->SetEnabled(true);
    player->PlayForward();
}

void PlayBackward(platform::TweenPlayer* player) {
    if (!player) return;
    player->SetEnabled(true);
    player->PlayBackward();
}

// The home hook runs before the battle is destroyed, and the music changes last. A missing camera
// skips only the camera step.
void GoHome() {
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
    Brask::RunHook(HomeHooks::Current().showHome, true);
    GameBattleManager::Instance()->DestroyBattle();
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->mainMusic.get(), 1);
}

}  // namespace BattleResultParts
