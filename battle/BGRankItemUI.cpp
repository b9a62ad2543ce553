/*
 * Fills a row's avatar, name and power, skipping any widget that has not been wired and ignoring
 * the remaining arguments.
 */
#include "battle/BGRankItemUI.h"

void BGRankItemUI::SetupData(platform::Sprite* /*iconMedal*/, platform::Sprite* iconAvatar,
                             const std::string& name, const std::string& power, int /*goldReward*/,
                             bool /*isClaimed*/) {
    if (_iconAvatar) _iconAvatar->SetSprite(iconAvatar);
    if (_nameText) _nameText->SetText(name);
    if (_powerText) _powerText->SetText(power);
}
