#pragma once

#include <string>

#include "battle/DataUser.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// One leaderboard row view: rank number, flag, avatar, name and points.
class RankObject : public platform::Behaviour {
public:
    static constexpr size_t kNameLength = 11;

    platform::Ref<platform::Text> nameTxt;
    platform::Ref<platform::Text> indexTxt;
    platform::Ref<platform::Image> flag;
    platform::Ref<platform::Image> avartar;
    platform::Ref<platform::Text> rankPointTxt;
    platform::Ref<platform::Image> bgImg;

    // Shows the row; a name longer than 11 characters is cut to 9 and "..." in the row too.
    // Rank numbers 0 to 3 leave the view's own text.
    void Initialized(DataUser& dataUser);
    void SetYouRank(platform::Sprite* bg, platform::Color clStt, platform::Color clName);

    // Points as the leaderboard writes them: "0" below 0, plain up to 9999, then k, m and b
    // with one decimal where it is not 0 (always one for b).
    static std::string Convert(int n);
    // The name as a row shows it.
    static std::string CutName(const std::string& name);
    // The flag of a country code, "Flags/us" when it has none.
    static platform::Sprite* FlagSprite(const std::string& code);
    // The avatar of an id; none for an empty id.
    static platform::Sprite* AvatarSprite(const std::string& id);
};
