#pragma once

#include <string>

// The first-open day of the install, sent with every analytics event.
class TrackUser {
public:
    static constexpr const char* KEY_SAVE = "qor_first_opened_day";

    std::string firstOpenedDay;

    // The cached day, loaded first while the cache is empty or blank.
    const std::string& FirstOpenedDay();
    // firstOpenedDay := the stored text; when that is empty or blank, today's UTC date as
    // "dd/MM/yyyy", which is also stored (no explicit save).
    void Load();
};
