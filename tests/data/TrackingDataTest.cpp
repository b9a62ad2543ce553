/*
 * Checks that level ids are padded with zeros to four digits, that zero and negatives give 0000,
 * and that longer numbers stay whole.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/TrackingData.h"

TEST(TrackingDataTest, LevelIdsHaveAtLeastFourDigits) {
    struct Case {
        int n;
        const char* text;
    };
    for (Case c : {Case{-3, "0000"}, Case{0, "0000"}, Case{INT_MIN, "0000"}, Case{1, "0001"},
                   Case{7, "0007"}, Case{123, "0123"}, Case{9999, "9999"}, Case{12345, "12345"}})
        EXPECT_EQ(TrackingData::GetStrLevelId(c.n), c.text) << c.n;
}
