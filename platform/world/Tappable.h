#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// Marks an object the player can tap in the 3D world: the text front end lists it (see
// WorldTaps.h) when it also has an enabled collider of its own. `description` replaces the
// generated "what it shows" text when set. An object that is dragged rather than tapped gives
// the drag as screen fractions from its point (x to the right, y down); zero when it is tapped.
class Tappable : public Component {
public:
    std::string description;
    Vector2 drag;
};

}  // namespace platform
