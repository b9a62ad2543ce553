/*
 * Loads the card table and the scripted pack table from JSON, checks them, registers them as
 * assets, and can write both back as text. RegisterAssets drives the loading: the text is read,
 * parsed strictly row by row, then passed to CheckCardTable or CheckScriptedPacks for the rules on
 * values and across rows. The card table has to come first, because the packs are checked against
 * its IDs. Inside, failures travel as Result or TableFault values, and the public Parse and Read
 * methods turn them into AssetError.
 */
#include "data/CardDataFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "data/DataCardStatsSO.h"
#include "data/ECardClass.h"
#include "data/ECardRarity.h"
#include "data/RateUnlockCardSOExcel.h"
#include "framework/kit/save/SpacedJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/Json.h"

namespace {

using nlohmann::json;

template <class T>
using Result = platform::JsonResult<T>;

constexpr int kSlotsPerPack = 4;
constexpr int kMaxBaseStat = 1'000'000;  // keeps every scaled stat inside the integer range

// Reads the fields of one JSON object strictly: each named field must be there (unless
// optional) with the right type, and no other field may be.
class FieldReader {
public:
    // Keeps only a reference, so the JSON object must outlive the reader.
    explicit FieldReader(const json& object) : object_(object) {}

    bool Text(const char* name, std::string& out, bool optional = false) {
        return Take(name, optional, [&](const json& v) {
            if (!v.is_string()) return Fail(name, "text");
            out = v.get<std::string>();
            return true;
        });
    }
    bool Int(const char* name, int& out, bool optional = false) {
        return Take(name, optional, [&](const json& v) {
            if (!v.is_number_integer()) return Fail(name, "a whole number");
            // Read as 64 bits first, so that a value too large for int can be refused instead of
            // being cut down.
            auto value = v.get<std::int64_t>();
            if (!std::in_range<int>(value)) return Fail(name, "a whole number in range");
            out = static_cast<int>(value);
            return true;
        });
    }
    bool Bool(const char* name, bool& out, bool optional = false) {
        return Take(name, optional, [&](const json& v) {
            if (!v.is_boolean()) return Fail(name, "true or false");
            out = v.get<bool>();
            return true;
        });
    }
    // Returns a pointer into the object, or null when the field is missing, is not a list, or an
    // earlier read had failed. Callers must look at Error before using it.
    const json* Array(const char* name) {
        const json* found = nullptr;
        Take(name, false, [&](const json& v) {
            if (!v.is_array()) return Fail(name, "a list");
            found = &v;
            return true;
        });
        return found;
    }
    // After every field was taken: the first field nobody asked for.
    bool NoOthers() {
        // An earlier failure stays the reported one. The set of taken names is also incomplete
        // then, because Take stops recording after an error, so the search would blame known
        // fields.
        if (!error_.empty()) return false;
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!taken_.contains(it.key())) {
                error_ = "unknown field \"" + it.key() + "\"";
                return false;
            }
        }
        return true;
    }
    const std::string& Error() const { return error_; }

private:
    template <class F>
    bool Take(const char* name, bool optional, F read) {
        // The first error blocks later reads. This lets callers list their reads in a row and test
        // Error once at the end.
        if (!error_.empty()) return false;
        // Recorded before the lookup and the type test, since NoOthers needs the names asked for,
        // not the ones read well.
        taken_.insert(name);
        auto it = object_.find(name);
        if (it == object_.end()) {
            // The output is left untouched, so the caller's initial value serves as the default.
            if (optional) return true;
            error_ = "the field \"" + std::string(name) + "\" is missing";
            return false;
        }
        return read(*it);
    }
    bool Fail(const char* name, const char* expected) {
        error_ = "the field \"" + std::string(name) + "\" must be " + expected;
        return false;
    }

    const json& object_;
    std::set<std::string, std::less<>> taken_;
    // The first failure; empty means that nothing has failed so far.
    std::string error_;
};

// Rows are counted from 1 in messages: index 0 is "row 1".
std::string RowName(std::string_view file, size_t index) {
    return std::string(file) + ": row " + std::to_string(index + 1);
}

