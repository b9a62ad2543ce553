/*
 * Turns the text of the battle table into checked rows and serves them as an asset, and writes
 * rows back out as text. RegisterAsset calls Read, which calls Parse, which tests the shape of
 * each row and then hands the whole set to Check. Up to there a fault travels as a returned
 * message; RegisterAsset alone logs it and throws. Check works on plain rows, so it also suits
 * rows that did not come from JSON.
 */
#include "data/ConfigGameBattleSOExcel.h"

#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "framework/kit/save/SpacedJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/Json.h"

namespace {

using nlohmann::json;
using Rows = std::vector<DataGameBattle>;
using Result = platform::JsonResult<Rows>;

bool WholeNumber(const json& object, const char* name, int& out, std::string& why) {
    auto it = object.find(name);
    if (it == object.end()) {
        why = std::string("missing \"") + name + "\"";
        return false;
    }
    // A value written with a decimal point, such as 2.0, is refused, and so is 3000000000, which
    // does not fit an int.
    if (!it->is_number_integer() || !std::in_range<int>(it->get<std::int64_t>())) {
        why = std::string("\"") + name + "\" is not a whole number";
        return false;
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
}

std::string RowError(std::string_view file, size_t row, const std::string& why) {
    return std::string(file) + ": dataGameBattles row " + std::to_string(row) + ": " + why;
}

}  // namespace

Result ConfigGameBattleSOExcel::Parse(std::string_view text, std::string_view file) {
    auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed.Value().is_object())
        return Result::Failure(std::string(file) + ": not a JSON object");
    const json& document = parsed.Value();
    auto list = document.find("dataGameBattles");
    if (list == document.end() || !list->is_array())
        return Result::Failure(std::string(file) + ": \"dataGameBattles\" is not a list");
    Rows rows;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        std::string why;
        DataGameBattle row;
        // Tested before the fields so that the message names the real fault instead of a missing
        // TimePlay.
        if (!entry.is_object()) return Result::Failure(RowError(file, i + 1, "not an object"));
        // The tests stop at the first failure, so why describes that field.
        if (!WholeNumber(entry, "TimePlay", row.TimePlay, why) ||
            !WholeNumber(entry, "DefineWinLose", row.DefineWinLose, why) ||
            !WholeNumber(entry, "Score", row.Score, why))
            return Result::Failure(RowError(file, i + 1, why));
        auto reward = entry.find("Reward");
        if (reward == entry.end() || !reward->is_object())
            return Result::Failure(RowError(file, i + 1, "\"Reward\" is not an object"));
        if (!WholeNumber(*reward, "Gold", row.Reward.Gold, why) ||
            !WholeNumber(*reward, "Gem", row.Reward.Gem, why))
            return Result::Failure(RowError(file, i + 1, "Reward: " + why));
        rows.push_back(row);
    }
    if (auto fault = Check(rows)) {
        // Tests whether a row is given, not its value, so a fault at index 0 is still reported as
        // row 1.
        if (!fault->row) return Result::Failure(std::string(file) + ": " + fault->what);
        return Result::Failure(RowError(file, *fault->row + 1, fault->what));
    }
    return rows;
}

std::optional<TableFault> ConfigGameBattleSOExcel::Check(const std::vector<DataGameBattle>& rows) {
    std::set<int> numbers;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DataGameBattle& row = rows[i];
        if (row.DefineWinLose != 0 && row.DefineWinLose != 1)
            return TableFault{.row = i,
                              .field = "DefineWinLose",
                              .what = "DefineWinLose " + std::to_string(row.DefineWinLose) +
                                      " is neither 0 (strongest on weakest) nor 1 (at random)"};
        if (!numbers.insert(row.TimePlay).second)
            return TableFault{
                .row = i,
                .field = "TimePlay",
                .what = "TimePlay " + std::to_string(row.TimePlay) + " appears twice"};
    }
    // With the constant at 15, a table of 14 rows fails and one of 15 passes.
    if (static_cast<int>(rows.size()) < kFirstRepeatedRow)
        return TableFault{.what = std::to_string(rows.size()) + " rows; the table needs at least " +
                                  std::to_string(kFirstRepeatedRow)};
    // The numbers are unique by now, so finding 1 to the row count also rules out a value outside
    // that range: 16 rows numbered 1 to 15 and 17 fail at battle 16.
    for (int n = 1; n <= static_cast<int>(rows.size()); ++n)
        if (!numbers.contains(n))
            return TableFault{.field = "TimePlay",
                              .what = "no row for battle " + std::to_string(n) +
                                      " (TimePlay must run from 1 to the row count)"};
    return std::nullopt;
}

Result ConfigGameBattleSOExcel::Read(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    platform::FileText text = AssetFiles::ReadText(file);
    // A missing file gets its own message; other read failures carry the text of the error.
    if (text.status == platform::FileText::Status::Missing)
        return Result::Failure(name + ": cannot be read");
    if (!text.Read()) return Result::Failure(name + ": " + text.error);
    return Parse(text.text, name);
}

void ConfigGameBattleSOExcel::RegisterAsset(const std::filesystem::path& folder) {
    auto rows = Read(folder / kFile);
    if (!rows) {
        platform::Debug::LogError(rows.Error());
        throw AssetError(rows.Error());
    }
    auto shared = std::make_shared<const Rows>(std::move(rows).Value());
    // The factory shares ownership of the checked rows, and each asset it makes gets its own copy,
    // so changing one asset's rows leaves the others alone.
    platform::Resources::RegisterAsset<ConfigGameBattleSOExcel>(kAsset, [shared] {
        auto asset = std::make_unique<ConfigGameBattleSOExcel>();
        asset->dataGameBattles = *shared;
        return asset;
    });
}

std::string ConfigGameBattleSOExcel::TableText(const std::vector<DataGameBattle>& rows) {
    std::string out = "{\n  \"dataGameBattles\": [\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataGameBattle& b = rows[i];
        // An ordered_json keeps the keys in the order they are added, where a plain json would
        // sort them and put DefineWinLose first.
        nlohmann::ordered_json row;
        row["TimePlay"] = b.TimePlay;
        row["DefineWinLose"] = b.DefineWinLose;
        row["Score"] = b.Score;
        row["Reward"]["Gold"] = b.Reward.Gold;
        row["Reward"]["Gem"] = b.Reward.Gem;
        // The last row takes no comma, as JSON allows none before the closing bracket.
        out += "    " + Brask::Save::SpacedJson(row) + (i + 1 < rows.size() ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}
