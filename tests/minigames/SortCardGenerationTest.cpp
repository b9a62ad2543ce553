#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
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

using Stack = SortCardGeneration::Stack;
using CardList = SortCardGeneration::CardList;

// The enough-cards check reads the lists of the last classes, so the tables below use them.
constexpr int A = static_cast<int>(ECardClass::Music);
constexpr int B = static_cast<int>(ECardClass::Royal);
constexpr int C = static_cast<int>(ECardClass::Love);
constexpr int D = static_cast<int>(ECardClass::Fire);

CardDataSO Card(int cls) {
    CardDataSO card;
    card.ID = std::to_string(100 + cls);
    card.Class = cls;
    return card;
}

std::vector<int> Classes(const Stack& stack) {
    std::vector<int> out;
    for (const CardDataSO& card : stack) out.push_back(card.Class);
    return out;
}

std::vector<std::vector<int>> Classes(const std::vector<Stack>& stacks) {
    std::vector<std::vector<int>> out;
    for (const Stack& s : stacks) out.push_back(Classes(s));
    return out;
}

Stack Of(std::vector<int> classes) {
    Stack s;
    for (int c : classes) s.push_back(Card(c));
    return s;
}

// Hands out queued values in call order (the range's minimum once the queue is empty) and
// fails the test on a value outside the asked range.
struct ScriptedDraw {
    explicit ScriptedDraw(std::vector<int> queued = {}) : values(queued.begin(), queued.end()) {}

    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;

    SortCardGeneration::RangeDraw Draw() {
        return [this](int min, int maxExclusive) {
            asked.emplace_back(min, maxExclusive);
            if (values.empty()) return min;
            int v = values.front();
            values.pop_front();
            EXPECT_GE(v, min);
            EXPECT_LT(v, maxExclusive);
            return v;
        };
    }
};

// Two to three classes, ten copies, four to six stacks, six holders, one or two classes per
// stack, four to ten cards: the built-in record.
const SO_LvDiff_SortCard kDefaults{};

// Any height and up to four classes per stack.
SO_LvDiff_SortCard Loose() {
    SO_LvDiff_SortCard d;
    d.minCardInStack = 1;
    d.maxClassInStack = 4;
    return d;
}
const SO_LvDiff_SortCard kLoose = Loose();

// One card per class list, the first lists that hold a card, in class order.
CardList FirstClasses(const std::vector<CardList>& lists, int classNumber, int cardNumber) {
    CardList out;
    for (const CardList& list : lists)
        if (!list.empty() && static_cast<int>(out.size()) < std::min(classNumber, cardNumber))
            out.push_back(list.front());
    return out;
}

std::vector<CardList> ClassLists(const std::vector<CardDataSO>& table) {
    std::vector<CardList> lists(kCardClassCount);
    for (const CardDataSO& card : table)
        if (card.Class >= 0 && card.Class < kCardClassCount) lists[card.Class].push_back(card);
    return lists;
}

}  // namespace

TEST(SortDifficulty, EveryReadingIsANewDrawOverTheInclusiveRange) {
    SO_LvDiff_SortCard d;
    d.minClass = 2, d.maxClass = 3;
    d.minCardWithClass = 8, d.maxCardWithClass = 10;
    d.minHolder = 6, d.maxHolder = 7;
    d.minStack = 4, d.maxStack = 6;
    d.minCardInStack = 5, d.maxCardInStack = 9;
    d.minClassInStack = 1, d.maxClassInStack = 2;
    ScriptedDraw draw{{3, 8, 10, 7, 4, 9, 2}};
    auto range = draw.Draw();
    EXPECT_EQ(d.ClassNumber(range), 3);
    EXPECT_EQ(d.CardWithClass(range), 8);
    EXPECT_EQ(d.CardWithClass(range), 10);
    EXPECT_EQ(d.Holder(range), 7);
    EXPECT_EQ(d.Stack(range), 4);
    EXPECT_EQ(d.CardInStack(range), 9);
    EXPECT_EQ(d.ClassInStack(range), 2);
    std::vector<std::pair<int, int>> expected{{2, 4}, {8, 11}, {8, 11}, {6, 8},
                                              {4, 7}, {5, 10}, {1, 3}};
    EXPECT_EQ(draw.asked, expected);
}

