/*
 * Checks that the static PlayerPrefs calls go to whichever PreferenceStore is current. The first
 * test nests two scopes and then looks into both stores directly, to see which one took each
 * write. The second runs with no store at all and counts log entries. The current store is shared
 * state that outlives a test, so scopes must end in reverse order and a test that calls SetStore
 * must put the old pointer back.
 */
#include "platform/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(PlayerPrefs, RoutesToTheCurrentStoreAndScopesNest) {
    PreferenceStore outer;
    PreferenceStore inner;
    PlayerPrefs::Scope outerScope(outer);
    PlayerPrefs::SetInt("gold", 10);
    {
        PlayerPrefs::Scope innerScope(inner);
        EXPECT_EQ(PlayerPrefs::Store(), &inner);
        EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
        PlayerPrefs::SetFloat("volume", 0.5f);
        PlayerPrefs::SetString("name", "Bo");
        PlayerPrefs::Save();
    }
    EXPECT_EQ(PlayerPrefs::Store(), &outer);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");
    EXPECT_EQ(inner.GetFloat("volume"), 0.5f);
    EXPECT_EQ(inner.GetString("name"), "Bo");
    EXPECT_EQ(inner.SaveCount(), 1);
    EXPECT_EQ(outer.SaveCount(), 0);

    PlayerPrefs::DeleteKey("gold");
    EXPECT_FALSE(outer.HasKey("gold"));
    outer.SetInt("a", 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(outer.HasKey("a"));
}

TEST(PlayerPrefs, WithoutAStoreReadsGiveDefaultsAndOnlyTheFirstWriteIsLogged) {
    PreferenceStore* previous = PlayerPrefs::SetStore(nullptr);
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("gold", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("v", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    PlayerPrefs::SetInt("gold", 1);
    PlayerPrefs::SetString("gold", "x");
    PlayerPrefs::Save();
    // Two sets and a Save make one entry, and the reads above make none. The entry names
    // SetInt('gold'), the first of the three.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count("SetInt('gold')"), 1);

    // Setting a store again re-arms the report.
    PreferenceStore store;
    PlayerPrefs::SetStore(&store);
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::DeleteKey("k");
    EXPECT_EQ(log.Entries().size(), 2u);
    PlayerPrefs::SetStore(previous);
}

}  // namespace
}  // namespace platform
