#pragma once

#include <vector>

#include "platform/core/Component.h"

// A developer check of the combination search of the card games, over plain numbers.
class Test : public platform::Behaviour {
public:
    std::vector<int> arrayA;
    int cardNumber = 0;
    int cardClass = 0;
    std::vector<std::vector<int>> combinations;

    // Logs every choice of cardClass numbers whose sum reaches cardNumber, or why none.
    void StartGame();
    // Every choice of n entries in index order (depth first) whose sum is at least inputNumber.
    static std::vector<std::vector<int>> FindCombinations(const std::vector<int>& array, int n,
                                                          int inputNumber);

private:
    static void FindCombinationsRecursive(const std::vector<int>& array, int n, int inputNumber,
                                          size_t start, std::vector<int>& current,
                                          std::vector<std::vector<int>>& out);
};
