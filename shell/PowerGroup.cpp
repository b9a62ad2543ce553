/*
 * Fills the panel in two steps: name and power whenever it is enabled, so a changed value appears
 * on return, and the avatar once in Start, after an id is sure to be stored.
 */
#include "shell/PowerGroup.h"

#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/world/PictureLibrary.h"

void PowerGroup::OnEnable() {
    const std::string name = MyRankData::PlayerName();
    if (nameTxt) nameTxt->SetText(name.empty() ? kDefaultName : name);
    if (powerTxt) powerTxt->SetText(std::to_string(DataManager::Instance()->ScorePVP()));
}

void PowerGroup::Start() {
    if (powerTxt) powerTxt->SetText(std::to_string(DataManager::Instance()->ScorePVP()));
    if (MyRankData::avrtar().empty())
        MyRankData::SetAvrtar(std::to_string(platform::Random::Range(1, kAvatarCount + 1)));
    if (avartar) avartar->SetSprite(AvatarSprite(MyRankData::avrtar()));
}

platform::Sprite* PowerGroup::AvatarSprite(const std::string& id) {
    const std::string path = kAvatarFolder + id;
    if (platform::Sprite* art = platform::Resources::Load<platform::Sprite>(path)) return art;
    return platform::PictureLibrary::LoadSprite(path);
}