std::string CardRowName(std::string_view file, size_t index, const std::string& id) {
    return RowName(file, index) + " (ID \"" + id + "\")";
}

// Nine digits at most keep the value inside int, since 999999999 is below 2147483647. Leading
// zeros are refused because CheckScriptedPacks compares IDs with std::to_string of a number: "007"
// could never match 7.
bool IsDecimalId(const std::string& id) {
    if (id.empty() || id.size() > 9 || id.front() == '0') return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Both bounds are allowed. A Star of 6 with bounds 1 and 5 gives "Star 6 is outside 1 to 5", and a
// good value gives no fault.
std::optional<TableFault> InRange(const char* field, int value, int low, int high) {
    if (value >= low && value <= high) return std::nullopt;
    return TableFault{.field = field,
                      .what = std::string(field) + " " + std::to_string(value) + " is outside " +
                              std::to_string(low) + " to " + std::to_string(high)};
}

// What is wrong with a card row on its own.
std::optional<TableFault> CheckCard(const CardDataSO& card) {
    auto fault = [](const char* field, std::string what) {
        return TableFault{.field = field, .what = std::move(what)};
    };
    if (!IsDecimalId(card.ID))
        return fault("ID", "ID \"" + card.ID + "\" is not the decimal text of a positive number");
    // The class and the picture name are joined with "/" when a clash is reported, so the name
    // itself may not contain one.
    if (card.NameID.empty() || card.NameID.find('/') != std::string::npos)
        return fault("NameID",
                     "NameID \"" + card.NameID + "\" is not a picture name without \"/\"");
    if (card.NameCard.empty()) return fault("NameCard", "NameCard is empty");
    if (card.Description.empty()) return fault("Description", "Description is empty");
    // All the range checks are evaluated while the list is built; the loop then returns the first
    // fault in list order.
    for (auto problem :
         {InRange("Class", card.Class, 0, kCardClassCount - 1),
          InRange("Rarity", card.Rarity, 0, kCardRarityCount - 1), InRange("Star", card.Star, 1, 5),
          InRange("ATK", card.ATK, 1, kMaxBaseStat), InRange("HP", card.HP, 1, kMaxBaseStat),
          InRange("TypeAttack", card.TypeAttack, 0, 1),
          InRange("themeCard", card.themeCard, 1, 2)}) {
        if (problem) return problem;
    }
    return std::nullopt;
}

// The fault in the words of the card table file.
std::string CardFaultText(std::string_view file, const std::vector<CardDataSO>& table,
                          const TableFault& fault) {
    // A fault without a row concerns the table as a whole, so only the file is named.
    if (!fault.row) return std::string(file) + ": " + fault.what;
    std::string text = CardRowName(file, *fault.row, table[*fault.row].ID) + ": " + fault.what;
    // Completes the sentence begun in what. With row 4 and clashRow 1 the text ends in "the ID is
    // already used by row 2", both rows being counted from 1.
    if (fault.clashRow) text += " by row " + std::to_string(*fault.clashRow + 1);
    return text;
}

std::string PackFaultText(std::string_view file, const std::vector<RateCardUnlockData>& packs,
                          const TableFault& fault) {
    if (!fault.row) return std::string(file) + ": " + fault.what;
    std::string text =
        RowName(file, *fault.row) + " (level " + std::to_string(packs[*fault.row].level) + ")";
    // Slots are counted from 0, unlike rows, which matches their labels "Card 0" to "Card 3".
    if (fault.slot) text += ": slot " + std::to_string(*fault.slot);
    text += ": " + fault.what;
    if (fault.clashRow) text += " by row " + std::to_string(*fault.clashRow + 1);
    return text;
}

// The document, checked to be one object with only the named list in it.
Result<json> ParseDocument(std::string_view text, std::string_view file, const char* listName) {
    Result<json> document = platform::ParseJson(text);
    if (!document) return Result<json>::Failure(std::string(file) + ": " + document.Error());
    if (!document.Value().is_object())
        return Result<json>::Failure(std::string(file) + ": the file must hold one JSON object");
    FieldReader reader(document.Value());
    // The returned pointer is not needed: a missing or mistyped list leaves an error in the
    // reader, and NoOthers then returns false. After success, callers can use at(listName) and
    // treat the result as an array.
    reader.Array(listName);
    if (!reader.NoOthers()) return Result<json>::Failure(std::string(file) + ": " + reader.Error());
    return document;
}

// Missing is told apart from the other failures because its message is made here from the path;
// the others bring their own text.
Result<std::string> ReadText(const std::filesystem::path& file) {
    platform::FileText text = AssetFiles::ReadText(file);
    if (text.status == platform::FileText::Status::Missing)
        return Result<std::string>::Failure(file.string() + ": cannot be read");
    if (!text.Read()) return Result<std::string>::Failure(text.error);
    return std::move(text.text);
}

}  // namespace

