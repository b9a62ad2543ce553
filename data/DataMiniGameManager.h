#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EMiniGame.h"
#include "data/SO_LvData_CombineCard.h"
#include "data/SO_LvData_MemCard.h"
#include "data/SO_LvData_SortCard.h"
#include "framework/kit/SingletonMono.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

// The mini-games' progress and tuning: the saved level and hint counter of each game, the
// play counts at which the hub tiles unlock, the gold reward table and the level tables.
class DataMiniGameManager : public Brask::SingletonMono<DataMiniGameManager> {
public:
    static constexpr const char* kCardEvolutionKey = "card_evolution";
    static constexpr const char* kMemCardKey = "mem_card_level";
    static constexpr const char* kSortCardKey = "sort_card_level";
    static constexpr const char* kCombineCardKey = "combine_card_level";
    static constexpr const char* kTutMemKey = "tut_mem";
    static constexpr const char* kTutSortKey = "tut_sort";
    static constexpr const char* kTutCombineKey = "tut_combine";

    using RewardTable = std::array<std::array<int, 3>, 6>;
    static constexpr RewardTable kRewardStar{
        {{10, 11, 12}, {15, 17, 20}, {20, 22, 25}, {25, 27, 30}, {30, 32, 35}, {35, 37, 40}}};

    // Started rounds from which each hub tile unlocks: entries 0 to 3 by EMiniGame value,
    // entry 4 the battle tile (the scene gives all five).
    std::vector<int> MiniGameUnlock{3, 7, 9, 11};
    platform::Ref<SO_LvData_MemCard> LvData_MemCard;
    platform::Ref<SO_LvData_CombineCard> LvData_CombineCard;
    platform::Ref<SO_LvData_SortCard> LvData_SortCard;
    std::vector<platform::Ref<platform::Sprite>> iconMiniGame;
    // Gold of a finished round: row = the highest open store row, column = stars - 1.
    RewardTable RewardStar = kRewardStar;

    // The level each game plays next (from 1) and the hint counters (from 0), over the
    // preference store at every access.
    static int CardEvolutionLevel();
    static void SetCardEvolutionLevel(int value);
    static int MemCardLevel();
    static void SetMemCardLevel(int value);
    static int SortCardLevel();
    static void SetSortCardLevel(int value);
    static int CombineCardLevel();
    static void SetCombineCardLevel(int value);
    static int TutMem();
    static void SetTutMem(int value);
    static int TutSort();
    static void SetTutSort(int value);
    static int TutCombine();
    static void SetTutCombine(int value);

    // Countdown seconds of the game's current level; 60 for the runner. A card game without
    // its level table is broken scene data (std::logic_error); a level below 1 has no row
    // (std::out_of_range).
    int GetTimeLevel(EMiniGame eMiniGame) const;
    // Logs "check_rarity_{row}_star_{star}" and pays the table's gold for the stars at the
    // current store row. Stars below 1 pay the 1-star column and above 3 the 3-star column; a
    // row outside the table counts as its nearest row.
    int GetReward(int star) const;
    // The highest open store row, 0 to 5.
    int GetCurrentRarityUnlock() const;
};

// The authored values of the manager (assets/minigame_progress.json): five unlock thresholds,
// the reward table and the hub icons.
struct MiniGameProgressData {
    static constexpr const char* kFile = "minigame_progress.json";

    std::vector<int> MiniGameUnlock;
    DataMiniGameManager::RewardTable RewardStar{};
    std::vector<std::string> iconMiniGame;

    // Throws AssetError naming the file and the entry.
    static MiniGameProgressData Parse(const nlohmann::json& document, std::string_view file);
    static MiniGameProgressData Load(std::string_view file = MiniGameProgressData::kFile);
};

// The game scene's mini-game progress object as authored: the values of
// assets/minigame_progress.json and the three level tables, loaded as resources at their
// kResourcePath from their files.
DataMiniGameManager* BuildDataMiniGameManager(platform::Transform* parent = nullptr);
