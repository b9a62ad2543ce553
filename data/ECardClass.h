#pragma once

#include <iosfwd>
#include <string>

// The card classes; their names are the folder names of the card pictures.
enum class ECardClass {
    Metal = 0,
    Water = 1,
    Wood = 2,
    Fire = 3,
    Earth = 4,
    Neutral = 5,
    Death = 6,
    Etermity = 7,
    Gold = 8,
    Love = 9,
    Music = 10,
    Royal = 11,
};

inline constexpr int kCardClassCount = 12;

// The value's name ("Fire"), or its decimal text when it names no class.
std::string ToString(ECardClass cardClass);
std::ostream& operator<<(std::ostream& out, ECardClass cardClass);
