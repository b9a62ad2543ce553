/*
 * Looks up an item's names, descriptions, icons and models by state. The getters that take a state
 * share ByState and its fallback to entry 0, except GetIconDict, which wants an exact match. The
 * getters without arguments read entry 0 directly.
 */
#include "services/BaseAbstractItem.h"

namespace {

// The entry of that state, else entry 0; null when the list is empty.
template <class E>
const E* ByState(const std::vector<E>& list, std::string_view state) {
    // The result points into the list, so it holds only while the list is unchanged; callers read
    // the value out at once.
    if (list.empty()) return nullptr;
    for (const E& e : list)
        if (e.state == state) return &e;
    // With entries "Default" and "Gold", asking for "Gold" gives the second and "Silver" falls
    // back to "Default".
    return &list.front();
}

}  // namespace

BaseAbstractItem::BaseAbstractItem() {
    // The outer braces build the entry and the inner ones its DictionaryObject base.
    Names.push_back({{kDefaultState, {}}});
    Descriptions.push_back({{kDefaultState, {}}});
    Icons.push_back({{kDefaultState, {}}});
    Models.push_back({{kDefaultState, {}}});
}

platform::Sprite* BaseAbstractItem::Icon() const {
    return Icons.empty() ? nullptr : Icons.front().value.get();
}

std::string BaseAbstractItem::Name() const {
    // An empty list gives the text "null" here, whereas GetName gives no value.
    return Names.empty() ? "null" : Names.front().value;
}

platform::GameObject* BaseAbstractItem::Model() const {
    return Models.empty() ? nullptr : Models.front().value.get();
}

std::string BaseAbstractItem::Description() const {
    return Descriptions.empty() ? std::string() : Descriptions.front().value;
}

std::optional<std::string> BaseAbstractItem::GetName(std::string_view state) const {
    const DictionaryString* e = ByState(Names, state);
    // An entry whose text is empty still counts as a value; only an empty list gives none.
    return e ? std::optional<std::string>(e->value) : std::nullopt;
}

std::optional<std::string> BaseAbstractItem::GetDescription(std::string_view state) const {
    const DictionaryString* e = ByState(Descriptions, state);
    return e ? std::optional<std::string>(e->value) : std::nullopt;
}

platform::Sprite* BaseAbstractItem::GetIcon(std::string_view state) const {
    const DictionarySprite* e = ByState(Icons, state);
    return e ? e->value.get() : nullptr;
}

platform::GameObject* BaseAbstractItem::GetModel(std::string_view state) const {
    const DictionaryGameObject* e = ByState(Models, state);
    return e ? e->value.get() : nullptr;
}

const DictionarySprite* BaseAbstractItem::GetIconDict(std::string_view state) const {
    // Null tells the caller that the state has no icon entry of its own, which GetIcon would hide
    // by falling back.
    for (const DictionarySprite& e : Icons)
        if (e.state == state) return &e;
    return nullptr;
}

platform::Sprite* BaseAbstractItem::GetIcon(int index) const {
    // With two icons, 0 and 1 are valid, while -1 and 2 give null.
    if (index < 0 || static_cast<size_t>(index) >= Icons.size()) return nullptr;
    return Icons[static_cast<size_t>(index)].value.get();
}
