#pragma once

#include <string>

// One leaderboard row.
struct DataUser {
    std::string name;     // the displayed name
    int stt = 0;          // the rank number shown; -1 shows "?"
    std::string flag;     // lower-case two-letter country code
    std::string avartar;  // avatar id as decimal text
    int rankPoint = 0;

    friend bool operator==(const DataUser&, const DataUser&) = default;
};
