/*
 * Runs the readers of the card table and the scripted packs over the shipped JSON, then over
 * copies with one deliberate mistake each. The shipped data must load and also keep balance rules,
 * such as rarity counts, class spread and strength order. A broken copy must give the exact error
 * text with file and row. The scripted packs are read against a loaded card table, so the table
 * comes first wherever both are used. Two tests go further and register the files as engine
 * assets, one of them playing through a new player's first packs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CardDataTestSupport.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The shipped designer data: the folder ctest names, else the working directory's assets/.
std::filesystem::path AssetFolder() {
    // An empty variable counts as unset, and the null check has to come before the dereference.
    const char* folder = std::getenv("TALLYFOLD_ASSETS");
    return folder && *folder ? folder : "assets";
}

std::filesystem::path Shipped(const char* name) {
    return AssetFolder() / name;
}

// A file that cannot be opened gives the parser no input, so it throws and the calling test fails.
json ShippedJson(const char* name) {
    std::ifstream in(Shipped(name));
    return json::parse(in);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // reader opens the file. Truncating lets successive cases reuse one name.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<CardDataSO> ShippedTable() {
    return CardDataFiles::ReadCardTable(Shipped(CardDataFiles::kCardTableFile));
}

// The message of the AssetError that `load` throws; empty when it throws none.
std::string AssetErrorOf(const std::function<void()>& load) {
    // Only AssetError is turned into text. Another exception type escapes to the test framework
    // and fails the test instead of passing for a load error.
    try {
        load();
    } catch (const AssetError& error) {
        return error.what();
    }
    return {};
}

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, which have the bit
// pattern 10xxxxxx. For example, the two bytes C3 A9 count as one, since A9 & C0 is 80.
int CodePoints(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

TEST(ShippedCardTable, LoadsWithoutError) {
    auto table = CardDataFiles::ReadCardTable(Shipped(CardDataFiles::kCardTableFile));
    EXPECT_EQ(table.size(), 126u);
}

TEST(ShippedCardTable, HasTwoCollectionsOfSixtyThreeWithTheRarityCounts) {
    std::vector<CardDataSO> table = ShippedTable();
    ASSERT_EQ(table.size(), 126u);
    // The counts add up to 63 (15 + 14 + 12 + 9 + 7 + 6), which gives 126 for the two collections.
    const std::map<int, int> perRarity{{0, 15}, {1, 14}, {2, 12}, {3, 9}, {4, 7}, {5, 6}};
    for (size_t i = 0; i < table.size(); ++i) {
        // IDs follow file order without gaps: index 62 holds ID 63, the last card of collection 1,
        // and index 63 holds ID 64, the first of collection 2.
        EXPECT_EQ(table[i].ID, std::to_string(i + 1));
        EXPECT_EQ(table[i].themeCard, i < 63 ? 1 : 2) << table[i].ID;
    }
    for (int theme = 1; theme <= 2; ++theme) {
        // The pointers refer to elements of table, which must not grow or shrink while they are in
        // use.
        std::map<int, std::vector<const CardDataSO*>> byRarity;
        std::set<int> classes;
        for (const CardDataSO& card : table) {
            if (card.themeCard != theme) continue;
            byRarity[card.Rarity].push_back(&card);
            classes.insert(card.Class);
        }
        EXPECT_EQ(classes.size(), 12u) << "collection " << theme;
        for (auto [rarity, count] : perRarity) {
            const auto& cards = byRarity[rarity];
            EXPECT_EQ(static_cast<int>(cards.size()), count) << theme << "/" << rarity;
            std::set<int> rarityClasses;
            for (const CardDataSO* card : cards) rarityClasses.insert(card->Class);
            // Cards of one rarity spread over as many classes as they can. The 15 cards of rarity
            // 0 must reach all 12 classes, while the 6 cards of rarity 5 must have 6 different
            // ones.
            EXPECT_EQ(static_cast<int>(rarityClasses.size()), std::min(count, 12))
                << "classes of collection " << theme << " rarity " << rarity;
        }
        // Every card of a higher rarity is stronger than every card below it.
        for (int rarity = 1; rarity < 6; ++rarity) {
            auto atk = [](const CardDataSO* a, const CardDataSO* b) { return a->ATK < b->ATK; };
            auto hp = [](const CardDataSO* a, const CardDataSO* b) { return a->HP < b->HP; };
            // Comparing neighbours is enough: if the weakest card of each rarity beats the
            // strongest of the one below, the order holds across all six.
            const auto& lower = byRarity[rarity - 1];
            const auto& higher = byRarity[rarity];
            EXPECT_GT((*std::min_element(higher.begin(), higher.end(), atk))->ATK,
                      (*std::max_element(lower.begin(), lower.end(), atk))->ATK);
            EXPECT_GT((*std::min_element(higher.begin(), higher.end(), hp))->HP,
                      (*std::max_element(lower.begin(), lower.end(), hp))->HP);
        }
    }
}

TEST(ShippedCardTable, NamesAndTextsAreOurOwnAndShort) {
    // Both sets span the two collections, so a name may not return in the second one either.
    std::set<std::string> names, nameIds;
    std::set<int> attackTypes;
    for (const CardDataSO& card : ShippedTable()) {
        EXPECT_TRUE(names.insert(card.NameCard).second) << card.NameCard;
        EXPECT_TRUE(nameIds.insert(card.NameID).second) << card.NameID;
        EXPECT_LE(CodePoints(card.NameCard), 30) << card.ID;
        EXPECT_GE(CodePoints(card.Description), 20) << card.ID;
        EXPECT_LE(CodePoints(card.Description), 100) << card.ID;  // the detail view's limit
        EXPECT_EQ(card.Star, 1);
        EXPECT_FALSE(card.rareItem || card.shinyBadge);
        attackTypes.insert(card.TypeAttack);
    }
    // Set equality demands that both attack types occur and that no third one does.
    EXPECT_EQ(attackTypes, (std::set<int>{0, 1}));
}

TEST(ShippedScriptedPacks, LoadAndCoverTheWholeFirstCommonRow) {
    std::vector<CardDataSO> table = ShippedTable();
    // The reader takes the card table as well, because it rejects slots whose card is not in it.
    auto packs =
        CardDataFiles::ReadScriptedPacks(Shipped(CardDataFiles::kScriptedPacksFile), table);
    std::vector<int> levels;
    for (const RateCardUnlockData& entry : packs) levels.push_back(entry.level);
    // The rows must stand in level order with no gap or repeat.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    std::map<int, const CardDataSO*> byId;
    for (const CardDataSO& card : table) byId[std::stoi(card.ID)] = &card;
    std::set<int> seen;
    for (const RateCardUnlockData& entry : packs) {
        for (const InfoCardUnlock& slot : entry.infoCardUnlock) {
            // at() throws for an unknown ID, so a bad slot fails the test rather than adding a
            // null entry to the map.
            const CardDataSO* card = byId.at(slot.IDCard);
            EXPECT_EQ(card->themeCard, 1) << "the first collection's cards";
            EXPECT_EQ(slot.rarity, card->Rarity);
            EXPECT_LE(slot.numStar, 3);
            // No card appears twice in the scripted packs: whichever tiles a new player
            // opens first, no two of them share a card.
            EXPECT_TRUE(seen.insert(slot.IDCard).second) << "level " << entry.level;
        }
        int commons = static_cast<int>(
            std::count_if(entry.infoCardUnlock.begin(), entry.infoCardUnlock.end(),
                          [&](const InfoCardUnlock& s) { return byId.at(s.IDCard)->Rarity == 0; }));
        // Level 10 is left out because it is the position of a special pack, not a Common one.
        if (entry.level <= 9) {
            EXPECT_GE(commons, 1) << "a Common pack holds Common cards";
        }
    }
}

TEST(ShippedScriptedPacks, ANewPlayersFirstPacksAreAllNewCards) {
    platform::Engine engine;
    platform::PreferenceStore store;
    platform::PlayerPrefs::Scope scope{store};
    CardDataFiles::RegisterAssets(AssetFolder());
    auto* cards = platform::GameObject::Create("Cards")->AddComponent<CardDataManager>();
    // The service is created on its own here, without the data root, so its two assets are
    // assigned by hand.
    cards->dataCardStatsSO = platform::Resources::Load<DataCardStatsSO>("DataCardStats");
    cards->rateUnlockCardSoExcel =
        platform::Resources::Load<RateUnlockCardSOExcel>("RateLevelCardUnlock");
    ASSERT_TRUE(cards->dataCardStatsSO && cards->rateUnlockCardSoExcel);

    // Tiles bought in an order other than the hint's; the count is raised before the draw.
    int added = 0;
    // Nine packs of four slots make 36 cards. Level 10 is missing from the list because the tenth
    // pack falls outside the scripted phase. The mixed order shows that the level picks the
    // contents, not the running count.
    for (int level : {4, 1, 9, 2, 7, 3, 8, 5, 6}) {
        // The count runs from 1 to 9 during the draws and so stays below the 10 scripted entries.
        // At 10 the draws would turn random and could repeat a card.
        store.SetInt("CountCardBought", store.GetInt("CountCardBought") + 1);
        for (int k = 0; k < 4; ++k)
            added +=
                cards->AddCardUnlock(cards->GetCardUnlockSOByIndex(k, ECardRarity::Common, level))
                    ? 1
                    : 0;
    }
    // The total reaches 36 only if AddCardUnlock reports each card as new.
    EXPECT_EQ(added, 36);

    // The tenth pack received draws at random.
    store.SetInt("CountCardBought", 10);
    // Capturing starts after the scripted draws, so the count below covers this single call. Level
    // 10 does have a scripted row, but a count of 10 is no longer below 10 entries.
    platform::LogCapture log;
    cards->GetCardUnlockSOByIndex(0, ECardRarity::Common, 10);
    EXPECT_EQ(log.Count("RandomByPercentageFromColumn: Common"), 1);
}

// The scripted phase covers the first n - 1 packs received.
TEST(ScriptedLevels, AreThoseBuyableWhileTheScriptedPhaseLasts) {
    auto upTo = [](int last) {
        std::vector<int> v;
        for (int i = 1; i <= last; ++i) v.push_back(i);
        return v;
    };
    // With no entry or one entry, n - 1 leaves no pack to script, so no level is needed.
    EXPECT_TRUE(CardDataFiles::ScriptedLevelsNeeded(0).empty());
    EXPECT_TRUE(CardDataFiles::ScriptedLevelsNeeded(1).empty());
    // One scripted pack can be any of the nine ordinary packs on the first shelf, so all nine
    // levels need a row although just one will be used.
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(2),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(10), upTo(9));  // the special pack is 10th
    // Eleven entries script ten packs, which is enough to buy the nine ordinary ones and then the
    // special tenth.
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(11), upTo(10));
    // Eleven scripted packs reach one pack into the next shelf, which may be any of 11 to 19.
    // Level 20 is still out of reach.
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(12), upTo(19));
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(61), upTo(60));
    // In the second collection a rebuilt grid numbers its special packs 0, 10, ...
    std::vector<int> second = CardDataFiles::ScriptedLevelsNeeded(71);
    EXPECT_EQ(second.front(), 0);
    // Levels 0 to 60 make 61 values.
    EXPECT_EQ(second.size(), 61u);
    // A much longer script asks for no further levels.
    EXPECT_EQ(CardDataFiles::ScriptedLevelsNeeded(500).size(), 61u);
}

namespace {

// One deliberate mistake in an otherwise valid document. The expected text is compared as a whole,
// so rewording a reader's message means changing the case too.
struct Breakage {
    const char* what;
    std::function<void(json&)> apply;
    std::string expected;  // after the file's name
};

// Edits a copy, so the mistakes of successive cases do not pile up. The result goes under the real
// file name because the messages start with the path.
void WriteBroken(const json& document, const Breakage& b, const TempDir& dir, const char* name) {
    json copy = document;
    b.apply(copy);
    Write(dir.path() / name, copy.dump(1));
}

}  // namespace

TEST(BrokenCardTable, FailsWithTheFileAndTheRow) {
    TempDir dir{"cards"};
    const json shipped = ShippedJson(CardDataFiles::kCardTableFile);
    // Takes the row number as the messages print it, counted from 1: row(5) points at
    // /DataStatsBase/4.
    auto row = [](int n) { return json::json_pointer("/DataStatsBase/" + std::to_string(n - 1)); };
    // The ID in brackets is the one found in the edited file: after row 9 is given ID "3", the
    // message calls it ID "3" and names row 3 as the first user. A row that is not an object has
    // no ID to show, so its message gives the number alone.
    const std::vector<Breakage> cases{
        {"rarity", [&](json& j) { j[row(5)]["Rarity"] = 9; },
         R"(: row 5 (ID "5"): Rarity 9 is outside 0 to 5)"},
        {"leading zero", [&](json& j) { j[row(7)]["ID"] = "07"; },
         R"(: row 7 (ID "07"): ID "07" is not the decimal text of a positive number)"},
        {"duplicate id", [&](json& j) { j[row(9)]["ID"] = "3"; },
         R"(: row 9 (ID "3"): the ID is already used by row 3)"},
        {"missing field", [&](json& j) { j[row(2)].erase("ATK"); },
         R"(: row 2 (ID "2"): the field "ATK" is missing)"},
        {"wrong type", [&](json& j) { j[row(4)]["Class"] = "3"; },
         R"(: row 4 (ID "4"): the field "Class" must be a whole number)"},
        {"unknown field", [&](json& j) { j[row(6)]["Atk"] = 5; },
         R"(: row 6 (ID "6"): unknown field "Atk")"},
        {"collection", [&](json& j) { j[row(10)]["themeCard"] = 3; },
         R"(: row 10 (ID "10"): themeCard 3 is outside 1 to 2)"},
        {"attack type", [&](json& j) { j[row(11)]["TypeAttack"] = 2; },
         R"(: row 11 (ID "11"): TypeAttack 2 is outside 0 to 1)"},
        {"no health", [&](json& j) { j[row(12)]["HP"] = 0; },
         R"(: row 12 (ID "12"): HP 0 is outside 1 to 1000000)"},
        {"shared picture", [&](json& j) { j[row(30)]["NameID"] = j[row(1)]["NameID"]; },
         R"(: row 30 (ID "30"): the picture Metal/tin_squire is already used by row 1)"},
        {"star", [&](json& j) { j[row(63)]["Star"] = 0; },
         R"(: row 63 (ID "63"): Star 0 is outside 1 to 5)"},
        {"not an object", [&](json& j) { j[row(8)] = 8; }, ": row 8: a row must be an object"},
        {"no ultimate",
         [&](json& j) {
             auto& rows = j["DataStatsBase"];
             // The loop header has no increment because erase() already returns the next element;
             // advancing again would skip a row.
             for (auto it = rows.begin(); it != rows.end();)
                 it = (*it)["themeCard"] == 2 && (*it)["Rarity"] == 5 ? rows.erase(it) : it + 1;
         },
         ": collection 2 has no Ultimate card; each collection needs one of every rarity"},
        {"no card of a class",
         [&](json& j) {
             // Rarity 5 has six cards of six different classes, so taking one class out still
             // leaves every rarity in the collection, and the class rule is the one that fails.
             auto& rows = j["DataStatsBase"];
             for (auto it = rows.begin(); it != rows.end();)
                 it = (*it)["themeCard"] == 1 && (*it)["Class"] == 10 ? rows.erase(it) : it + 1;
         },
         ": collection 1 has no Music card; each collection needs one of every class"},
    };
    for (const Breakage& b : cases) {
        WriteBroken(shipped, b, dir, CardDataFiles::kCardTableFile);
        std::filesystem::path file = dir.path() / CardDataFiles::kCardTableFile;
        // If the reader accepts the broken file, the helper returns an empty string and the
        // comparison fails.
        EXPECT_EQ(AssetErrorOf([&] { CardDataFiles::ReadCardTable(file); }),
                  file.string() + b.expected)
            << b.what;
    }

    std::filesystem::path file = dir.path() / CardDataFiles::kCardTableFile;
    // Cutting the text at 300 characters leaves its brackets open, so the parser runs out of
    // input.
    Write(file, shipped.dump().substr(0, 300));
    const std::string truncated = AssetErrorOf([&] { CardDataFiles::ReadCardTable(file); });
    // rfind with position 0 tests for a prefix. The rest of the message is the parser's own
    // wording and is left open.
    EXPECT_EQ(truncated.rfind(file.string() + ": parse error", 0), 0u) << truncated;

    // A missing file has its own message and is not reported as a parse error.
    EXPECT_EQ(AssetErrorOf([&] { CardDataFiles::ReadCardTable(dir.path() / "nowhere.json"); }),
              (dir.path() / "nowhere.json").string() + ": cannot be read");
}

TEST(BrokenScriptedPacks, FailWithTheFileAndTheRow) {
    TempDir dir{"cards"};
    // The card table stays intact, so each error must come from the packs file.
    const std::vector<CardDataSO> table = ShippedTable();
    const json shipped = ShippedJson(CardDataFiles::kScriptedPacksFile);
    auto row = [](int n) {
        return json::json_pointer("/rateCardUnlockData/" + std::to_string(n - 1));
    };
    // Rows are counted from 1 but slots from 0, so slot 3 is the last and must be labelled "Card
    // 3". Changing level 5 to 15 is reported as a missing level 5, not as an unwanted 15. The row
    // without a level cannot show one after its number.
    const std::vector<Breakage> cases{
        {"unknown card", [&](json& j) { j[row(4)]["infoCardUnlock"][2]["IDCard"] = 500; },
         ": row 4 (level 4): slot 2: IDCard 500 is not in the card table"},
        {"three slots", [&](json& j) { j[row(2)]["infoCardUnlock"].erase(3); },
         ": row 2 (level 2): a pack has exactly 4 slots, not 3"},
        {"stars", [&](json& j) { j[row(3)]["infoCardUnlock"][0]["numStar"] = 6; },
         ": row 3 (level 3): slot 0: numStar 6 is outside 1 to 5"},
        {"label", [&](json& j) { j[row(1)]["infoCardUnlock"][3]["IDPack"] = "Card 4"; },
         ": row 1 (level 1): slot 3: IDPack must be \"Card 3\""},
        {"repeated level", [&](json& j) { j[row(6)]["level"] = 2; },
         ": row 6 (level 2): level 2 is already given by row 2"},
        {"missing level", [&](json& j) { j[row(5)]["level"] = 15; },
         ": no row for level 5, a store pack that can be bought while the 10 scripted packs "
         "last"},
        {"no level", [&](json& j) { j[row(7)].erase("level"); },
         ": row 7: the field \"level\" is missing"},
        {"slot type", [&](json& j) { j[row(8)]["infoCardUnlock"][1]["IDCard"] = "14"; },
         ": row 8 (level 8): slot 1: the field \"IDCard\" must be a whole number"},
    };
    for (const Breakage& b : cases) {
        WriteBroken(shipped, b, dir, CardDataFiles::kScriptedPacksFile);
        std::filesystem::path file = dir.path() / CardDataFiles::kScriptedPacksFile;
        EXPECT_EQ(AssetErrorOf([&] { CardDataFiles::ReadScriptedPacks(file, table); }),
                  file.string() + b.expected)
            << b.what;
    }
}

TEST(CardAssets, RegisterBothFromAFolderOrNothingWithTheMessage) {
    platform::Engine engine;
    CardDataFiles::RegisterAssets(AssetFolder());
    auto* table = platform::Resources::Load<DataCardStatsSO>("DataCardStats");
    auto* packs = platform::Resources::Load<RateUnlockCardSOExcel>("RateLevelCardUnlock");
    ASSERT_TRUE(table && packs);
    EXPECT_EQ(table->DataStatsBase.size(), 126u);
    EXPECT_EQ(packs->rateCardUnlockData.size(), 10u);

    // The first engine is still alive and has both assets, so the null result at the end also
    // shows that lookups go to the newer engine.
    platform::Engine other;
    TempDir dir{"cards"};
    json broken = ShippedJson(CardDataFiles::kCardTableFile);
    broken["DataStatsBase"][20]["Rarity"] = -1;
    // The folder gets no packs file, yet the error concerns the card table, so the table is
    // checked first.
    Write(dir.path() / CardDataFiles::kCardTableFile, broken.dump());
    platform::LogCapture log;
    const std::string message = AssetErrorOf([&] { CardDataFiles::RegisterAssets(dir.path()); });
    // Array index 20 is row 21 in the message.
    EXPECT_NE(message.find("DataCardStats.json: row 21 (ID \"21\"): Rarity -1"), std::string::npos)
        << message;
    // The failure is logged once as well as thrown.
    EXPECT_EQ(log.Count("row 21"), 1);
    EXPECT_EQ(platform::Resources::Load<DataCardStatsSO>("DataCardStats"), nullptr);
}
