/*
 * Sends the start and end events of a round and keeps the count of ended rounds. Nothing is
 * remembered between the calls, so the caller keeps the start time and hands it to
 * LogLevelCompleted, and calls CountRoundEnd separately.
 */
#include "minigames/RoundEvents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "platform/core/Clock.h"
#include "services/GameGlobalManager.h"

void LogLevelStart(int level, std::string_view gameMode) {
    GameGlobalManager::LogEventProxy(
        "level_start", {"level_id", TrackingData::GetStrLevelId(level), "game_mode", gameMode});
}

void LogLevelCompleted(int level, std::string_view gameMode, std::string_view numStar,
                       std::string_view status, platform::DateTime started) {
    // A span of 12.9 seconds is reported as 12. If the clock was set back during the round the
    // span is negative and is reported as 0.
    const double seconds = (platform::Clock::Now() - started).TotalSeconds();
    GameGlobalManager::LogEventProxy(
        "level_completed",
        {"level_id", TrackingData::GetStrLevelId(level), "game_mode", gameMode, "num_star", numStar,
         "status", status, "time_duration", static_cast<int>(std::max(0.0, std::floor(seconds)))});
}

void CountRoundEnd() {
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGameEnd(data->CountPlayMiniGameEnd() + 1);
    // Reads the count back after storing it, so the property carries the new value.
    GameGlobalManager::SetFirebaseProperty("level_num_completed",
                                           std::to_string(data->CountPlayMiniGameEnd()));
}
