/*
 * Loads the picture-puzzle level table: Load reads the JSON and Parse hands it to the shared
 * ParseTable, so only the key names and target fields are given here.
 */
#include "data/SO_LvData_CombineCard.h"

#include "data/AssetJson.h"

using namespace level_asset;

std::unique_ptr<SO_LvData_CombineCard> SO_LvData_CombineCard::Parse(const nlohmann::json& document,
                                                                    std::string_view file) {
    // Each key name is paired with the member it fills, so a renamed field or key must be changed
    // in both.
    return ParseTable(document, file, "levelDatasCombine",
                      &SO_LvData_CombineCard::levelDatasCombine,
                      CountAndClassReader("minCard", "maxCard", &SO_LvDiff_CombineCard::minCard,
                                          &SO_LvDiff_CombineCard::maxCard));
}

std::unique_ptr<SO_LvData_CombineCard> SO_LvData_CombineCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
