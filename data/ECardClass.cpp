/*
 * Turns a card class into text, for strings and streams alike: 3 gives "Fire", 12 gives "12".
 */
#include "data/ECardClass.h"

#include <array>
#include <ostream>

std::string ToString(ECardClass cardClass) {
    // Indexed by enum value, so the order must match ECardClass.
    static constexpr std::array<const char*, kCardClassCount> names{
        "Metal", "Water",    "Wood", "Fire", "Earth", "Neutral",
        "Death", "Etermity", "Gold", "Love", "Music", "Royal"};
    int value = static_cast<int>(cardClass);
    if (value < 0 || value >= kCardClassCount) return std::to_string(value);
    return names[static_cast<size_t>(value)];
}

std::ostream& operator<<(std::ostream& out, ECardClass cardClass) {
    return out << ToString(cardClass);
}
