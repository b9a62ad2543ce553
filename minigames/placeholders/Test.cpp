/*
 * Searches a number list for fixed-size choices that reach a sum, and logs them. StartGame checks
 * the inputs, keeps the result in combinations and prints each choice with its sum; the search
 * itself is static and touches no member.
 */
#include "minigames/placeholders/Test.h"

#include <numeric>
#include <string>

#include "platform/core/Log.h"

using platform::Debug;

void Test::StartGame() {
    if (cardClass <= 0 || static_cast<int>(arrayA.size()) < cardClass) {
        Debug::LogError(
            "Invalid number of elements (n). It must be between 1 and the length of the array.");
        return;
    }
    combinations = FindCombinations(arrayA, cardClass, cardNumber);
    if (combinations.empty()) {
        Debug::Log("No combinations of " + std::to_string(cardClass) +
                   " elements found with a sum greater than " + std::to_string(cardNumber) + ".");
        return;
    }
    for (const auto& combination : combinations) {
        std::string elements;
        for (size_t i = 0; i < combination.size(); ++i)
            elements += (i ? ", " : "") + std::to_string(combination[i]);
        const int sum = std::accumulate(combination.begin(), combination.end(), 0);
        Debug::Log("Elements: " + elements + " (Sum: " + std::to_string(sum) + ")");
    }
}

std::vector<std::vector<int>> Test::FindCombinations(const std::vector<int>& array, int n,
                                                     int inputNumber) {
    std::vector<std::vector<int>> out;
    std::vector<int> current;
    FindCombinationsRecursive(array, n, inputNumber, 0, current, out);
    return out;
}

// Grows one shared list, current, by an entry at a time and copies it out when it has n entries
// and a sufficient sum. With {1, 2, 3}, n = 2 and inputNumber 4, it rejects 1+2 and keeps 1+3 and
// 2+3.
void Test::FindCombinationsRecursive(const std::vector<int>& array, int n, int inputNumber,
                                     size_t start, std::vector<int>& current,
                                     std::vector<std::vector<int>>& out) {
    if (static_cast<int>(current.size()) == n) {
        if (std::accumulate(current.begin(), current.end(), 0) >= inputNumber)
            out.push_back(current);
        return;
    }
    for (size_t i = start; i < array.size(); ++i) {
        current.push_back(array[i]);
        // Starting at i + 1 uses each position once per choice; equal values at different
        // positions still count as separate choices.
        FindCombinationsRecursive(array, n, inputNumber, i + 1, current, out);
        // Undoes the push so that the next entry takes the same place.
        current.pop_back();
    }
}
