/*
 * Checks the flag and name lists that a rank table builds from the shipped assets, and the errors
 * raised for a malformed names document. The first test constructs the table while an engine is
 * alive. The second spoils a valid in-memory document in one place per case, passes it to
 * ReadNames and compares the whole message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/CustomDataRank.h"
#include "data/AssetFiles.h"
#include "platform/core/Engine.h"

using _Game::Rank::CustomDataRank;
using namespace platform;

namespace {

// A names document that passes: "Naaa", "Naab", ... and "hand_aa", ...
nlohmann::json ValidNames() {
    // The counts must be exact, 272 given names and 18 handles. The index is written in base 26,
    // so entry 271 is "Nakl" and no name repeats.
    nlohmann::json doc;
    doc["givenNames"] = nlohmann::json::array();
    for (int i = 0; i < 272; ++i)
        doc["givenNames"].push_back(std::string("N") + char('a' + i / 676) +
                                    char('a' + i / 26 % 26) + char('a' + i % 26));
    doc["handles"] = nlohmann::json::array();
    for (int i = 0; i < 18; ++i) doc["handles"].push_back(std::string("hand_a") + char('a' + i));
    return doc;
}

// An empty result means the document was accepted. Only AssetError is caught; another exception
// would fail the test.
std::string ErrorOf(const nlohmann::json& doc) {
    try {
        CustomDataRank::ReadNames(doc, "names.json");
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(CustomDataRankTest, TheShippedTablesHaveTheirShape) {
    Engine engine;
    CustomDataRank rank;
    ASSERT_EQ(rank.listFlag.size(), 197u);
    EXPECT_EQ(std::set<std::string>(rank.listFlag.begin(), rank.listFlag.end()).size(), 197u);
    EXPECT_EQ(rank.listFlag.front(), "af");
    EXPECT_EQ(rank.listFlag[36], "cn");
    EXPECT_EQ(rank.listFlag.back(), "zw");
    for (const std::string& f : rank.listFlag)
        EXPECT_TRUE(f.size() == 2 && std::islower(f[0]) && std::islower(f[1])) << f;

    // The 272 given names and 18 handles together. Eleven characters is the upper limit for both
    // kinds.
    ASSERT_EQ(rank.listName.size(), 290u);
    for (const std::string& name : rank.listName) EXPECT_LE(name.size(), 11u) << name;

    // Emptying one table's list must not reach the next table.
    rank.listName.clear();
    EXPECT_EQ(CustomDataRank().listName.size(), 290u) << "every instance builds its lists anew";
}

TEST(CustomDataRankTest, ABrokenNamesFileNamesTheFileAndTheEntry) {
    // The unspoilt document has to pass, or the cases below could fail for a reason of their own.
    EXPECT_EQ(ErrorOf(ValidNames()), "");
    struct Case {
        const char* what;
        void (*spoil)(nlohmann::json&);
        const char* message;
    };
    // In the duplicate case the handle "Naab" has a valid length but equals the second given name,
    // so repeats are looked for across both lists.
    const Case cases[] = {
        {"not an object", [](nlohmann::json& d) { d = nlohmann::json::array(); },
         "names.json: the top level is not an object"},
        {"a name short", [](nlohmann::json& d) { d["givenNames"].erase(5); },
         "names.json: \"givenNames\" has 271 entries, not 272"},
        {"two letters", [](nlohmann::json& d) { d["givenNames"][3] = "Al"; },
         "names.json: givenNames[3] \"Al\": a given name is one capital and 2 to 10 small letters"},
        {"not capitalised", [](nlohmann::json& d) { d["givenNames"][0] = "james"; },
         "names.json: givenNames[0] \"james\": a given name is one capital and 2 to 10 small "
         "letters"},
        {"twelve letters", [](nlohmann::json& d) { d["givenNames"][9] = "Maximilianus"; },
         "names.json: givenNames[9] \"Maximilianus\": a given name is one capital and 2 to 10 "
         "small letters"},
        {"a blank in a handle", [](nlohmann::json& d) { d["handles"][2] = "has blank"; },
         "names.json: handles[2] \"has blank\": a handle has 4 to 11 characters and no blanks"},
        {"a handle as a number", [](nlohmann::json& d) { d["handles"][1] = 5; },
         "names.json: handles[1]: not a text"},
        {"listed twice", [](nlohmann::json& d) { d["handles"][17] = "Naab"; },
         "names.json: handles[17] \"Naab\": listed twice"},
        {"no handles", [](nlohmann::json& d) { d.erase("handles"); },
         "names.json: no \"handles\" list"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so no damage carries over to the next.
        nlohmann::json doc = ValidNames();
        c.spoil(doc);
        EXPECT_EQ(ErrorOf(doc), c.message) << c.what;
    }
}
