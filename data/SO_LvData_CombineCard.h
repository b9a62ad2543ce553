#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LevelData.h"
#include "data/LevelTable.h"

// Difficulty of a picture-puzzle level; a round draws from min up to but excluding max
// (min when both are equal).
struct SO_LvDiff_CombineCard {
    ELevelType eLevelType = ELevelType::Level_Easy;
    int minCard = 2;
    int maxCard = 3;
    int minClass = 2;
    int maxClass = 3;
    int timePlay = 60;  // seconds of the round's countdown
};

// The picture-puzzle level table: three difficulty records and the level rows.
class SO_LvData_CombineCard : public LevelTable<SO_LvDiff_CombineCard> {
public:
    static constexpr const char* kFile = "level_combine_card.json";
    static constexpr const char* kResourcePath = "SO/LvData_CombineCard";

    std::vector<LevelData> levelDatasCombine = DefaultLevelDatas();

    const SO_LvDiff_CombineCard& GetDataLevel(int lv) const {
        return DataOfLevel(levelDatasCombine, lv);
    }

    // Checked: at least one card and one class, min <= max, at most one class per card
    // class, a countdown above 0, at least one row.
    static std::unique_ptr<SO_LvData_CombineCard> Parse(const nlohmann::json& document,
                                                        std::string_view file);
    static std::unique_ptr<SO_LvData_CombineCard> Load(std::string_view file = kFile);
};
