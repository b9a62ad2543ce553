/*
 * Deals sorting rounds from seeded random numbers and checks that the tables can be played out.
 * One recorded draw function feeds both SortCardGeneration and the card choice, so a seed fixes
 * the whole table. The holders and class records are compared with the recorded draws and the
 * dealt cards, then the table goes to SortSolver as plain class numbers. A smaller test shows that
 * the solver can also answer no, without which its yes would prove little.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/core/Random.h"
#include "support/SortSolver.h"

namespace {

using CardList = SortCardGeneration::CardList;
// The round as the player meets it, by class number.
using SortSolver = tallyfold::SortSolver<int>;
using Table = SortSolver::Table;  // holders of classes, bottom first
constexpr size_t kMaxMoves = 400;

// The round's card choice: one of the class combinations with enough cards, drawn uniformly,
// then a card of each chosen class at a drawn position.
CardList DrawnChoice(const SortCardGeneration::RangeDraw& range, const std::vector<CardList>& lists,
                     int classNumber, int cardNumber) {
    // Each bit of the mask stands for one class list. With lists of 5, 0 and 4 cards, two classes
    // and six cards wanted, masks 3 (5 cards) and 6 (4 cards) fail and mask 5 (9 cards) is kept.
    std::vector<std::vector<size_t>> combinations;
    int n = static_cast<int>(lists.size());
    for (int mask = 0; mask < (1 << n); ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != classNumber) continue;
        std::vector<size_t> chosen;
        size_t total = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i)) {
                chosen.push_back(static_cast<size_t>(i));
                total += lists[static_cast<size_t>(i)].size();
            }
        if (static_cast<int>(total) >= cardNumber) combinations.push_back(chosen);
    }
    CardList out;
    if (combinations.empty()) return out;
    const auto& chosen =
        combinations[static_cast<size_t>(range(0, static_cast<int>(combinations.size())))];
    for (size_t i : chosen) {
        const CardList& list = lists[i];
        // A combination may include an empty list if its others hold enough. That list gives no
        // card and takes no draw, so the result can be shorter than classNumber.
        if (list.empty()) continue;
        out.push_back(list[static_cast<size_t>(range(0, static_cast<int>(list.size())))]);
    }
    return out;
}

}  // namespace

TEST(SortRounds, TheSolverFindsNoWayOutOfAStuckTable) {
    // With a single holder there is nowhere to move the 2. A second holder opens a way: the 2
    // moves over, then the two 1s can be brought together.
    SortSolver stuck({{1, 1}, {2, 1}}, 1000, kMaxMoves);
    EXPECT_FALSE(stuck.Solve({{1, 2}}));
    SortSolver two({{1, 2}, {2, 1}}, 1000, kMaxMoves);
    EXPECT_TRUE(two.Solve({{1, 2}, {1}}));
}

// Seeds 1 to 300 over the 50 shipped levels, six passes.
TEST(SortRounds, ShippedLevelsMakeSolvableTablesThatNeverStartSolved) {
    auto levels = SO_LvData_SortCard::Load();
    auto cards = CardDataFiles::ReadCardTable(AssetFiles::Folder() / CardDataFiles::kCardTableFile);
    std::vector<CardList> lists(kCardClassCount);
    // The class is used directly as the index, so the table's classes must lie from 0 to
    // kCardClassCount - 1.
    for (const CardDataSO& card : cards) lists[static_cast<size_t>(card.Class)].push_back(card);

    for (int seed = 1; seed <= 300; ++seed) {
        // Seed 50 plays level 50 and seed 51 starts again at level 1.
        int level = (seed - 1) % 50 + 1;
        const SO_LvDiff_SortCard& diff = levels->GetDataLevel(level);
        platform::SystemRandom random(seed);
        // Generation draws classes, copies, holders and stacks in that order, so entries 2 and 3
        // are read back below.
        std::vector<int> draws;
        SortCardGeneration::RangeDraw range = [&](int min, int maxExclusive) {
            int v = random.Next(min, maxExclusive);
            draws.push_back(v);
            return v;
        };
        SortCardGeneration gen(diff, range);
        auto choose = [&](const std::vector<CardList>& l, int classNumber, int cardNumber) {
            return DrawnChoice(range, l, classNumber, cardNumber);
        };
        SCOPED_TRACE("seed " + std::to_string(seed) + ", level " + std::to_string(level));
        ASSERT_TRUE(gen.Generate(lists, choose));
        ASSERT_GE(draws.size(), 4u);

        // Holders: the larger of the two draws, the undealt ones empty.
        int drawnHolders = draws[2];
        int drawnStacks = draws[3];
        ASSERT_EQ(gen.holderStacks.size(),
                  static_cast<size_t>(std::max(drawnHolders, drawnStacks)));
        for (size_t h = 0; h < gen.holderStacks.size(); ++h) {
            if (static_cast<int>(h) < drawnStacks)
                EXPECT_GE(static_cast<int>(gen.holderStacks[h].size()), diff.minCardInStack) << h;
            else
                EXPECT_TRUE(gen.holderStacks[h].empty()) << h;
        }

        // Classes: one record per class, its amount the count on the table.
        ASSERT_EQ(static_cast<int>(gen.stackClasses.size()), gen.cardNumber);
        EXPECT_GE(gen.cardNumber, diff.minClass);
        EXPECT_LE(gen.cardNumber, diff.maxClass);
        std::map<int, int> amounts;
        for (const StackClass& sc : gen.stackClasses) {
            EXPECT_GE(sc.amount, 1);
            // Trimming and topping up change how many copies reach the table, so the record must
            // match a fresh count rather than the drawn number.
            EXPECT_EQ(sc.amount,
                      SortCardGeneration::CardAmountWithClass(gen.holderStacks, sc.eCardClass));
            EXPECT_TRUE(amounts.emplace(sc.eCardClass, sc.amount).second);
        }
        Table table;
        for (const auto& stack : gen.holderStacks) {
            std::vector<int> holder;
            for (const CardDataSO& card : stack) {
                EXPECT_TRUE(amounts.count(card.Class)) << card.Class;
                holder.push_back(card.Class);
            }
            table.push_back(holder);
        }

        // Never a finished single-class stack at the start.
        for (const auto& stack : gen.holderStacks) {
            // StackComplete looks at one stack alone. Three cards of a class with four copies may
            // start together; three of three would already be gathered.
            if (!stack.empty() && SortCardGeneration::StackComplete(stack)) {
                EXPECT_LT(static_cast<int>(stack.size()), amounts.at(stack.front().Class));
            }
        }

        SortSolver solver(amounts, 200000, kMaxMoves);
        EXPECT_TRUE(solver.Solve(table)) << "no solution within " << solver.nodes() << " states";
    }
}
