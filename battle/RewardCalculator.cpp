/*
 * Turns the saved battle score into a battle's gold and adds the fixed gems.
 */
#include "battle/RewardCalculator.h"

#include "data/DataManager.h"
#include "framework/kit/CustomDebug.h"

int RewardCalculator::GoldFor(int score) const {
    // A score equal to a threshold belongs to the next band: 99 gives 5 gold, 100 gives 10.
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (score < thresholds[i]) return goldRewards[i];
    return 0;
}

RewardsBattle RewardCalculator::CalculateRewards(bool /*isWin*/) const {
    int score = DataManager::Instance()->ScorePVP();
    int gold = GoldFor(score);
    Brask::CustomDebug::Log("Score: " + std::to_string(score) + ", Gold: " + std::to_string(gold) +
                            ", Gems every win: " + std::to_string(gemPerWin));
    return RewardsBattle(gold, gemPerWin);
}
