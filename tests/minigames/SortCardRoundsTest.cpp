#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/core/Random.h"

namespace {

using CardList = SortCardGeneration::CardList;
using Table = std::vector<std::vector<int>>;  // holders of classes, bottom first

// The round as the player meets it: the top run of a holder moves onto any other holder, and
// a run that holds every copy of its class on the receiving holder breaks away.
class SortSolver {
public:
    SortSolver(std::map<int, int> amounts, int nodeLimit)
        : amounts_(std::move(amounts)), nodeLimit_(nodeLimit) {}

    bool Solve(Table table) { return Search(table, 0); }
    int nodes() const { return nodes_; }

private:
    static size_t RunStart(const std::vector<int>& h) {
        size_t i = h.size() - 1;
        while (i > 0 && h[i - 1] == h.back()) --i;
        return i;
    }

    static std::string Key(const Table& t) {
        std::vector<std::string> parts;
        for (const auto& h : t) {
            std::string s;
            for (int c : h) s += static_cast<char>('a' + c);
            parts.push_back(s);
        }
        std::sort(parts.begin(), parts.end());
        std::string key;
        for (const auto& p : parts) key += p + "|";
        return key;
    }

    bool Search(Table& t, int depth) {
        if (std::all_of(t.begin(), t.end(), [](const auto& h) { return h.empty(); })) return true;
        if (depth > kMaxMoves || ++nodes_ > nodeLimit_ || !seen_.insert(Key(t)).second)
            return false;
        struct Move {
            size_t from, to;
            int rank;
        };
        std::vector<Move> moves;
        for (size_t a = 0; a < t.size(); ++a) {
            if (t[a].empty()) continue;
            size_t start = RunStart(t[a]);
            bool wholeHolder = start == 0;
            for (size_t b = 0; b < t.size(); ++b) {
                if (b == a) continue;
                if (t[b].empty() && wholeHolder) continue;  // the same holder elsewhere
                int rank = t[b].empty() ? 1 : (t[b].back() == t[a].back() ? 0 : 2);
                moves.push_back({a, b, rank});
            }
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& x, const Move& y) { return x.rank < y.rank; });
        for (const Move& m : moves) {
            Table next = t;
            auto& from = next[m.from];
            auto& to = next[m.to];
            size_t start = RunStart(from);
            to.insert(to.end(), from.begin() + static_cast<long>(start), from.end());
            from.resize(start);
            size_t top = RunStart(to);
            if (static_cast<int>(to.size() - top) == amounts_.at(to.back())) to.resize(top);
            if (Search(next, depth + 1)) return true;
        }
        return false;
    }

    static constexpr int kMaxMoves = 400;

    std::map<int, int> amounts_;
    int nodeLimit_;
    int nodes_ = 0;
    std::set<std::string> seen_;
};

// The round's card choice: one of the class combinations with enough cards, drawn uniformly,
// then a card of each chosen class at a drawn position.
CardList DrawnChoice(const SortCardGeneration::RangeDraw& range, const std::vector<CardList>& lists,
                     int classNumber, int cardNumber) {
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
        if (list.empty()) continue;
        out.push_back(list[static_cast<size_t>(range(0, static_cast<int>(list.size())))]);
    }
    return out;
}

}  // namespace

TEST(SortRounds, TheSolverFindsNoWayOutOfAStuckTable) {
    SortSolver stuck({{1, 1}, {2, 1}}, 1000);
    EXPECT_FALSE(stuck.Solve({{1, 2}}));
    SortSolver two({{1, 2}, {2, 1}}, 1000);
    EXPECT_TRUE(two.Solve({{1, 2}, {1}}));
}

// Seeds 1 to 300 over the 50 shipped levels, six passes.
TEST(SortRounds, ShippedLevelsMakeSolvableTablesThatNeverStartSolved) {
    auto levels = SO_LvData_SortCard::Load();
    auto cards = CardDataFiles::ReadCardTable(AssetFiles::Folder() / CardDataFiles::kCardTableFile);
    std::vector<CardList> lists(kCardClassCount);
    for (const CardDataSO& card : cards) lists[static_cast<size_t>(card.Class)].push_back(card);

    for (int seed = 1; seed <= 300; ++seed) {
        int level = (seed - 1) % 50 + 1;
        const SO_LvDiff_SortCard& diff = levels->GetDataLevel(level);
        platform::SystemRandom random(seed);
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
            if (!stack.empty() && SortCardGeneration::StackComplete(stack)) {
                EXPECT_LT(static_cast<int>(stack.size()), amounts.at(stack.front().Class));
            }
        }

        SortSolver solver(amounts, 200000);
        EXPECT_TRUE(solver.Solve(table)) << "no solution within " << solver.nodes() << " states";
    }
}
