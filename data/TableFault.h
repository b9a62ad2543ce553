#pragma once

#include <cstddef>
#include <optional>
#include <string>

// What is wrong with a designer table, by the row and field at fault, so that the game's
// loader can name its file's entry and the workbook importer the cell. `what` says the value
// found and what was expected ("Rarity 7 is outside 0 to 5").
struct TableFault {
    std::optional<std::size_t> row = {};       // index in the table; none for the whole table
    std::string field = {};                    // the field at fault; empty for the whole row
    std::optional<std::size_t> slot = {};      // for a field of a pack slot: the slot
    std::string what = {};                     // without the clash's place
    std::optional<std::size_t> clashRow = {};  // the row it clashes with ("... by row 3")
};