namespace {

// Parses the rows into cards and stops at the first fault. Field names and types are settled here,
// while allowed values and clashes are left to CheckCardTable, which needs the finished table.
Result<std::vector<CardDataSO>> CardTableOrError(std::string_view text, std::string_view file) {
    using R = Result<std::vector<CardDataSO>>;
    Result<json> document = ParseDocument(text, file, "DataStatsBase");
    if (!document) return R::Failure(document.Error());
    // Points into document, which therefore has to stay alive until the loop ends.
    const json* list = &document.Value().at("DataStatsBase");

    std::vector<CardDataSO> table;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& row = (*list)[i];
        if (!row.is_object()) return R::Failure(RowName(file, i) + ": a row must be an object");
        CardDataSO card;
        FieldReader reader(row);
        // Each read does nothing once one has failed.
        reader.Text("ID", card.ID);
        reader.Text("NameID", card.NameID);
        reader.Int("Class", card.Class);
        reader.Text("NameCard", card.NameCard);
        reader.Text("Description", card.Description);
        reader.Int("Rarity", card.Rarity);
        reader.Int("Star", card.Star);
        reader.Int("ATK", card.ATK);
        reader.Int("HP", card.HP);
        reader.Int("TypeAttack", card.TypeAttack);
        // These two flags may be left out, and the card then keeps its default for them.
        reader.Bool("rareItem", card.rareItem, true);
        reader.Bool("shinyBadge", card.shinyBadge, true);
        reader.Int("themeCard", card.themeCard);
        reader.NoOthers();
        // One test covers all the reads above. If the ID itself could not be read, the message
        // shows it as empty and the row number still finds the place.
        if (!reader.Error().empty())
            return R::Failure(CardRowName(file, i, card.ID) + ": " + reader.Error());
        table.push_back(std::move(card));
    }
    if (auto fault = CardDataFiles::CheckCardTable(table))
        return R::Failure(CardFaultText(file, table, *fault));
    return table;
}

}  // namespace

// Returns the first fault, or nothing for a good table. Rows are checked one at a time, for their
// own values and then against earlier rows; only after that is the table checked for cards it
// lacks. The rows come first so that the later searches work on valid classes, rarities and
// themes.
std::optional<TableFault> CardDataFiles::CheckCardTable(const std::vector<CardDataSO>& table) {
    std::map<std::string, size_t> rowOfId;
    std::map<std::pair<int, std::string>, size_t> rowOfPicture;
    for (size_t i = 0; i < table.size(); ++i) {
        const CardDataSO& card = table[i];
        if (auto fault = CheckCard(card)) {
            // CheckCard sees a single card and cannot know its position, so the row is filled in
            // here.
            fault->row = i;
            return fault;
        }
        // When the key exists, emplace changes nothing and returns the existing entry, so
        // it->second is the row that used the ID first.
        if (auto [it, added] = rowOfId.emplace(card.ID, i); !added)
            return TableFault{
                .row = i, .field = "ID", .what = "the ID is already used", .clashRow = it->second};
        // The key is the class together with the name, so two classes may use the same NameID but
        // one class may not use it twice.
        if (auto [it, added] = rowOfPicture.emplace(std::pair{card.Class, card.NameID}, i); !added)
            return TableFault{.row = i,
                              .field = "NameID",
                              .what = "the picture " + ToString(ECardClass(card.Class)) + "/" +
                                      card.NameID + " is already used",
                              .clashRow = it->second};
    }

    // The pack draw and the shelf ask every collection for a card of every rarity.
    for (int theme = 1; theme <= 2; ++theme) {
        // An empty table passes the row loop and is caught here, at collection 1. No row is set,
        // as the fault is a missing card.
        for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
            bool found = std::any_of(table.begin(), table.end(), [&](const CardDataSO& card) {
                return card.themeCard == theme && card.Rarity == rarity;
            });
            if (!found)
                return TableFault{.field = "Rarity",
                                  .what = "collection " + std::to_string(theme) + " has no " +
                                          ToString(ECardRarity(rarity)) +
                                          " card; each collection needs one of every rarity"};
        }
    }
    // The mini-games choose their cards class by class from the whole table.
    for (int theme = 1; theme <= 2; ++theme) {
        // Separate from the rarity check: a collection can hold every rarity and still lack a
        // class.
        for (int cardClass = 0; cardClass < kCardClassCount; ++cardClass) {
            bool found = std::any_of(table.begin(), table.end(), [&](const CardDataSO& card) {
                return card.themeCard == theme && card.Class == cardClass;
            });
            if (!found)
                return TableFault{.field = "Class",
                                  .what = "collection " + std::to_string(theme) + " has no " +
                                          ToString(ECardClass(cardClass)) +
                                          " card; each collection needs one of every class"};
        }
    }
    return std::nullopt;
}

