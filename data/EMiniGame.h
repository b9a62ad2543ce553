#pragma once

#include <string_view>

// The mini-games, in hub order.
enum class EMiniGame { CardEvolution = 0, MatchPair = 1, SortPuzzle = 2, JigsawPuzzles = 3 };

inline constexpr int kMiniGameCount = 4;

// The member name ("CardEvolution"); empty for a value outside the enumeration.
constexpr std::string_view ToString(EMiniGame game) {
    switch (game) {
        case EMiniGame::CardEvolution:
            return "CardEvolution";
        case EMiniGame::MatchPair:
            return "MatchPair";
        case EMiniGame::SortPuzzle:
            return "SortPuzzle";
        case EMiniGame::JigsawPuzzles:
            return "JigsawPuzzles";
    }
    return {};
}
