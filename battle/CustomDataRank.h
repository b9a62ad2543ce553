#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace _Game::Rank {

// The bot identities of the generated leaderboard and of the opponents: 197 country codes and
// 290 display names (272 given names, then 18 handles). Every instance builds both lists anew.
// The names are designer data, read once per engine from assets/bot_names.json.
class CustomDataRank {
public:
    static constexpr const char* kNamesFile = "bot_names.json";
    static constexpr size_t kGivenNameCount = 272;
    static constexpr size_t kHandleCount = 18;

    std::vector<std::string> listFlag;
    std::vector<std::string> listName;

    CustomDataRank();

    // Entries drawn uniformly with the engine's generator.
    std::string GetRandomFlag() const;
    std::string GetRandomName() const;

    // The display names of a names file: its "givenNames" (272 capitalised words of 3 to 11
    // letters) then its "handles" (18 of 4 to 11 characters without blanks), all distinct.
    // Throws AssetError naming `file` and the entry that breaks a rule.
    static std::vector<std::string> ReadNames(const nlohmann::json& document,
                                              std::string_view file);
};

}  // namespace _Game::Rank
