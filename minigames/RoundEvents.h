#pragma once

#include <string_view>

#include "platform/core/DateTime.h"

// What every mini-game round reports: its start and end events and the finished-rounds count.

// "level_start" with "level_id" (the level's four-digit text) and "game_mode".
void LogLevelStart(int level, std::string_view gameMode);

// "level_completed" with, in this order, "level_id", "game_mode", "num_star", "status" and
// "time_duration": the whole seconds since `started` (truncated, never below 0), an integer.
void LogLevelCompleted(int level, std::string_view gameMode, std::string_view numStar,
                       std::string_view status, platform::DateTime started);

// Finished rounds + 1, and the user property "level_num_completed" set to the new count.
void CountRoundEnd();
