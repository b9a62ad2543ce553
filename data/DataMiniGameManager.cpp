/*
 * Keeps the mini-games' saved counters in the preference store and works out round time and gold
 * from them. The level and hint accessors cache nothing, so a level stored by a setter is the one
 * GetTimeLevel looks up on its next call. GetReward takes its row from GetCurrentRarityUnlock and
 * its gold from RewardStar. MiniGameProgressData reads and checks the authored JSON into a record
 * of its own, so a rejected file leaves every manager as it was.
 */
#include "data/DataMiniGameManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/AssetJson.h"
#include "data/CardDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"

using platform::PlayerPrefs;

int DataMiniGameManager::CardEvolutionLevel() {
    return PlayerPrefs::GetInt(kCardEvolutionKey, 1);
}
void DataMiniGameManager::SetCardEvolutionLevel(int value) {
    PlayerPrefs::SetInt(kCardEvolutionKey, value);
}
// The default is 1 because table levels count from 1: LevelRowIndex throws for anything lower. The
// setter stores its argument as given, so callers have to keep it at 1 or above.
int DataMiniGameManager::MemCardLevel() {
    return PlayerPrefs::GetInt(kMemCardKey, 1);
}
void DataMiniGameManager::SetMemCardLevel(int value) {
    PlayerPrefs::SetInt(kMemCardKey, value);
}
int DataMiniGameManager::SortCardLevel() {
    return PlayerPrefs::GetInt(kSortCardKey, 1);
}
void DataMiniGameManager::SetSortCardLevel(int value) {
    PlayerPrefs::SetInt(kSortCardKey, value);
}
int DataMiniGameManager::CombineCardLevel() {
    return PlayerPrefs::GetInt(kCombineCardKey, 1);
}
void DataMiniGameManager::SetCombineCardLevel(int value) {
    PlayerPrefs::SetInt(kCombineCardKey, value);
}
int DataMiniGameManager::TutMem() {
    return PlayerPrefs::GetInt(kTutMemKey, 0);
}
void DataMiniGameManager::SetTutMem(int value) {
    PlayerPrefs::SetInt(kTutMemKey, value);
}
int DataMiniGameManager::TutSort() {
    return PlayerPrefs::GetInt(kTutSortKey, 0);
}
void DataMiniGameManager::SetTutSort(int value) {
    PlayerPrefs::SetInt(kTutSortKey, value);
}
int DataMiniGameManager::TutCombine() {
    return PlayerPrefs::GetInt(kTutCombineKey, 0);
}
void DataMiniGameManager::SetTutCombine(int value) {
    PlayerPrefs::SetInt(kTutCombineKey, value);
}

namespace {

// Turns an empty table reference into an error that names the field before GetTimeLevel
// dereferences it. The result refers into the table, so it is valid only as long as the table
// lives.
template <class Table>
const Table& Require(const platform::Ref<Table>& table, const char* name) {
    if (!table) throw std::logic_error(std::string("DataMiniGameManager has no ") + name);
    return *table;
}

}  // namespace

int DataMiniGameManager::GetTimeLevel(EMiniGame eMiniGame) const {
    switch (eMiniGame) {
        case EMiniGame::MatchPair:
            return Require(LvData_MemCard, "LvData_MemCard").GetDataLevel(MemCardLevel()).timePlay;
        case EMiniGame::SortPuzzle:
            return Require(LvData_SortCard, "LvData_SortCard")
                .GetDataLevel(SortCardLevel())
                .timePlay;
        case EMiniGame::JigsawPuzzles:
            return Require(LvData_CombineCard, "LvData_CombineCard")
                .GetDataLevel(CombineCardLevel())
                .timePlay;
        // CardEvolution lands here, as does any value outside the enumeration, so this path needs
        // no table.
        default:
            return 60;
    }
}

int DataMiniGameManager::GetReward(int star) const {
    int row = GetCurrentRarityUnlock();
    // Logged before clamping, so the message shows the row and stars as they came in, even when
    // the payout uses others.
    platform::Debug::Log("check_rarity_" + std::to_string(row) + "_star_" + std::to_string(star));
    // The size is cast to int because std::clamp needs all three arguments to have one type. With
    // the default table, row 2 and 3 stars pay RewardStar[2][2] = 25; row 7 with 0 stars becomes
    // row 5, column 0 and pays 35.
    row = std::clamp(row, 0, static_cast<int>(RewardStar.size()) - 1);
    int column = std::clamp(star, 1, 3) - 1;
    return RewardStar[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int DataMiniGameManager::GetCurrentRarityUnlock() const {
    // The card service sits under the player-data root; its value lives in the store, so
    // without one in the scene the stored value is the same answer.
    if (auto* cards = platform::FindObjectOfType<CardDataManager>())
        return cards->SaveCurrentPackCardUnlock();
    return PlayerPrefs::GetInt(CardDataManager::kSaveCurrentPackCardUnlockKey, 0);
}

MiniGameProgressData MiniGameProgressData::Parse(const nlohmann::json& document,
                                                 std::string_view file) {
    MiniGameProgressData data;
    const nlohmann::json& unlock = AssetJson::Array(document, "MiniGameUnlock", file, "");
    if (unlock.size() != 5)
        AssetJson::Fail(file, "MiniGameUnlock",
                        "needs five entries (four mini-games and the battle tile)");
    for (size_t i = 0; i < unlock.size(); ++i) {
        std::string where = "MiniGameUnlock[" + std::to_string(i) + "]";
        // The type test comes first because get would throw the JSON library's own error on a
        // string, without the file and entry. The range is tested in 64 bits before narrowing to
        // int: 4294967299 would otherwise shrink to 3 and pass as a play count.
        if (!unlock[i].is_number_integer() || unlock[i].get<int64_t>() < 0 ||
            unlock[i].get<int64_t>() > 1000000)
            AssetJson::Fail(file, where, "not a play count");
        data.MiniGameUnlock.push_back(unlock[i].get<int>());
    }
    const nlohmann::json& reward = AssetJson::Array(document, "RewardStar", file, "");
    // RewardStar is a fixed array, so this check is what keeps the row index below inside it.
    if (reward.size() != data.RewardStar.size())
        AssetJson::Fail(file, "RewardStar", "needs six rows, one per store row");
    for (size_t r = 0; r < reward.size(); ++r) {
        std::string where = "RewardStar[" + std::to_string(r) + "]";
        // The array test matters because a JSON object with three members also has size 3.
        if (!reward[r].is_array() || reward[r].size() != 3)
            AssetJson::Fail(file, where, "needs three columns, one per star count");
        for (size_t c = 0; c < 3; ++c) {
            const nlohmann::json& cell = reward[r][c];
            if (!cell.is_number_integer() || cell.get<int64_t>() < 0 ||
                cell.get<int64_t>() > 1000000)
                AssetJson::Fail(file, where + "[" + std::to_string(c) + "]", "not a gold amount");
            data.RewardStar[r][c] = cell.get<int>();
        }
    }
    const nlohmann::json& icons = AssetJson::Array(document, "iconMiniGame", file, "");
    if (icons.size() != static_cast<size_t>(kMiniGameCount))
        AssetJson::Fail(file, "iconMiniGame", "needs one icon per mini-game");
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i].is_string() || icons[i].get<std::string>().empty())
            AssetJson::Fail(file, "iconMiniGame[" + std::to_string(i) + "]", "not an icon name");
        data.iconMiniGame.push_back(icons[i].get<std::string>());
    }
    return data;
}

// The name is used twice: to find the file and to label the errors Parse raises.
MiniGameProgressData MiniGameProgressData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
