#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CardDataSO.h"
#include "data/RateCardUnlockData.h"
#include "data/TableFault.h"

// The designer's card data in JSON: the card table and the scripted first packs. Both are
// checked when they load; a failure throws AssetError naming the file and the row (rows
// counted from 1).
//
// Card table file: {"DataStatsBase":[{"ID":"1","NameID":...,"themeCard":1},...]} with every
// field of the card record (rareItem and shinyBadge may be left out).
// Scripted packs file: {"rateCardUnlockData":[{"theme":1,"level":1,"note":"...",
// "infoCardUnlock":[{"IDPack":"Card 0","IDCard":3,"numStar":1,"rarity":0},...]},...]}.
class CardDataFiles {
public:
    static constexpr const char* kCardTableAsset = "DataCardStats";
    static constexpr const char* kScriptedPacksAsset = "RateLevelCardUnlock";
    static constexpr const char* kCardTableFile = "DataCardStats.json";
    static constexpr const char* kScriptedPacksFile = "RateLevelCardUnlock.json";

    static std::vector<CardDataSO> ReadCardTable(const std::filesystem::path& file);
    // Checked against the card table the packs draw from.
    static std::vector<RateCardUnlockData> ReadScriptedPacks(const std::filesystem::path& file,
                                                             const std::vector<CardDataSO>& table);

    // The same from text; `file` only names it in the messages.
    static std::vector<CardDataSO> ParseCardTable(std::string_view text, std::string_view file);
    static std::vector<RateCardUnlockData> ParseScriptedPacks(std::string_view text,
                                                              std::string_view file,
                                                              const std::vector<CardDataSO>& table);

    // What the game cannot use in the tables (the first fault found), whether read from a
    // file or from the workbook: values outside their ranges, a repeated ID, picture or level,
    // a collection without a card of every rarity and class, a pack card not in the table, a
    // store level without its pack.
    static std::optional<TableFault> CheckCardTable(const std::vector<CardDataSO>& table);
    static std::optional<TableFault> CheckScriptedPacks(
        const std::vector<RateCardUnlockData>& packs, const std::vector<CardDataSO>& table);

    // The files' text as kept in assets/: one record per line, a blank after each "," and ":".
    static std::string CardTableText(const std::vector<CardDataSO>& table);
    static std::string ScriptedPacksText(const std::vector<RateCardUnlockData>& packs);

    // The store levels that can be bought while `entryCount` scripted entries last (the
    // scripted phase covers the first entryCount - 1 packs received), ascending.
    static std::vector<int> ScriptedLevelsNeeded(int entryCount);

    // Loads both files from the folder and registers them as the resources "DataCardStats" and
    // "RateLevelCardUnlock" of the current engine. On a failure nothing is registered and the
    // message also goes to the console as an error.
    static void RegisterAssets(const std::filesystem::path& folder);
};
