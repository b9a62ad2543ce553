/*
 * Supplies the built-in level rows, maps a level to its row, and holds the checked readers from
 * which level_asset's templates assemble a table. The readers report the file and the entry path,
 * so each caller passes down the path it has built so far.
 */
#include "data/LevelData.h"

#include <algorithm>
#include <array>

#include "data/AssetJson.h"

std::vector<LevelData> DefaultLevelDatas() {
    static constexpr std::array kHard{5,  9,  11, 13, 15, 17, 20, 21, 23, 26, 28,
                                      32, 34, 37, 38, 40, 42, 45, 48, 49, 50};
    static constexpr std::array kEasy{1, 2, 4, 6};
    std::vector<LevelData> rows;
    rows.reserve(50);
    for (int level = 1; level <= 50; ++level) {
        ELevelType type = ELevelType::Level_Normal;
        if (std::find(kEasy.begin(), kEasy.end(), level) != kEasy.end())
            type = ELevelType::Level_Easy;
        else if (std::find(kHard.begin(), kHard.end(), level) != kHard.end())
            type = ELevelType::Level_Hard;
        rows.emplace_back(level, type);
    }
    return rows;
}

// With 50 rows, level 50 gives index 49, level 51 gives 51 % 50 = 1 and level 100 gives 0. The
// empty-table check also keeps the modulo from dividing by zero.
std::size_t LevelRowIndex(int lv, std::size_t rowCount) {
    if (rowCount == 0) throw std::out_of_range("the level table has no rows");
    if (lv < 1) throw std::out_of_range("no level-table row for level " + std::to_string(lv));
    auto index = static_cast<std::size_t>(lv - 1);
    if (index >= rowCount) index = static_cast<std::size_t>(lv) % rowCount;
    return index;
}

namespace level_asset {

const nlohmann::json& Record(const nlohmann::json& document, const char* key,
                             std::string_view file) {
    return AssetJson::Member(document, key, file, "");
}

ELevelType ParseLevelType(const nlohmann::json& node, std::string_view file,
                          const std::string& where) {
    // The number is cast without a range check; SelectLevelType later treats an unknown type as
    // easy.
    return static_cast<ELevelType>(AssetJson::Int(node, "eLevelType", file, where));
}

std::vector<LevelData> ParseRows(const nlohmann::json& document, const char* key,
                                 std::string_view file) {
    const nlohmann::json& list = AssetJson::Array(document, key, file, "");
    // An empty list is refused at load time, before LevelRowIndex could throw for it during a
    // lookup.
    if (list.empty()) AssetJson::Fail(file, key, "the level table has no rows");
    std::vector<LevelData> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        int id = AssetJson::Int(list[i], "levelID", file, where);
        // Lookup goes by position in the list, not by levelID, so the order of the entries decides
        // which level a row serves.
        rows.emplace_back(id, ParseLevelType(list[i], file, where));
    }
    return rows;
}

int AtLeast(const nlohmann::json& node, const char* key, int minimum, std::string_view file,
            const std::string& where) {
    int v = AssetJson::Int(node, key, file, where);
    if (v < minimum)
        AssetJson::Fail(file, where + "." + key, "must be at least " + std::to_string(minimum));
    return v;
}

void Ordered(int minValue, int maxValue, const char* minKey, const char* maxKey,
             std::string_view file, const std::string& where) {
    if (minValue > maxValue)
        AssetJson::Fail(file, where, std::string(minKey) + " is above " + maxKey);
}

// Both outputs are written before their order is checked. Equal values pass, giving a range of
// one; 3 and 2 fail.
void Range(const nlohmann::json& node, const char* minKey, const char* maxKey, int minimum,
           int& minValue, int& maxValue, std::string_view file, const std::string& where) {
    minValue = AtLeast(node, minKey, minimum, file, where);
    maxValue = AtLeast(node, maxKey, minimum, file, where);
    Ordered(minValue, maxValue, minKey, maxKey, file, where);
}

void ClassesWithinCardClasses(int maxClass, std::string_view file, const std::string& where) {
    // Testing the maximum is enough, because Range has already made sure the minimum is not above
    // it. Twelve classes pass, 13 fail.
    if (maxClass > kCardClassCount)
        AssetJson::Fail(file, where + ".maxClass", "more classes than card classes");
}

}  // namespace level_asset
