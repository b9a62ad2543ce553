#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

// Marks an object the player can tap in the 3D world: the text front end lists it (see
// WorldTaps.h) when it also has an enabled collider of its own. `description` replaces the
// generated "what it shows" text when set.
class Tappable : public Component {
public:
    std::string description;
};

}  // namespace platform
