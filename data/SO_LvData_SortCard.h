#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LevelData.h"
#include "data/LevelTable.h"

// Difficulty of a sort-puzzle level. Each reading of a range is a new uniform draw from min
// to max, both ends included.
struct SO_LvDiff_SortCard {
    ELevelType eLevelType = ELevelType::Level_Easy;
    int minClass = 2;
    int maxClass = 3;
    int minCardWithClass = 10;
    int maxCardWithClass = 10;
    int minHolder = 6;
    int maxHolder = 6;
    int minStack = 4;
    int maxStack = 6;
    int minCardInStack = 4;
    int maxCardInStack = 10;
    int minClassInStack = 1;
    int maxClassInStack = 2;
    int timePlay = 60;  // seconds of the round's countdown

    // A uniform integer from the first argument up to, not including, the second.
    using RangeDraw = std::function<int(int, int)>;

    // Draws from the engine's generator.
    int ClassNumber() const;
    int CardWithClass() const;
    int Holder() const;
    int Stack() const;
    int CardInStack() const;
    int ClassInStack() const;

    // Draws from `range`.
    int ClassNumber(const RangeDraw& range) const { return range(minClass, maxClass + 1); }
    int CardWithClass(const RangeDraw& range) const {
        return range(minCardWithClass, maxCardWithClass + 1);
    }
    int Holder(const RangeDraw& range) const { return range(minHolder, maxHolder + 1); }
    int Stack(const RangeDraw& range) const { return range(minStack, maxStack + 1); }
    int CardInStack(const RangeDraw& range) const {
        return range(minCardInStack, maxCardInStack + 1);
    }
    int ClassInStack(const RangeDraw& range) const {
        return range(minClassInStack, maxClassInStack + 1);
    }
};

// The sort-puzzle level table: three difficulty records and the level rows.
class SO_LvData_SortCard : public LevelTable<SO_LvDiff_SortCard> {
public:
    static constexpr const char* kFile = "level_sort_card.json";
    static constexpr const char* kResourcePath = "SO/LvData_SortCard";

    std::vector<LevelData> levelDatasSort = DefaultLevelDatas();

    const SO_LvDiff_SortCard& GetDataLevel(int lv) const { return DataOfLevel(levelDatasSort, lv); }

    // Checked beyond min <= max and a countdown above 0, the limits the stack generation
    // needs: classes in a round at most the fewest stacks, copies per class at least the most
    // stacks, at least one class per stack, at least one row.
    static std::unique_ptr<SO_LvData_SortCard> Parse(const nlohmann::json& document,
                                                     std::string_view file);
    static std::unique_ptr<SO_LvData_SortCard> Load(std::string_view file = kFile);
};
