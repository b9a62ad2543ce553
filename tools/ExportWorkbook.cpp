// tallyfold-export-workbook ASSETS OUT.xlsx: writes the designer workbook that holds the
// tables now in ASSETS, in the sheets and columns the importers read.
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Reads the whole file, then parses it. A file that cannot be opened leaves the text empty, which
// is not valid JSON, so parse throws for it just as for a malformed file.
nlohmann::ordered_json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

// Rows and columns count from 0 here, so r = 0 is row 1 in the spreadsheet. The null argument
// means no cell format; without one, an empty string leaves the cell unwritten.
void Text(lxw_worksheet* s, int r, int c, const std::string& v) {
    worksheet_write_string(s, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), v.c_str(),
                           nullptr);
}
void Number(lxw_worksheet* s, int r, int c, double v) {
    worksheet_write_number(s, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), v, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tallyfold-export-workbook ASSETS OUT.xlsx\n";
        return 2;
    }
    std::filesystem::path assets = argv[1];
    // The tables are loaded before the workbook is created, so a missing or malformed one ends the
    // run with nothing written.
    auto cards = Load(assets / "DataCardStats.json");
    auto packs = Load(assets / "RateLevelCardUnlock.json");
    auto quests = Load(assets / "quests.json");
    std::error_code ec;
    // The battle table is optional. The error_code overload reports a failed lookup as false
    // instead of throwing.
    bool haveBattles = std::filesystem::exists(assets / "battle_table.json", ec);
    auto battles =
        haveBattles ? Load(assets / "battle_table.json") : nlohmann::ordered_json::object();

    // The book owns its sheets, so `s` can be pointed at the next sheet without freeing anything.
    lxw_workbook* book = workbook_new(argv[2]);
    lxw_worksheet* s = workbook_add_worksheet(book, "Data Stats");
    const char* cardHeads[] = {"ID",   "NameID", "Class", "NameCard",   "Description", "Rarity",
                               "Star", "ATK",    "HP",    "TypeAttack", "themeCard",   "Note"};
    for (int c = 0; c < 12; ++c) Text(s, 0, c, cardHeads[c]);
    int r = 1;
    for (const auto& card : cards["DataStatsBase"]) {
        // A card must hold every key read here, since operator[] on a const object cannot add a
        // missing one. The conversion to text or number also throws if the JSON type does not fit.
        Text(s, r, 0, card["ID"]);
        Text(s, r, 1, card["NameID"]);
        Number(s, r, 2, card["Class"]);
        Text(s, r, 3, card["NameCard"]);
        Text(s, r, 4, card["Description"]);
        Number(s, r, 5, card["Rarity"]);
        Number(s, r, 6, card["Star"]);
        Number(s, r, 7, card["ATK"]);
        Number(s, r, 8, card["HP"]);
        Number(s, r, 9, card["TypeAttack"]);
        Number(s, r, 10, card["themeCard"]);
        ++r;
    }

    s = workbook_add_worksheet(book, "Rate Unlock Card");
    // The title takes the first row, so the headings move to index 1 and the data starts at index
    // 2.
    Text(s, 0, 0, "Scripted first packs");
    const char* packHeads[] = {"Level",         "Theme",         "Note",         "Card 0 ID",
                               "Card 0 Star",   "Card 0 Rarity", "Card 1 ID",    "Card 1 Star",
                               "Card 1 Rarity", "Card 2 ID",     "Card 2 Star",  "Card 2 Rarity",
                               "Card 3 ID",     "Card 3 Star",   "Card 3 Rarity"};
    for (int c = 0; c < 15; ++c) Text(s, 1, c, packHeads[c]);
    r = 2;
    for (const auto& pack : packs["rateCardUnlockData"]) {
        Number(s, r, 0, pack["level"]);
        Number(s, r, 1, pack["theme"]);
        Text(s, r, 2, pack["note"]);
        // Each slot fills three columns, so slot n starts at column 3 + 3n: slot 3 takes 12 to 14,
        // the last headings. A pack with fewer slots leaves its remaining cells empty.
        int c = 3;
        for (const auto& slot : pack["infoCardUnlock"]) {
            Number(s, r, c++, slot["IDCard"]);
            Number(s, r, c++, slot["numStar"]);
            Number(s, r, c++, slot["rarity"]);
        }
        ++r;
    }

    s = workbook_add_worksheet(book, "Main Quest");
    const char* questHeads[] = {"Id",   "QuestName", "TypeQuest", "TargetProgress",
                                "Note", "Reward",    "Amount"};
    for (int c = 0; c < 7; ++c) Text(s, 0, c, questHeads[c]);
    r = 1;
    for (const auto& q : quests["quests"]) {
        Number(s, r, 0, q["Id"]);
        Text(s, r, 1, q["QuestName"]);
        Number(s, r, 2, q["TypeQuest"]);
        Number(s, r, 3, q["TargetProgress"]);
        Text(s, r, 4, "-");
        // The reward goes out as a word: type 0 becomes Coin and every other value Gem.
        Text(s, r, 5, q["TypeReward"].get<int>() == 0 ? "Coin" : "Gem");
        Number(s, r, 6, q["QuestReward"]);
        ++r;
    }

    s = workbook_add_worksheet(book, "Combat");
    Text(s, 0, 0, "Battle table: rows 30 to 59 are imported");
    const char* battleHeads[] = {"Row", "TimePlay", "DefineWinLose", "Score", "Gold", "Gem"};
    // Index 27 is spreadsheet row 28. Row 29 stays blank, and the data starts at index 29, which
    // is row 30, the first one imported; up to row 59 there is room for 30 battles.
    for (int c = 0; c < 6; ++c) Text(s, 27, c, battleHeads[c]);
    r = 29;
    // Without a battle table the loop runs over an empty array, so the sheet still gets its title
    // and headings.
    for (const auto& b :
         haveBattles ? battles["dataGameBattles"] : nlohmann::ordered_json::array()) {
        Text(s, r, 0, "Battle " + std::to_string(b["TimePlay"].get<int>()));
        Number(s, r, 1, b["TimePlay"]);
        Number(s, r, 2, b["DefineWinLose"]);
        Number(s, r, 3, b["Score"]);
        Number(s, r, 4, b["Reward"]["Gold"]);
        Number(s, r, 5, b["Reward"]["Gem"]);
        ++r;
    }
    // The file is put together and written only here, so a bad output path shows up at this call.
    // It also frees the book and its sheets, which must not be used afterwards.
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::cerr << "export-workbook: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
