#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "services/BaseItem.h"
#include "services/CategoryItem.h"
#include "services/IAPPackConfig.h"

// The shop's item assets: the categories and the items that packs cost and give.
class ItemCatalogue : public platform::Object {
public:
    std::vector<std::unique_ptr<CategoryItem>> categories;
    std::vector<std::unique_ptr<BaseItem>> items;

    BaseItem* FindItem(std::string_view id) const;
    CategoryItem* FindCategory(std::string_view id) const;

    // {"categories": [{"ID"}], "items": [{"ID", "category", "names", "descriptions",
    // "icons"}]}; names and descriptions are lists of {"state", "value"} texts, icons lists of
    // {"state", "value"} picture paths. Ids are unique and not empty; every item names a
    // listed category. Throws ShopAssetError "<file>: <entry>: <what>".
    static std::unique_ptr<ItemCatalogue> FromJson(const nlohmann::json& document,
                                                   std::string_view file);
};

// {"iapGroupPacks": [...]} with the fields of the layout records; items are named by their
// ids in `items`. A store product pack needs an idIap; a pack priced in an item needs a
// known item and a price of at least 0; every reward needs a known item. Throws
// ShopAssetError "<file>: iapGroupPacks[<g>].packReward[<p>]...: <what>".
std::shared_ptr<IAPPackConfig> ShopLayoutFromJson(const nlohmann::json& document,
                                                  std::string_view file,
                                                  const ItemCatalogue& items);

class ShopAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