TEST(SortDeal, TwoClassesOverFourStacksDealRoundRobin) {
    CardList deal{Card(A), Card(B)};
    for (int i = 0; i < 9; ++i) deal.push_back(Card(A));
    for (int i = 0; i < 9; ++i) deal.push_back(Card(B));
    std::vector<std::vector<int>> expected{
        {A, A, A, B, B}, {B, A, A, B, B}, {A, A, A, B, B}, {A, A, B, B, B}};
    EXPECT_EQ(Classes(SortCardGeneration::SplitToStack(deal, 4)), expected);

    // Two classes kept per stack: the trim changes nothing and the pool stays empty.
    ScriptedDraw draw{{2, 2, 2, 2}};
    SortCardGeneration gen(kDefaults, draw.Draw());
    gen.ListRemove = {Card(C)};
    EXPECT_EQ(Classes(gen.SplitCardsIntoStacks(deal, 4)), expected);
    EXPECT_TRUE(gen.ListRemove.empty());
    EXPECT_EQ(draw.asked.size(), 4u);
}

TEST(SortDeal, TrimToOneClassKeepsTheBottomClassAndPoolsTheRestInOrder) {
    CardList deal{Card(A), Card(B)};
    for (int i = 0; i < 9; ++i) deal.push_back(Card(A));
    for (int i = 0; i < 9; ++i) deal.push_back(Card(B));
    ScriptedDraw draw{{1, 1, 1, 1}};
    SortCardGeneration gen(kDefaults, draw.Draw());
    auto stacks = gen.SplitCardsIntoStacks(deal, 4);
    std::vector<std::vector<int>> kept{{A, A, A}, {B, B, B}, {A, A, A}, {A, A}};
    EXPECT_EQ(Classes(stacks), kept);
    std::vector<int> pool{B, B, A, A, B, B, B, B, B};
    EXPECT_EQ(Classes(gen.ListRemove), pool);

    // Three classes, keep two: the third class to appear goes, wherever it sits.
    ScriptedDraw two{{2}};
    SortCardGeneration gen2(kDefaults, two.Draw());
    Stack s = Of({B, A, C, A, C, B});
    gen2.AdjustStack(s);
    EXPECT_EQ(Classes(s), (std::vector<int>{B, A, A, B}));
    EXPECT_EQ(Classes(gen2.ListRemove), (std::vector<int>{C, C}));
}

TEST(SortDeal, WideningAddsTheMissingClassesInPickOrderDCopiesEach) {
    struct Case {
        const char* name;
        std::vector<int> stack;
        int classRequire;
        int copiesOfEach;  // copies of every class in the card list
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {"one missing class", {B, B}, 2, 10, {B, B, A}},
        {"two missing classes, two copies each", {B}, 3, 10, {B, A, A, C, C}},
        {"the copies limit what is added", {C}, 3, 1, {C, A, B}},
        {"no class left to add", {A, B, C}, 4, 10, {A, B, C}},
    };
    for (const Case& c : cases) {
        ScriptedDraw draw{{c.classRequire}};
        SortCardGeneration gen(kLoose, draw.Draw());
        gen.stackClasses = {{A, c.copiesOfEach}, {B, c.copiesOfEach}, {C, c.copiesOfEach}};
        gen.listCardOwner = {Card(A), Card(B), Card(C)};
        for (int cls : {A, B, C})
            for (int k = 1; k < c.copiesOfEach; ++k) gen.listCardOwner.push_back(Card(cls));
        Stack s = Of(c.stack);
        gen.AdjustStack(s);
        EXPECT_EQ(Classes(s), c.expected) << c.name;
        EXPECT_EQ(gen.classRequire, c.classRequire) << c.name;
        EXPECT_TRUE(gen.ListRemove.empty()) << c.name;
    }
}

TEST(SortTopUp, AnEmptyPoolRepeatsTheTopCard) {
    ScriptedDraw draw{{6}};
    SortCardGeneration gen(kDefaults, draw.Draw());
    gen.stackClasses = {{A, 3}, {B, 3}};
    gen.listCardOwner = {Card(A), Card(B)};
    std::vector<Stack> stacks{Of({A, B}), Of({A, B, A, B, A})};
    gen.BalanceStack(stacks[0], stacks);
    EXPECT_EQ(Classes(stacks[0]), (std::vector<int>{A, B, B, B, B, B}));

    ScriptedDraw lower{{4}};  // already higher than drawn: unchanged
    SortCardGeneration gen2(kDefaults, lower.Draw());
    gen2.BalanceStack(stacks[1], stacks);
    EXPECT_EQ(Classes(stacks[1]), (std::vector<int>{A, B, A, B, A}));
}

