#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

// A pair of sprites: the normal look and the finished look (on the claim-all button, the
// active look and the idle look).
struct Sprite2 {
    platform::Ref<platform::Sprite> Sprite_1;
    platform::Ref<platform::Sprite> Sprite_2;
};
