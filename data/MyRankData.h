#pragma once

#include <string>

// The player's leaderboard profile, read from and written to the preference store at every
// access (no cache, no flush).
class MyRankData {
public:
    static constexpr const char* kPlayerName = "player_name";
    static constexpr const char* kSttRank = "stt_rank";
    static constexpr const char* kCountryCode = "country_code";
    static constexpr const char* kAvrtar = "avrtar";

    // The saved name; empty until the player saves one.
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);
    // The rank number the lobby shows; 0 when absent.
    static int sttRank();
    static void SetSttRank(int value);
    // Lower-case two-letter country code; empty until the start-up stores the device's.
    static std::string countryCode();
    static void SetCountryCode(const std::string& value);
    // The avatar id as decimal text; empty until the home widget stores one.
    static std::string avrtar();
    static void SetAvrtar(const std::string& value);
};
