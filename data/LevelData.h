#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ECardClass.h"

// Difficulty of a level-table row.
enum class ELevelType { Level_Easy = 0, Level_Normal = 1, Level_Hard = 2 };

// One row of a mini-game's level table.
struct LevelData {
    int levelID = 0;
    ELevelType eLevelType = ELevelType::Level_Easy;

    LevelData() = default;
    LevelData(int levelID_, ELevelType eLevelType_) : levelID(levelID_), eLevelType(eLevelType_) {}
};

// The built-in 50 rows of the card games' level tables, levels 1 to 50 in order.
std::vector<LevelData> DefaultLevelDatas();

// Row of level `lv`: index lv - 1 while it is inside the table, otherwise lv modulo the row
// count (so past the end the rows repeat shifted by one). A table without rows or a level
// below 1 has no row: std::out_of_range.
std::size_t LevelRowIndex(int lv, std::size_t rowCount);

// The difficulty record of a row's type; any value outside the enumeration means easy.
template <class D>
const D& SelectLevelType(ELevelType type, const D& easy, const D& normal, const D& hard) {
    if (type == ELevelType::Level_Hard) return hard;
    if (type == ELevelType::Level_Normal) return normal;
    return easy;
}

// The difficulty record of level `lv` of a table.
template <class D>
const D& LevelDifficulty(const std::vector<LevelData>& rows, int lv, const D& easy, const D& normal,
                         const D& hard) {
    return SelectLevelType(rows[LevelRowIndex(lv, rows.size())].eLevelType, easy, normal, hard);
}

// Reading the level-table assets (see the three SO_LvData_ classes). Each check throws
// AssetError naming the file and the entry.
namespace level_asset {

// The object `key` of the document, for a difficulty record's reader.
const nlohmann::json& Record(const nlohmann::json& document, const char* key,
                             std::string_view file);

// A non-empty list of {"levelID", "eLevelType"} rows; any whole number is a type.
std::vector<LevelData> ParseRows(const nlohmann::json& document, const char* key,
                                 std::string_view file);
ELevelType ParseLevelType(const nlohmann::json& node, std::string_view file,
                          const std::string& where);
// A whole number not below `minimum`.
int AtLeast(const nlohmann::json& node, const char* key, int minimum, std::string_view file,
            const std::string& where);
// node[minKey] <= node[maxKey], both read already.
void Ordered(int minValue, int maxValue, const char* minKey, const char* maxKey,
             std::string_view file, const std::string& where);
// The pair node[minKey], node[maxKey]: both at least `minimum`, and ordered.
void Range(const nlohmann::json& node, const char* minKey, const char* maxKey, int minimum,
           int& minValue, int& maxValue, std::string_view file, const std::string& where);
// At most one class per card class.
void ClassesWithinCardClasses(int maxClass, std::string_view file, const std::string& where);

// The difficulty reader of a card game whose record D holds a card-count range, a class range
// and a round time: reads "eLevelType", the count pair (minKey, maxKey) into (minCount,
// maxCount), "minClass"/"maxClass" (at most one class per card class) and "timePlay", each
// checked in that order.
template <class D>
auto CountAndClassReader(const char* minKey, const char* maxKey, int D::*minCount,
                         int D::*maxCount) {
    return [=](const nlohmann::json& node, std::string_view file, const std::string& where) {
        D d;
        d.eLevelType = ParseLevelType(node, file, where);
        Range(node, minKey, maxKey, 1, d.*minCount, d.*maxCount, file, where);
        Range(node, "minClass", "maxClass", 1, d.minClass, d.maxClass, file, where);
        ClassesWithinCardClasses(d.maxClass, file, where);
        d.timePlay = AtLeast(node, "timePlay", 1, file, where);
        return d;
    };
}

// A level table T: its difficulty records so_Easy, so_Normal and so_Hard, each read from the
// object of that name by `readDiff(node, file, where)`, and its rows from the list `rowsKey`
// into `rows`.
template <class T, class ReadDiff>
std::unique_ptr<T> ParseTable(const nlohmann::json& document, std::string_view file,
                              const char* rowsKey, std::vector<LevelData> T::*rows,
                              ReadDiff readDiff) {
    auto table = std::make_unique<T>();
    table->so_Easy = readDiff(Record(document, "so_Easy", file), file, "so_Easy");
    table->so_Normal = readDiff(Record(document, "so_Normal", file), file, "so_Normal");
    table->so_Hard = readDiff(Record(document, "so_Hard", file), file, "so_Hard");
    (*table).*rows = ParseRows(document, rowsKey, file);
    return table;
}

}  // namespace level_asset
