#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"

// What the two result screens share.
namespace BattleResultParts {

// The fighters panel: the player's name ("Player" when none is saved), score and avatar, and
// the opponent the search invented.
void FillFighters(platform::Text* playerName, platform::Text* enemyName,
                  platform::Text* playerPower, platform::Text* enemyPower,
                  platform::Image* avatarPlayer, platform::Image* avatarEnemy);

// Stops the player at its start and disables it.
void Rewind(platform::TweenPlayer* player);
void PlayForward(platform::TweenPlayer* player);
void PlayBackward(platform::TweenPlayer* player);

// Home: the camera back to its initial pose, the home screen alone, the battle destroyed, the
// main music.
void GoHome();

}  // namespace BattleResultParts
