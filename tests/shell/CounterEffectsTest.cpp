#include <gtest/gtest.h>

#include <vector>

#include "shell/CounterEffects.h"

TEST(CounterEffectsTest, AmountTextHasAPlusOnlyForGains) {
    EXPECT_EQ(CounterEffects::AmountText(25), "+25");
    EXPECT_EQ(CounterEffects::AmountText(0), "0");
    EXPECT_EQ(CounterEffects::AmountText(-15), "-15");
}

// The writes of one add: a balance that lands on 0 is written once, one below 0 is written and
// then clamped (the spend counts in full), any other once.
TEST(CounterEffectsTest, StoreAddWritesTheBalanceOnceUnlessItFallsBelowZero) {
    struct Case {
        int balance, amount;
        std::vector<int> writes;
    };
    for (const Case& c :
         {Case{5, -5, {0}}, Case{0, 0, {0}}, Case{3, -10, {-7, 0}}, Case{3, 4, {7}}}) {
        int stored = c.balance;
        std::vector<int> writes;
        const int before = CounterEffects::StoreAdd([&] { return stored; },
                                                    [&](int v) {
                                                        writes.push_back(v);
                                                        stored = v;
                                                    },
                                                    c.amount);
        EXPECT_EQ(before, c.balance);
        EXPECT_EQ(writes, c.writes) << c.balance << " + " << c.amount;
    }
}