// Collects the levels that must have a row, sorted and without duplicates. With 2 entries, last is
// 1 and purchase 1 already needs levels 1 to 9. With 11 entries, purchase 10 adds level 10. With 0
// or 1 entries the loop does not run and nothing is needed.
std::vector<int> CardDataFiles::ScriptedLevelsNeeded(int entryCount) {
    std::set<int> levels;
    // Store purchase j (1-based) reads a bought-pack count of at least j. Rows open in order;
    // the first nine purchases of a row may be any of its normal packs, and the tenth is its
    // special pack. The second collection's grid numbers its special packs 0, 10, ... once
    // rebuilt (10, 20, ... when built afresh after a restart).
    int last = std::min(entryCount - 1, 120);
    for (int j = 1; j <= last; ++j) {
        // Working from j - 1 keeps the last purchase of a group inside it: j = 60 gives collection
        // 0 and row 5, while j = 61 gives collection 1 and row 0.
        int collection = (j - 1) / 60;
        int row = (j - 1) % 60 / 10;
        if ((j - 1) % 10 < 9) {
            // The row's nine normal packs can be bought in any order, so all nine levels are
            // needed from its first purchase on.
            for (int position = 1; position <= 9; ++position) levels.insert(row * 10 + position);
        } else {
            levels.insert(row * 10 + 10);
            // Both numberings are covered for the second collection: j = 70 is its first special
            // pack and needs level 10 from the line above and level 0 from this one.
            if (collection == 1) levels.insert(row * 10);
        }
    }
    return {levels.begin(), levels.end()};
}