TEST(SortTopUp, PoolCardsFollowTheStackFromTheBottomThenTheFewestClassFillsIn) {
    struct Case {
        const char* name;
        std::vector<int> stack;
        std::vector<int> pool;
        int height;
        std::vector<int> expected;
        std::vector<int> poolLeft;
    };
    // Stacks beside the one topped up: one B and one C card, so A, B and C start level when
    // the stack holds one A. The classes were picked B, A, C.
    const std::vector<Case> cases{
        {"a pool card of the bottom class first", {A, B}, {B, A, A}, 4, {A, B, A, B}, {A}},
        {"the scan meets the cards it added", {A}, {A, C, A}, 3, {A, A, A}, {C}},
        {"no class of the stack in the pool: a tie goes to the first picked",
         {A},
         {C},
         3,
         {A, B, A},
         {C}},
        {"the fewest class counts this stack too", {A, A}, {C}, 3, {A, A, B}, {C}},
    };
    for (const Case& c : cases) {
        ScriptedDraw draw{{c.height}};
        SortCardGeneration gen(kLoose, draw.Draw());
        gen.stackClasses = {{B, 0}, {A, 0}, {C, 0}};
        gen.listCardOwner = {Card(B), Card(A), Card(C)};
        gen.ListRemove.clear();
        for (int cls : c.pool) gen.ListRemove.push_back(Card(cls));
        std::vector<Stack> stacks{Of(c.stack), Of({B}), Of({C})};
        gen.BalanceStack(stacks[0], stacks);
        EXPECT_EQ(Classes(stacks[0]), c.expected) << c.name;
        EXPECT_EQ(Classes(gen.ListRemove), c.poolLeft) << c.name;
    }
}

TEST(SortLookups, ScanAndCountOverAllStacks) {
    std::vector<Stack> stacks{Of({A, A}), Of({B, A, C}), Of({})};
    EXPECT_EQ(SortCardGeneration::CardAmountWithClass(stacks, A), 3);
    EXPECT_EQ(SortCardGeneration::CardAmountWithClass(stacks, C), 1);
    EXPECT_EQ(SortCardGeneration::GetCardInStacks(stacks, A, true)->Class, B);
    EXPECT_EQ(SortCardGeneration::GetCardInStacks(stacks, C, false)->Class, C);
    EXPECT_FALSE(SortCardGeneration::GetCardInStacks({Of({A, A})}, A, true));
    EXPECT_TRUE(SortCardGeneration::StackComplete(Of({A})));
    EXPECT_TRUE(SortCardGeneration::StackComplete(Of({B, B, B})));
    EXPECT_FALSE(SortCardGeneration::StackComplete(Of({B, B, A})));

    ScriptedDraw none;
    SortCardGeneration gen(kDefaults, none.Draw());
    gen.stackClasses = {{C, 0}, {B, 0}, {A, 0}};
    EXPECT_EQ(gen.GetLowestClass(stacks), C);  // C and B tie at one; C was picked first
}

TEST(SortRound, AStackThatStartsSolvedGetsACardOfAnotherClass) {
    // Two classes of four copies over two stacks, one class kept per stack, height 3:
    // A A A and B B B hold every copy of their class.
    SO_LvDiff_SortCard d;
    d.minClass = d.maxClass = 2;
    d.minCardWithClass = d.maxCardWithClass = 4;
    d.minHolder = 1, d.maxHolder = 3;
    d.minStack = d.maxStack = 2;
    d.minCardInStack = d.maxCardInStack = 3;
    d.minClassInStack = d.maxClassInStack = 1;
    ScriptedDraw draw{{2, 4, 3, 2, 3, 1, 4, 4}};
    SortCardGeneration gen(d, draw.Draw());
    ASSERT_TRUE(gen.Generate(ClassLists({Card(A), Card(B)}), FirstClasses));
    EXPECT_EQ(gen.holder, 3);
    std::vector<std::vector<int>> expected{{A, A, A, B}, {B, B, B, A}, {}};
    EXPECT_EQ(Classes(gen.holderStacks), expected);
    EXPECT_EQ(gen.stackClasses, (std::vector<StackClass>{{A, 4}, {B, 4}}));
    // Class, copies, holders, stacks, height, class count; two copy counts, two trims, two
    // top-ups.
    EXPECT_EQ(draw.asked.size(), 12u);
    EXPECT_EQ(Classes(gen.ListRemove), (std::vector<int>{B, A}));
}

