/*
 * Loads the memory-pairs level table: Load reads the JSON and Parse hands it to the shared
 * ParseTable with this table's names.
 */
#include "data/SO_LvData_MemCard.h"

#include "data/AssetJson.h"

using namespace level_asset;

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Parse(const nlohmann::json& document,
                                                            std::string_view file) {
    // The pair count takes the count role here; "minPair" and "maxPair" must stay matched with
    // their member pointers.
    return ParseTable(document, file, "levelDatasMem", &SO_LvData_MemCard::levelDatasMem,
                      CountAndClassReader("minPair", "maxPair", &SO_LvDiff_MemCard::minPair,
                                          &SO_LvDiff_MemCard::maxPair));
}

std::unique_ptr<SO_LvData_MemCard> SO_LvData_MemCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
