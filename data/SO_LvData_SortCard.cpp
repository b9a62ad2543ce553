/*
 * Loads the sort-puzzle level table and draws random values from its difficulty ranges. Load reads
 * the JSON, and Parse passes ReadDiff to the shared ParseTable as the reader of a difficulty
 * record. ReadDiff checks each range by itself first and then the ranges against each other.
 */
#include "data/SO_LvData_SortCard.h"

#include <string>

#include "data/AssetJson.h"
#include "platform/core/Random.h"

using namespace level_asset;

namespace {

// Range leaves out its upper bound, so 1 is added to make max reachable: 4 to 6 becomes Range(4,
// 7), and equal ends such as 6 and 6 give 6.
int Draw(int min, int max) {
    return platform::Random::Range(min, max + 1);
}

SO_LvDiff_SortCard ReadDiff(const nlohmann::json& node, std::string_view file,
                            const std::string& where) {
    SO_LvDiff_SortCard d;
    d.eLevelType = ParseLevelType(node, file, where);
    Range(node, "minClass", "maxClass", 1, d.minClass, d.maxClass, file, where);
    ClassesWithinCardClasses(d.maxClass, file, where);
    Range(node, "minCardWithClass", "maxCardWithClass", 1, d.minCardWithClass, d.maxCardWithClass,
          file, where);
    Range(node, "minHolder", "maxHolder", 1, d.minHolder, d.maxHolder, file, where);
    Range(node, "minStack", "maxStack", 1, d.minStack, d.maxStack, file, where);
    Range(node, "minCardInStack", "maxCardInStack", 1, d.minCardInStack, d.maxCardInStack, file,
          where);
    Range(node, "minClassInStack", "maxClassInStack", 1, d.minClassInStack, d.maxClassInStack, file,
          where);
    d.timePlay = AtLeast(node, "timePlay", 1, file, where);
    // Class and stack numbers are drawn independently, so the most classes must fit the fewest
    // stacks. The defaults, 3 classes and 4 stacks, pass; 5 classes with 4 stacks fail.
    if (d.maxClass > d.minStack)
        AssetJson::Fail(file, where, "maxClass is above minStack (a class would have no stack)");
    // The same worst case for cards: the fewest copies of a class against the most stacks. 10
    // copies for 6 stacks pass, 5 fail.
    if (d.minCardWithClass < d.maxStack)
        AssetJson::Fail(file, where,
                        "minCardWithClass is below maxStack (a stack could be dealt empty)");
    return d;
}

}  // namespace

int SO_LvDiff_SortCard::ClassNumber() const {
    // A caller that needs the same number twice must keep the result, as a second call may differ.
    return Draw(minClass, maxClass);
}
int SO_LvDiff_SortCard::CardWithClass() const {
    return Draw(minCardWithClass, maxCardWithClass);
}
int SO_LvDiff_SortCard::Holder() const {
    return Draw(minHolder, maxHolder);
}
int SO_LvDiff_SortCard::Stack() const {
    return Draw(minStack, maxStack);
}
int SO_LvDiff_SortCard::CardInStack() const {
    return Draw(minCardInStack, maxCardInStack);
}
int SO_LvDiff_SortCard::ClassInStack() const {
    return Draw(minClassInStack, maxClassInStack);
}

std::unique_ptr<SO_LvData_SortCard> SO_LvData_SortCard::Parse(const nlohmann::json& document,
                                                              std::string_view file) {
    return ParseTable(document, file, "levelDatasSort", &SO_LvData_SortCard::levelDatasSort,
                      ReadDiff);
}

std::unique_ptr<SO_LvData_SortCard> SO_LvData_SortCard::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
