/*
 * Turns a rarity into text by indexing a name table in enum order, with the number itself as
 * fallback: 1 gives "Rare", 6 gives "6".
 */
#include "data/ECardRarity.h"

#include <array>
#include <ostream>

std::string ToString(ECardRarity rarity) {
    static constexpr std::array<const char*, kCardRarityCount> names{
        "Common", "Rare", "Unique", "Epic", "Legendary", "Ultimate"};
    int value = static_cast<int>(rarity);
    if (value < 0 || value >= kCardRarityCount) return std::to_string(value);
    return names[static_cast<size_t>(value)];
}

std::ostream& operator<<(std::ostream& out, ECardRarity rarity) {
    return out << ToString(rarity);
}
