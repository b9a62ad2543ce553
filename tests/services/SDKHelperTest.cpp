/*
 * Checks that SDKHelper stores a date under a preference key as decimal text and reads it back as
 * the same instant in whatever local zone is then set. The tests set the Clock's offset, write or
 * plant a stamp in an in-memory store, and read it through GetDateTime, which gives the caller's
 * default when no usable stamp exists.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "services/SDKHelper.h"

using namespace platform;

namespace {

class DateStampTest : public ::testing::Test {
protected:
    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};
    Engine engine;
};

}  // namespace

TEST_F(DateStampTest, AStampHoldsTheUtcInstantAndReadsBackInTheCurrentZone) {
    Clock::SetLocalOffsetMinutes(60);
    Clock::SetNow(DateTime::FromParts(2026, 3, 14, 14, 0, 0, 0, DateTimeKind::Local));
    SDKHelper::SetDateTime("inter_last_shown", Clock::Now());

    // Local-kind flag in the top bit over the ticks of 2026-03-14 13:00 UTC.
    EXPECT_EQ(prefs.GetString("inter_last_shown"), "-8584281136854775808");

    DateTime read = SDKHelper::GetDateTime("inter_last_shown", {});
    EXPECT_EQ(read.kind, DateTimeKind::Local);
    EXPECT_EQ(read.Hour(), 14);
    EXPECT_EQ(read.Minute(), 0);

    Clock::SetLocalOffsetMinutes(-300);
    read = SDKHelper::GetDateTime("inter_last_shown", {});
    EXPECT_EQ(read.Day(), 14);
    EXPECT_EQ(read.Hour(), 8) << "the same instant, five hours behind UTC";
}

TEST_F(DateStampTest, AnEmptyAbsentOrUnreadableStampGivesTheDefault) {
    const DateTime def = DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(SDKHelper::GetDateTime("reward_last_shown", def), def);
    prefs.SetString("reward_last_shown", "");
    EXPECT_EQ(SDKHelper::GetDateTime("reward_last_shown", def), def);
    LogCapture log;
    // Text that is not a number also gives the default, but is logged with its key.
    prefs.SetString("reward_last_shown", "yesterday");
    EXPECT_EQ(SDKHelper::GetDateTime("reward_last_shown", def), def);
    EXPECT_EQ(log.Count("\"reward_last_shown\" is not a number"), 1);
}