namespace {

// Parses the packs and their slots and stops at the first fault. The shape of a pack, four slots
// labelled in order, is checked here; the card IDs, value ranges and levels are checked by
// CheckScriptedPacks once all rows are read.
Result<std::vector<RateCardUnlockData>> ScriptedPacksOrError(std::string_view text,
                                                             std::string_view file,
                                                             const std::vector<CardDataSO>& table) {
    using R = Result<std::vector<RateCardUnlockData>>;
    Result<json> document = ParseDocument(text, file, "rateCardUnlockData");
    if (!document) return R::Failure(document.Error());
    const json* list = &document.Value().at("rateCardUnlockData");

    std::vector<RateCardUnlockData> entries;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& row = (*list)[i];
        if (!row.is_object()) return R::Failure(RowName(file, i) + ": a row must be an object");
        RateCardUnlockData entry;
        FieldReader reader(row);
        // The result is kept so that messages quote the level only if it was really read, not the
        // entry's initial value.
        bool hasLevel = reader.Int("level", entry.level);
        reader.Int("theme", entry.theme, true);
        reader.Text("note", entry.note, true);
        const json* slots = reader.Array("infoCardUnlock");
        reader.NoOthers();
        std::string name = RowName(file, i);
        if (hasLevel) name += " (level " + std::to_string(entry.level) + ")";
        // Has to come before slots is used: the pointer is null when the list could not be read,
        // and the reader then holds an error.
        if (!reader.Error().empty()) return R::Failure(name + ": " + reader.Error());
        if (slots->size() != kSlotsPerPack)
            return R::Failure(name + ": a pack has exactly 4 slots, not " +
                              std::to_string(slots->size()));
        for (size_t k = 0; k < slots->size(); ++k) {
            std::string slotName = name + ": slot " + std::to_string(k);
            const json& slotJson = (*slots)[k];
            if (!slotJson.is_object()) return R::Failure(slotName + ": a slot must be an object");
            InfoCardUnlock slot;
            FieldReader slotReader(slotJson);
            slotReader.Text("IDPack", slot.IDPack);
            slotReader.Int("IDCard", slot.IDCard);
            slotReader.Int("numStar", slot.numStar);
            slotReader.Int("rarity", slot.rarity);
            slotReader.NoOthers();
            if (!slotReader.Error().empty())
                return R::Failure(slotName + ": " + slotReader.Error());
            // The label must agree with the slot's position, so slots that are out of order or
            // repeated are refused: the third slot has to say "Card 2".
            std::string label = "Card " + std::to_string(k);
            if (slot.IDPack != label)
                return R::Failure(slotName + ": IDPack must be \"" + label + "\"");
            entry.infoCardUnlock.push_back(std::move(slot));
        }
        // A note that is left out and one that is given as empty text end up the same.
        if (entry.note.empty()) entry.note = "Pack Normal";
        entries.push_back(std::move(entry));
    }
    if (auto fault = CardDataFiles::CheckScriptedPacks(entries, table))
        return R::Failure(PackFaultText(file, entries, *fault));
    return entries;
}

}  // namespace

// Checks the slots and the levels row by row, then whether the levels that store purchases can ask
// for are all there. The table should already have passed CheckCardTable, because the ID
// comparison relies on plain decimal IDs.
std::optional<TableFault> CardDataFiles::CheckScriptedPacks(
    const std::vector<RateCardUnlockData>& packs, const std::vector<CardDataSO>& table) {
    std::set<std::string> ids;
    for (const CardDataSO& card : table) ids.insert(card.ID);
    std::map<int, size_t> rowOfLevel;
    for (size_t i = 0; i < packs.size(); ++i) {
        const RateCardUnlockData& entry = packs[i];
        for (size_t k = 0; k < entry.infoCardUnlock.size(); ++k) {
            const InfoCardUnlock& slot = entry.infoCardUnlock[k];
            std::optional<TableFault> fault;
            // The slot holds a number and the table holds text, so the number is turned into text
            // for the lookup.
            if (!ids.contains(std::to_string(slot.IDCard)))
                fault = TableFault{
                    .field = "IDCard",
                    .what = "IDCard " + std::to_string(slot.IDCard) + " is not in the card table"};
            // Later checks run only while there is no fault, so the first one found in a slot is
            // the one reported.
            if (!fault) fault = InRange("numStar", slot.numStar, 1, 5);
            if (!fault) fault = InRange("rarity", slot.rarity, 0, kCardRarityCount - 1);
            if (fault) {
                // InRange knows only the field, so the row and slot are added here for all three
                // checks.
                fault->row = i;
                fault->slot = k;
                return fault;
            }
        }
        if (auto [it, added] = rowOfLevel.emplace(entry.level, i); !added)
            return TableFault{.row = i,
                              .field = "level",
                              .what = "level " + std::to_string(entry.level) + " is already given",
                              .clashRow = it->second};
    }
    // The number of rows decides which levels are needed, not the highest level given. Adding a
    // row can therefore make further levels necessary.
    int count = static_cast<int>(packs.size());
    for (int level : ScriptedLevelsNeeded(count)) {
        // The needed levels come in ascending order, so the lowest missing one is reported.
        if (!rowOfLevel.contains(level))
            return TableFault{.field = "level",
                              .what = "no row for level " + std::to_string(level) +
                                      ", a store pack that can be bought while the " +
                                      std::to_string(count) + " scripted packs last"};
    }
    return std::nullopt;
}

