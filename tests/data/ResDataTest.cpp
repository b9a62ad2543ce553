/*
 * Checks a component that keeps a gold and a gem balance, a running spent total for each, and
 * copies of both in the analytics user properties. The fixture starts analytics before it creates
 * the component, so every write made by its tests can be mirrored. TakeProperties hands back what
 * was recorded since its last call, which lets a test discard the traces of its setup and then
 * compare one write exactly. The last test builds its own engine and preferences, to see writes
 * made without running analytics.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/ResData.h"
#include "services/SdkFixture.h"

using namespace platform;

namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

class ResDataTest : public SdkTest {
protected:
    ResData* res = nullptr;

    void SetUp() override {
        StartAnalytics();
        res = GameObject::Create("ResData")->AddComponent<ResData>();
    }

    // User properties set since the last call, in order.
    Properties TakeProperties() {
        Properties out;
        auto records = local->analytics().Records();
        for (size_t i = seen_; i < records.size(); ++i)
            if (records[i].kind == "user_property")
                out.emplace_back(records[i].name,
                                 std::get<std::string>(records[i].params[0].value));
        // Skips past records of other kinds too, so the next call starts at the first record not
        // yet looked at.
        seen_ = records.size();
        return out;
    }

private:
    size_t seen_ = 0;
};

}  // namespace

TEST_F(ResDataTest, ABalanceWriteSetsTheSpentTotalFirstThenTheBalance) {
    struct Case {
        const char* what;
        int from, to;
        int spent;
        Properties properties;
    };
    const Case cases[] = {
        {"10 to 0", 10, 0, 10, {{"soft_consumed", "10"}, {"soft", "0"}}},
        {"10 to 25", 10, 25, 0, {{"soft", "25"}}},
        {"the same balance", 10, 10, 0, {{"soft", "10"}}},
        {"10 to -5", 10, -5, 15, {{"soft_consumed", "15"}, {"soft", "-5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the keys gone the balance reads as its default of 10 and the spent total as 0, so
        // each case counts its own spending although the component is shared.
        prefs.DeleteAll();
        res->SetGold(c.from);
        // Drops the property set by the starting write, leaving the write under test alone in the
        // next result.
        TakeProperties();
        res->SetGold(c.to);
        EXPECT_EQ(res->Gold(), c.to);
        EXPECT_EQ(res->GoldConsumed(), c.spent);
        EXPECT_EQ(TakeProperties(), c.properties);
    }
}

TEST_F(ResDataTest, AFreshGoldWriteFromTenToZero) {
    // Nothing is stored yet, so the drop is measured from the default of 10 and counts as 10
    // spent.
    res->SetGold(0);
    EXPECT_EQ(TakeProperties(), (Properties{{"soft_consumed", "10"}, {"soft", "0"}}));
    EXPECT_EQ(res->GoldConsumed(), 10);
    EXPECT_EQ(prefs.GetInt("Gold", -1), 0);
}

TEST_F(ResDataTest, GemsMirrorToTheHardProperties) {
    // The rise from 0 to 5 sets the balance alone; the fall from 5 to 2 adds 3 to the spent total,
    // which is sent before the balance.
    res->SetGem(5);
    res->SetGem(2);
    EXPECT_EQ(TakeProperties(), (Properties{{"hard", "5"}, {"hard_consumed", "3"}, {"hard", "2"}}));
    EXPECT_EQ(res->GemConsumed(), 3);
    EXPECT_EQ(res->GoldConsumed(), 0);
}

TEST_F(ResDataTest, TheSpentTotalStopsAtTheLargestInteger) {
    res->SetGoldConsumed(INT_MAX - 5);
    res->SetGold(100);
    // Falling from 100 to -100 spends 200, but just 5 more fit in the total. The total stops at
    // INT_MAX while the balance takes the full change.
    res->SetGold(-100);
    EXPECT_EQ(res->GoldConsumed(), INT_MAX);
    EXPECT_EQ(res->Gold(), -100);
}

// No stored amount is below zero: one found at the start is unreadable, kept aside, and reads
// as the default.
TEST_F(ResDataTest, AStoredAmountBelowZeroIsKeptAsideAndReadsAsTheDefault) {
    const char* const keys[] = {ResData::kGold, ResData::kGoldConsumed, ResData::kGem,
                                ResData::kGemConsumed};
    for (const char* key : keys) PlayerPrefs::SetInt(key, -999999);
    // The component from SetUp started before the bad values were stored, so a second one is
    // needed to meet them at its start.
    res = GameObject::Create("ResData")->AddComponent<ResData>();
    EXPECT_EQ(res->Gold(), 10);
    EXPECT_EQ(res->GoldConsumed(), 0);
    EXPECT_EQ(res->Gem(), 0);
    EXPECT_EQ(res->GemConsumed(), 0);
    for (const char* key : keys) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(PlayerPrefs::KeptAside(key)) << key;
    }
    res->SetGem(0);
    EXPECT_EQ(res->Gem(), 0);
}

TEST(ResDataBeforeAnalytics, WritesChangeTheBalanceButSetNoProperty) {
    Engine engine;
    PreferenceStore prefs;
    PlayerPrefs::Scope scope(prefs);
    auto* res = GameObject::Create("ResData")->AddComponent<ResData>();
    // Falling from the default 10 to 3 still counts 7 as spent; the totals do not depend on
    // analytics.
    res->SetGold(3);  // no analytics manager at all
    GameObject::Create("m")->AddComponent<QORFirebaseManager>();
    res->SetGem(4);  // a manager that has not started
    EXPECT_EQ(res->Gold(), 3);
    EXPECT_EQ(res->GoldConsumed(), 7);
    EXPECT_EQ(res->Gem(), 4);
    EXPECT_TRUE(Services::Local().analytics().Records().empty());
}
