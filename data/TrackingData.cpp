/*
 * Formats a level id as zero-padded text.
 */
#include "data/TrackingData.h"

std::string TrackingData::GetStrLevelId(int levelId) {
    if (levelId <= 0) return "0000";
    std::string digits = std::to_string(levelId);
    // 7 becomes "0007". Without the size test, a five-digit id would make the unsigned 4 - 5 wrap
    // around.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}