TEST(SortRound, FourStackDealTrimmedToOneClassAndToppedUp) {
    // Holders drawn below the stacks are raised to them.
    ScriptedDraw draw{{2, 10, 3, 4, 4, 1, /*copies*/ 10, 10, /*trim*/ 1, 1, 1, 1,
                       /*heights*/ 4, 5, 6, 4}};
    SO_LvDiff_SortCard d = kDefaults;
    d.minHolder = 1;
    SortCardGeneration gen(d, draw.Draw());
    ASSERT_TRUE(gen.Generate(ClassLists({Card(A), Card(B)}), FirstClasses));
    EXPECT_EQ(gen.holder, 4);
    // Trimmed: A A A / B B B / A A A / A A with the pool B B A A B B B B B. Stack 0 takes the
    // pool's A; stack 1 two B; stack 2 the last A, then the fewer class B, then a pool B for
    // the new top; stack 3 finds no A, gets a B and a pool B above it.
    std::vector<std::vector<int>> expected{
        {A, A, A, A}, {B, B, B, B, B}, {A, A, A, A, B, B}, {A, A, B, B}};
    EXPECT_EQ(Classes(gen.holderStacks), expected);
    EXPECT_EQ(gen.stackClasses, (std::vector<StackClass>{{A, 10}, {B, 9}}));
}

TEST(SortRound, TooFewCardsInTheLastClassListsMakesNoHolders) {
    struct Case {
        const char* name;
        std::vector<CardDataSO> table;
        bool chooserRuns;
    };
    CardList plenty;
    for (int i = 0; i < 5; ++i) plenty.push_back(Card(D));
    CardList oneRoyal = plenty;
    oneRoyal.push_back(Card(B));
    const std::vector<Case> cases{
        {"the last two lists are empty", plenty, false},
        {"the last two lists hold one card", oneRoyal, false},
    };
    for (const Case& c : cases) {
        ScriptedDraw draw{{2}};
        SortCardGeneration gen(kDefaults, draw.Draw());
        bool chosen = false;
        auto choose = [&](const std::vector<CardList>& l, int n, int m) {
            chosen = true;
            return FirstClasses(l, n, m);
        };
        EXPECT_FALSE(gen.Generate(ClassLists(c.table), choose)) << c.name;
        EXPECT_EQ(chosen, c.chooserRuns) << c.name;
        EXPECT_TRUE(gen.holderStacks.empty()) << c.name;
        EXPECT_TRUE(gen.stackClasses.empty()) << c.name;
        EXPECT_EQ(draw.asked.size(), 6u) << c.name;  // the counts are drawn first
    }

    // A choice short of cards stops as well.
    ScriptedDraw draw{{2}};
    SortCardGeneration gen(kDefaults, draw.Draw());
    CardList table{Card(A), Card(B)};
    EXPECT_FALSE(gen.Generate(ClassLists(table), [](auto&&...) { return CardList{Card(C)}; }));
    EXPECT_TRUE(gen.holderStacks.empty());
    EXPECT_TRUE(gen.stackClasses.empty());
}

TEST(SortRound, HoldersFillRowsOfThreeColumns) {
    struct Case {
        int h;
        platform::Vector3 expected;
    };
    platform::Vector2 spacing{2.0f, -3.0f};
    for (Case c : {Case{0, {0, 0, 0}}, Case{2, {4, 0, 0}}, Case{3, {0, 0, -3}}, Case{4, {2, 0, -3}},
                   Case{6, {0, 0, -6}}}) {
        platform::Vector3 p = SortCardGeneration::HolderPosition(c.h, 3, spacing);
        EXPECT_EQ(p.x, c.expected.x) << c.h;
        EXPECT_EQ(p.y, c.expected.y) << c.h;
        EXPECT_EQ(p.z, c.expected.z) << c.h;
    }
}
