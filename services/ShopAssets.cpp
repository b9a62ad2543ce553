/*
 * Turns two parsed JSON documents into shop data: a catalogue of categories and items, and a
 * layout of groups, packs and rewards that refers to those items by id. The catalogue has to be
 * built first, because ShopLayoutFromJson resolves each id against it. Both go through Reader,
 * which checks the type of a field and throws an error naming the file and the entry. The first
 * fault ends the whole load, so a caller never receives a half-filled result.
 */
#include "services/ShopAssets.h"

#include <set>

#include "platform/world/PictureLibrary.h"

namespace {

using nlohmann::json;

// Typed access to JSON fields for one file. Each getter takes the location text of its object,
// used only to build the error message.
class Reader {
public:
    Reader(std::string_view file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ShopAssetError(file_ + ": " + where + ": " + what);
    }
    // Returns a reference into the document, so the document has to outlive its use. With
    // `required` off, an absent field reads as an empty list, but a field of the wrong type still
    // throws.
    const json& List(const json& object, const char* field, const std::string& where,
                     bool required = true) const {
        // Static because the function returns a reference; a local array would be gone by the time
        // the caller read it.
        static const json kEmpty = json::array();
        auto it = object.find(field);
        if (it == object.end()) {
            if (required) Fail(where, std::string(field) + " is missing");
            return kEmpty;
        }
        if (!it->is_array()) Fail(where, std::string(field) + " is not a list");
        return *it;
    }
    const json& Object(const json& list, size_t i, const std::string& where) const {
        if (!list[i].is_object()) Fail(where, "not an object");
        return list[i];
    }
    // `required` demands only that the field is present: an empty text passes, so callers that
    // need content test for it themselves.
    std::string Text(const json& object, const char* field, const std::string& where,
                     bool required = false) const {
        auto it = object.find(field);
        if (it == object.end()) {
            if (required) Fail(where, std::string(field) + " is missing");
            return {};
        }
        if (!it->is_string()) Fail(where, std::string(field) + " is not a text");
        return it->get<std::string>();
    }
    bool Bool(const json& object, const char* field, const std::string& where,
              bool fallback) const {
        auto it = object.find(field);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) Fail(where, std::string(field) + " is not true or false");
        return it->get<bool>();
    }
    std::int32_t Int(const json& object, const char* field, const std::string& where) const {
        auto it = object.find(field);
        if (it == object.end()) return 0;
        // The type test comes first, so the conversions run only on integers: 2147483647 passes,
        // while 2147483648, -1 and 2.0 are refused.
        if (!it->is_number_integer() || it->get<long long>() < 0 ||
            it->get<long long>() > INT32_MAX)
            Fail(where, std::string(field) + " is not a whole number from 0");
        return static_cast<std::int32_t>(it->get<long long>());
    }
    // A picture path; none when empty.
    platform::Sprite* Picture(const json& object, const char* field,
                              const std::string& where) const {
        std::string path = Text(object, field, where);
        return path.empty() ? nullptr : platform::PictureLibrary::LoadSprite(path);
    }

private:
    std::string file_;
};

// The {state, value} entries of the list `field`, in place of `out` when the list is there;
// value(entry, location) reads an entry's value.
template <class Entry, class Value>
void ReadStates(const Reader& r, const json& e, const char* field, const std::string& where,
                std::vector<Entry>& out, Value value) {
    // An absent list leaves the defaults in `out` alone, while a list that is present but empty
    // clears them.
    if (!e.contains(field)) return;
    out.clear();
    const json& list = r.List(e, field, where);
    for (size_t i = 0; i < list.size(); ++i) {
        // Builds nested locations: with `where` as items[2] "gold" and the field names, the first
        // entry reads items[2] "gold".names[0].
        const std::string at = where + "." + field + "[" + std::to_string(i) + "]";
        const json& entry = r.Object(list, i, at);
        // The braces evaluate left to right, so a missing state is reported before the value is
        // read. Repeated states are all kept, in file order.
        out.push_back({{r.Text(entry, "state", at, true), value(entry, at)}});
    }
}

void ReadTexts(const Reader& r, const json& e, const char* field, const std::string& where,
               std::vector<DictionaryString>& out) {
    ReadStates(r, e, field, where, out, [&r](const json& entry, const std::string& at) {
        return r.Text(entry, "value", at);
    });
}

void ReadIcons(const Reader& r, const json& e, const std::string& where,
               std::vector<DictionarySprite>& out) {
    ReadStates(r, e, "icons", where, out, [&r](const json& entry, const std::string& at) {
        return r.Picture(entry, "value", at);
    });
}

}  // namespace

// A linear search by exact id. The catalogue keeps ownership, so the pointer is good only while
// the catalogue holds the item.
BaseItem* ItemCatalogue::FindItem(std::string_view id) const {
    for (const auto& item : items)
        if (item->ID == id) return item.get();
    return nullptr;
}

CategoryItem* ItemCatalogue::FindCategory(std::string_view id) const {
    for (const auto& category : categories)
        if (category->ID == id) return category.get();
    return nullptr;
}

