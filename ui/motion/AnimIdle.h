#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// The idle bob and turn of a card pack: eases toward a height that flips between -0.4 and
// +0.4 every 2 s while it turns one way, then the other.
class AnimIdle : public platform::Behaviour {
public:
    platform::Vector3 posTarget{0.0f, 0.0f, 0.0f};
    int rotTarget = 5;  // degrees per second about local Y

    void Update() override;

    // true: enable and start flipping; false: disable and cancel every pending flip.
    void Action(bool isChangeTarget);
    // Flips the target height and the turn, and schedules the next flip in 2 s.
    void ChangeTarget();
};
