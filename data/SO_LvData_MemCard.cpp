#include "data/SO_LvData_MemCard.h"

#include <string>

#include "data/AssetJson.h"

using namespace level_asset;

namespace {

SO_LvDiff_MemCard ReadDiff(const nlohmann::json& node, std::string_view file,
                           const std::string& where) {
    SO_LvDiff_MemCard d;
    d.eLevelType = ParseLevelType(node, file, where);
    Range(node, "minPair", "maxPair", 1, d.minPair, d.maxPair, file, where);
    Range(node, "minClass", "maxClass", 1, d.minClass, d.maxClass, file, where);
    ClassesWithinCardClasses(d.maxClass, file, where);
    d.timePlay = AtLeast(node, "timePlay", 1, file, where);
    return d;
}

}  // namespace

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Parse(const nlohmann::json& document,
                                                            std::string_view file) {
    return ParseTable(document, file, "levelDatasMem", &SO_LvData_MemCard::levelDatasMem, ReadDiff);
}

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
