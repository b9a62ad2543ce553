#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// One row view of the battle lobby: avatar, name and power.
class BGRankItemUI : public platform::Behaviour {
public:
    platform::Ref<platform::Image> _iconAvatar;
    platform::Ref<platform::Text> _nameText;
    platform::Ref<platform::Text> _powerText;

    // The medal, gold reward and claimed flag are not shown by this view.
    void SetupData(platform::Sprite* iconMedal, platform::Sprite* iconAvatar,
                   const std::string& name, const std::string& power, int goldReward,
                   bool isClaimed);
    void OnClickButton() {}
};
