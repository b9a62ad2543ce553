#pragma once

#include <string>

#include "battle/BGRankItemUI.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/UiParticleEmitter.h"

// Pieces the battle screens' prefab functions share.
namespace BattleUiParts {

// A group that fades and scales in as its tween player plays forward.
platform::TweenPlayer* Reveal(platform::Transform& parent, const std::string& name,
                              platform::Vector2 position, platform::Vector2 size, float duration);
// A fighter's card: avatar, name and power labels.
struct Fighter {
    platform::Image* avatar = nullptr;
    platform::Text* name = nullptr;
    platform::Text* power = nullptr;
};
Fighter MakeFighter(platform::Transform& parent, const std::string& name,
                    platform::Vector2 position);
// A stream of reward icons.
platform::UiParticleEmitter* RewardStream(platform::Transform& parent, const std::string& name,
                                          int count);
// A lobby row: avatar, name, power.
BGRankItemUI* RankRow(platform::Transform& parent, const std::string& name,
                      platform::Vector2 position);

}  // namespace BattleUiParts
