#pragma once

#include <iosfwd>
#include <string>

// Ranks cards, store rows and pack types.
enum class ECardRarity { Common = 0, Rare = 1, Unique = 2, Epic = 3, Legendary = 4, Ultimate = 5 };

inline constexpr int kCardRarityCount = 6;

// The value's name ("Rare"), or its decimal text when it names no rarity.
std::string ToString(ECardRarity rarity);
std::ostream& operator<<(std::ostream& out, ECardRarity rarity);
