#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The player panel of the home screen: name ("You" while none is saved), battle score as
// power, and the avatar, drawn once per installation.
class PowerGroup : public platform::Behaviour {
public:
    static constexpr const char* kDefaultName = "You";
    static constexpr const char* kAvatarFolder = "Avartar/";
    static constexpr int kAvatarCount = 31;

    platform::Ref<platform::Text> nameTxt;
    platform::Ref<platform::Text> powerTxt;
    platform::Ref<platform::Image> avartar;

    void OnEnable() override;
    // Stores a random avatar id (1 to 31) while none is stored, then shows it.
    void Start() override;

    // The avatar picture at "Avartar/<id>": the sprite registered there, else its named
    // placeholder.
    static platform::Sprite* AvatarSprite(const std::string& id);
};
