#pragma once

#include <vector>

#include "data/LevelData.h"
#include "platform/core/Object.h"

// A mini-game's level table: the three difficulty records of type Diff; the level rows are the
// table's own, named after its game.
template <class Diff>
class LevelTable : public platform::Object {
public:
    Diff so_Easy;
    Diff so_Normal;
    Diff so_Hard;

    const Diff& GetData(ELevelType type) const {
        return SelectLevelType(type, so_Easy, so_Normal, so_Hard);
    }

protected:
    // The record of level `lv` among `rows`.
    const Diff& DataOfLevel(const std::vector<LevelData>& rows, int lv) const {
        return LevelDifficulty(rows, lv, so_Easy, so_Normal, so_Hard);
    }
};
