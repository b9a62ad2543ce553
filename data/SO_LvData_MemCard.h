#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LevelData.h"
#include "data/LevelTable.h"

// Difficulty of a memory-pairs level; the ranges include both ends.
struct SO_LvDiff_MemCard {
    ELevelType eLevelType = ELevelType::Level_Easy;
    int minPair = 2;
    int maxPair = 3;
    int minClass = 2;
    int maxClass = 3;
    int timePlay = 60;  // seconds of the round's countdown
};

// The memory-pairs level table: three difficulty records and the level rows.
class SO_LvData_MemCard : public LevelTable<SO_LvDiff_MemCard> {
public:
    static constexpr const char* kFile = "level_mem_card.json";
    static constexpr const char* kResourcePath = "SO/LvData_MemCard";

    std::vector<LevelData> levelDatasMem = DefaultLevelDatas();

    const SO_LvDiff_MemCard& GetDataLevel(int lv) const { return DataOfLevel(levelDatasMem, lv); }

    // Checked: at least one pair and one class, min <= max, at most one class per card
    // class, a countdown above 0, at least one row.
    static std::unique_ptr<SO_LvData_MemCard> Parse(const nlohmann::json& document,
                                                    std::string_view file);
    static std::unique_ptr<SO_LvData_MemCard> Load(std::string_view file = kFile);
};