std::unique_ptr<ItemCatalogue> ItemCatalogue::FromJson(const nlohmann::json& document,
                                                       std::string_view file) {
    Reader r(file);
    // Tested before any field is looked up, so that a document of the wrong kind gets its own
    // message rather than one about a missing list.
    if (!document.is_object()) r.Fail("document", "not an object");
    auto catalogue = std::make_unique<ItemCatalogue>();
    // One set serves both kinds of entry; the prefixes "category " and "item " keep them apart, so
    // a category and an item may both have the ID "gold".
    std::set<std::string> ids;
    const json& categories = r.List(document, "categories", "document");
    for (size_t i = 0; i < categories.size(); ++i) {
        std::string where = "categories[" + std::to_string(i) + "]";
        const json& e = r.Object(categories, i, where);
        auto category = std::make_unique<CategoryItem>();
        category->ID = r.Text(e, "ID", where, true);
        if (category->ID.empty()) r.Fail(where, "ID is empty");
        if (!ids.insert("category " + category->ID).second) r.Fail(where, "ID listed twice");
        catalogue->categories.push_back(std::move(category));
    }
    const json& items = r.List(document, "items", "document");
    for (size_t i = 0; i < items.size(); ++i) {
        std::string where = "items[" + std::to_string(i) + "]";
        const json& e = r.Object(items, i, where);
        auto item = std::make_unique<BaseItem>();
        item->ID = r.Text(e, "ID", where, true);
        if (item->ID.empty()) r.Fail(where, "ID is empty");
        where += " \"" + item->ID + "\"";
        if (!ids.insert("item " + item->ID).second) r.Fail(where, "ID listed twice");
        const std::string category = r.Text(e, "category", where, true);
        // Works only because all categories were read in the loop above. The pointer stays valid
        // as the list grows, since each category is held by its own unique_ptr.
        item->categoryItem = catalogue->FindCategory(category);
        if (!item->categoryItem) r.Fail(where, "category \"" + category + "\" is not listed");
        ReadTexts(r, e, "names", where, item->Names);
        ReadTexts(r, e, "descriptions", where, item->Descriptions);
        ReadIcons(r, e, where, item->Icons);
        catalogue->items.push_back(std::move(item));
    }
    return catalogue;
}

std::shared_ptr<IAPPackConfig> ShopLayoutFromJson(const nlohmann::json& document,
                                                  std::string_view file,
                                                  const ItemCatalogue& items) {
    Reader r(file);
    if (!document.is_object()) r.Fail("document", "not an object");
    // Resolves an item id from a field. An optional field may be absent or empty and gives null,
    // but an id that is given must exist in the catalogue even when the field is optional.
    auto item = [&](const json& e, const char* field, const std::string& where,
                    bool required) -> BaseItem* {
        const std::string id = r.Text(e, field, where, required);
        if (id.empty()) {
            // Text has already refused an absent required field; this catches one that is present
            // but empty.
            if (required) r.Fail(where, std::string(field) + " is empty");
            return nullptr;
        }
        BaseItem* found = items.FindItem(id);
        if (!found) r.Fail(where, std::string(field) + " \"" + id + "\" is not an item");
        return found;
    };
    auto layout = std::make_shared<IAPPackConfig>();
    const json& groups = r.List(document, "iapGroupPacks", "document");
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::string gw = "iapGroupPacks[" + std::to_string(g) + "]";
        const json& ge = r.Object(groups, g, gw);
        IAPGroupPack group;
        group.headerGroup = r.Text(ge, "headerGroup", gw);
        group.groupIcon = r.Picture(ge, "groupIcon", gw);
        group.description = r.Text(ge, "description", gw);
        // A group that leaves this field out counts as in the shop, whereas the omitted pack flags
        // custom and hidePack read as false.
        group.inShopGroup = r.Bool(ge, "inShopGroup", gw, true);
        const json& packs = r.List(ge, "packReward", gw);
        for (size_t p = 0; p < packs.size(); ++p) {
            const std::string pw = gw + ".packReward[" + std::to_string(p) + "]";
            const json& pe = r.Object(packs, p, pw);
            IAPPack pack;
            pack.custom = r.Bool(pe, "custom", pw, false);
            pack.namePack = r.Text(pe, "namePack", pw);
            pack.description = r.Text(pe, "description", pw);
            pack.icon = r.Picture(pe, "icon", pw);
            pack.iconCost = r.Picture(pe, "iconCost", pw);
            pack.textCost = r.Text(pe, "textCost", pw);
            pack.hidePack = r.Bool(pe, "hidePack", pw, false);
            const std::string qw = pw + ".iapPackRequirement";
            auto qi = pe.find("iapPackRequirement");
            // Each pack must state its requirement, even as an empty object; that one would then
            // fail below, because iapProduct defaults to true and idIap would be empty.
            if (qi == pe.end() || !qi->is_object()) r.Fail(qw, "missing or not an object");
            IAPPackRequirement& req = pack.iapPackRequirement;
            req.iapProduct = r.Bool(*qi, "iapProduct", qw, true);
            req.idIap = r.Text(*qi, "idIap", qw);
            req.isStarterPack = r.Bool(*qi, "isStarterPack", qw, false);
            // Depends on iapProduct having been read above. A pack with iapProduct false must name
            // the item it is paid with; for a store product the item is optional.
            req.itemUse = item(*qi, "itemUse", qw, !req.iapProduct);
            // An omitted price reads as 0, which is accepted.
            req.priceAmount = r.Int(*qi, "priceAmount", qw);
            if (req.iapProduct && req.idIap.empty()) r.Fail(qw, "a store product needs an idIap");
            const json& rewards = r.List(pe, "reward", pw);
            for (size_t k = 0; k < rewards.size(); ++k) {
                const std::string rw = pw + ".reward[" + std::to_string(k) + "]";
                const json& re = r.Object(rewards, k, rw);
                IAPPackReward reward;
                reward.customIcon = r.Bool(re, "customIcon", rw, false);
                reward.iconReward = r.Picture(re, "iconReward", rw);
                // Always required, unlike itemUse, so a reward without a known item stops the
                // load.
                reward.rewardItem = item(re, "rewardItem", rw, true);
                reward.rewardValue = r.Int(re, "rewardValue", rw);
                pack.reward.push_back(std::move(reward));
            }
            group.packReward.push_back(std::move(pack));
        }
        layout->iapGroupPacks.push_back(std::move(group));
    }
    return layout;
}