namespace {

// The value, or AssetError with the message.
template <class T>
T ValueOrThrow(Result<T> result) {
    // This is where the inner Result style becomes exceptions. The value is moved out, so the
    // tables are not copied on success.
    if (!result) throw AssetError(result.Error());
    return std::move(result).Value();
}

std::string ReadTextOrThrow(const std::filesystem::path& file) {
    return ValueOrThrow(ReadText(file));
}

}  // namespace

std::vector<CardDataSO> CardDataFiles::ParseCardTable(std::string_view text,
                                                      std::string_view file) {
    // The file argument is used only in messages; nothing is read from disk here.
    return ValueOrThrow(CardTableOrError(text, file));
}

std::vector<RateCardUnlockData> CardDataFiles::ParseScriptedPacks(
    std::string_view text, std::string_view file, const std::vector<CardDataSO>& table) {
    return ValueOrThrow(ScriptedPacksOrError(text, file, table));
}

std::vector<CardDataSO> CardDataFiles::ReadCardTable(const std::filesystem::path& file) {
    // The text is read in full before parsing, so a read failure is reported without any parse
    // message.
    return ParseCardTable(ReadTextOrThrow(file), file.string());
}

std::vector<RateCardUnlockData> CardDataFiles::ReadScriptedPacks(
    const std::filesystem::path& file, const std::vector<CardDataSO>& table) {
    return ParseScriptedPacks(ReadTextOrThrow(file), file.string(), table);
}

// Both files are read and checked before anything is registered, so a fault in either leaves both
// assets unregistered by this call.
void CardDataFiles::RegisterAssets(const std::filesystem::path& folder) {
    std::vector<CardDataSO> table;
    std::vector<RateCardUnlockData> packs;
    try {
        table = ReadCardTable(folder / kCardTableFile);
        // Needs the finished card table, so the two reads cannot change places.
        packs = ReadScriptedPacks(folder / kScriptedPacksFile, table);
    } catch (const AssetError& error) {
        platform::Debug::LogError(error.what());
        // Rethrows the same exception after logging it, so the caller still decides what happens
        // next.
        throw;
    }
    // The loaders registered below can run after this function has returned, so they share
    // ownership of the rows. The rows are const because several loads may read them.
    auto rows = std::make_shared<const std::vector<CardDataSO>>(std::move(table));
    auto scripted = std::make_shared<const std::vector<RateCardUnlockData>>(std::move(packs));
    platform::Resources::RegisterAsset<DataCardStatsSO>(kCardTableAsset, [rows] {
        auto asset = std::make_unique<DataCardStatsSO>();
        // Copies the rows into the new asset, so changing one loaded asset affects neither the
        // shared rows nor a later load.
        asset->DataStatsBase = *rows;
        return asset;
    });
    platform::Resources::RegisterAsset<RateUnlockCardSOExcel>(kScriptedPacksAsset, [scripted] {
        auto asset = std::make_unique<RateUnlockCardSOExcel>();
        asset->rateCardUnlockData = *scripted;
        return asset;
    });
}

namespace {

// Writes one record per line inside the named list. Two rows give the opening line, a row with a
// comma, a row without one, and the closing "]}". No rows give an empty list, which is still valid
// JSON.
template <class T>
std::string RecordLines(const char* key, const std::vector<T>& rows) {
    std::string out = std::string("{\"") + key + "\": [\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The record is parsed again so that SpacedJson can lay it out; ordered_json keeps the
        // fields in the order ToJson wrote them, where plain json would sort them by name.
        out += "  " +
               Brask::Save::SpacedJson(nlohmann::ordered_json::parse(platform::ToJson(rows[i])));
        // JSON allows no comma after the last element, so the last row gets only the line break.
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]}\n";
}

}  // namespace

std::string CardDataFiles::CardTableText(const std::vector<CardDataSO>& table) {
    // The key must stay the same as the one CardTableOrError asks for, or the written text could
    // not be read back.
    return RecordLines("DataStatsBase", table);
}

std::string CardDataFiles::ScriptedPacksText(const std::vector<RateCardUnlockData>& packs) {
    // The same holds for this key and ScriptedPacksOrError.
    return RecordLines("rateCardUnlockData", packs);
}
