#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

// One side's row of board slots. A slot is occupied while its transform has a child object.
class BoadCardBattle : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Transform>> _pointCardSpawns;

    const std::vector<platform::Ref<platform::Transform>>& PointCardSpawns() const {
        return _pointCardSpawns;
    }
    platform::Transform* GetPointCardSpawn(int index) const;
    // True when slot `index` has no child.
    bool CheckSlotOnGround(int index) const;
    // True when slot 0 has no child; false for an empty row.
    bool CheckCardHasPoint() const;
};
