/*
 * Looks up a side's board slots by index and tells whether a slot is free, judged by its child
 * count at the moment of the call.
 */
#include "battle/BoadCardBattle.h"

platform::Transform* BoadCardBattle::GetPointCardSpawn(int index) const {
    if (index < 0 || index >= static_cast<int>(_pointCardSpawns.size())) return nullptr;
    return _pointCardSpawns[static_cast<size_t>(index)].get();
}

bool BoadCardBattle::CheckSlotOnGround(int index) const {
    platform::Transform* slot = GetPointCardSpawn(index);
    // An index without a slot counts as not free, so callers need no range check of their own.
    return slot && slot->childCount() == 0;
}

bool BoadCardBattle::CheckCardHasPoint() const {
    return CheckSlotOnGround(0);
}
