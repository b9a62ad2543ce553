#pragma once

#include <array>

// The reward of a battle's result screen: gold by score band and the gems of a win. The victory
// screen doubles Gold in place.
class RewardsBattle {
public:
    RewardsBattle(int gold, int gemPerWin) : gold_(gold), gemPerWin_(gemPerWin) {}
    int Gold() const { return gold_; }
    void SetGold(int v) { gold_ = v; }
    int GemPerWin() const { return gemPerWin_; }
    void SetGemPerWin(int v) { gemPerWin_ = v; }

private:
    int gold_;
    int gemPerWin_;
};

// Gold by the saved battle score: the band of the first threshold the score is below.
class RewardCalculator {
public:
    std::array<int, 11> thresholds = {100, 200, 300, 400,  500,       600,
                                      700, 800, 900, 1000, 2147483647};
    std::array<int, 11> goldRewards = {5, 10, 15, 20, 30, 40, 50, 65, 80, 95, 100};
    int gemPerWin = 20;

    // The score as saved now; isWin changes nothing.
    RewardsBattle CalculateRewards(bool isWin) const;
    // The band's gold of a score (0 past the last threshold).
    int GoldFor(int score) const;
};
