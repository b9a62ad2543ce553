#include "data/SO_LvData_CombineCard.h"

#include <string>

#include "data/AssetJson.h"

using namespace level_asset;

namespace {

SO_LvDiff_CombineCard ReadDiff(const nlohmann::json& node, std::string_view file,
                               const std::string& where) {
    SO_LvDiff_CombineCard d;
    d.eLevelType = ParseLevelType(node, file, where);
    Range(node, "minCard", "maxCard", 1, d.minCard, d.maxCard, file, where);
    Range(node, "minClass", "maxClass", 1, d.minClass, d.maxClass, file, where);
    ClassesWithinCardClasses(d.maxClass, file, where);
    d.timePlay = AtLeast(node, "timePlay", 1, file, where);
    return d;
}

}  // namespace

std::unique_ptr<SO_LvData_CombineCard> SO_LvData_CombineCard::Parse(const nlohmann::json& document,
                                                                    std::string_view file) {
    return ParseTable(document, file, "levelDatasCombine",
                      &SO_LvData_CombineCard::levelDatasCombine, ReadDiff);
}

std::unique_ptr<SO_LvData_CombineCard> SO_LvData_CombineCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
