#include "data/SO_LvData_MemCard.h"

#include <string>

#include "data/AssetJson.h"

using namespace level_asset;

namespace {

SO_LvDiff_MemCard ParseDiff(const nlohmann::json& document, const char* key,
                            std::string_view file) {
    const nlohmann::json& node = AssetJson::Member(document, key, file, "");
    const std::string where = key;
    SO_LvDiff_MemCard d;
    d.eLevelType = ParseLevelType(node, file, where);
    d.minPair = AtLeast(node, "minPair", 1, file, where);
    d.maxPair = AtLeast(node, "maxPair", 1, file, where);
    Ordered(d.minPair, d.maxPair, "minPair", "maxPair", file, where);
    d.minClass = AtLeast(node, "minClass", 1, file, where);
    d.maxClass = AtLeast(node, "maxClass", 1, file, where);
    Ordered(d.minClass, d.maxClass, "minClass", "maxClass", file, where);
    if (d.maxClass > kCardClassCount)
        AssetJson::Fail(file, where + ".maxClass", "more classes than card classes");
    d.timePlay = AtLeast(node, "timePlay", 1, file, where);
    return d;
}

}  // namespace

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Parse(const nlohmann::json& document,
                                                            std::string_view file) {
    auto table = std::make_unique<SO_LvData_MemCard>();
    table->so_Easy = ParseDiff(document, "so_Easy", file);
    table->so_Normal = ParseDiff(document, "so_Normal", file);
    table->so_Hard = ParseDiff(document, "so_Hard", file);
    table->levelDatasMem = ParseRows(document, "levelDatasMem", file);
    return table;
}

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
