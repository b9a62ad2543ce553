/*
 * Exercises helpers that search, filter, index, edit and shuffle arrays, on vectors of values, raw
 * pointers and shared pointers. Much of it pins down the answers for awkward input: null elements,
 * a null pointer in place of an array, empty arrays, and items that are not found. Those answers
 * differ between helpers, so callers depend on each one. Shuffling also needs a live engine, whose
 * random generator it uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/engine/ultis/ArrayExtension.h"
#include "platform/core/Engine.h"

using WispEngine::Ultis::ArrayExtension;

namespace {
struct Entry {
    int state = 0;
    std::string name;
};
}  // namespace

TEST(ArrayExtension, FindSkipsNullElementsAndStopsAtTheFirstMatch) {
    Entry x{1, "x"}, y{1, "y"};
    std::vector<Entry*> entries{nullptr, &x, &y};
    int calls = 0;
    auto byState = [&](Entry* e) {
        ++calls;
        EXPECT_NE(e, nullptr) << "null elements never reach the predicate";
        return e->state == 1;
    };
    // The null element is passed over without a call, x matches on the first call, and y is not
    // examined although it would match too.
    EXPECT_EQ(ArrayExtension::Find(entries, byState), &x);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ArrayExtension::Find(entries, [](Entry* e) { return e->state == 5; }), nullptr);
    // A null pointer stands for an array that does not exist; it gives the same answer as an empty
    // one.
    const std::vector<Entry*>* missing = nullptr;
    EXPECT_EQ(ArrayExtension::Find(missing, byState), nullptr);
    std::vector<Entry*> empty;
    EXPECT_EQ(ArrayExtension::Find(empty, byState), nullptr);

    std::vector<std::shared_ptr<Entry>> shared{nullptr, std::make_shared<Entry>(Entry{2, "s"})};
    EXPECT_EQ(ArrayExtension::Find(shared, [](const auto& e) { return e->state == 2; })->name, "s");
}

TEST(ArrayExtension, FindOnValuesPointsAtTheElement) {
    std::vector<Entry> entries{{0, "a"}, {3, "b"}, {3, "c"}};
    const Entry* found = ArrayExtension::Find(entries, [](const Entry& e) { return e.state == 3; });
    ASSERT_NE(found, nullptr);
    // Comparing addresses shows that the result points into the vector and is not a copy, so it is
    // valid no longer than that element is.
    EXPECT_EQ(found, &entries[1]);
    EXPECT_EQ(ArrayExtension::Find(entries, [](const Entry& e) { return e.state == 9; }), nullptr);
    const std::vector<Entry>* missing = nullptr;
    EXPECT_EQ(ArrayExtension::Find(missing, [](const Entry&) { return true; }), nullptr);
}

TEST(ArrayExtension, FindAllAndFindQuantity) {
    int a = 1, b = 2, c = 3;
    std::vector<int*> ptrs{&a, nullptr, &b, &c};
    // Dereferences without a check, so FindAll has to drop the null element before it calls this.
    auto odd = [](int* p) { return *p % 2 == 1; };
    EXPECT_EQ(ArrayExtension::FindAll(ptrs, odd), (std::vector<int*>{&a, &c}));
    const std::vector<int*>* missing = nullptr;
    // No array gives an empty optional, which a caller can tell apart from an array without
    // matches.
    EXPECT_FALSE(ArrayExtension::FindAll(missing, odd).has_value());

    std::vector<std::string> v{"a", "b", "c"};
    auto all = [](const std::string&) { return true; };
    // A quantity of 2 stops after two matches; zero or a negative quantity means no limit, not an
    // empty result.
    EXPECT_EQ(ArrayExtension::FindQuantity(v, 2, all), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ArrayExtension::FindQuantity(v, 0, all), v);
    EXPECT_EQ(ArrayExtension::FindQuantity(v, -1, all), v);
    std::vector<int> nums{1, 2, 3, 4, 0, 5};
    // Zero is even and would match, but it is left out: the stop condition wins over the match on
    // the same element. The argument 1 does not limit the result to one element.
    EXPECT_EQ(ArrayExtension::FindAllUntil(
                  nums, 1, [](int n) { return n % 2 == 0; }, [](int n) { return n == 0; }),
              (std::vector<int>{2, 4}));
}

TEST(ArrayExtension, IndexesMissingTextGivesZeroMissingObjectMinusOne) {
    std::vector<std::string> texts{"a", "b"};
    EXPECT_EQ(ArrayExtension::findIndex(texts, std::string("b")), 1);
    // For text, 0 means either the first place or not found; checkExist is what tells the two
    // apart.
    EXPECT_EQ(ArrayExtension::findIndex(texts, "zz"), 0);
    int a = 1, b = 2, other = 3;
    std::vector<int*> ptrs{&a, &b};
    EXPECT_EQ(ArrayExtension::findIndex(ptrs, &b), 1);
    EXPECT_EQ(ArrayExtension::findIndex(ptrs, &other), -1);
    EXPECT_TRUE(ArrayExtension::checkExist(ptrs, &a));
    EXPECT_FALSE(ArrayExtension::checkExist(ptrs, &other));
    EXPECT_FALSE(ArrayExtension::checkExist(texts, std::string("zz")));
}

TEST(ArrayExtension, ClosestTo) {
    // Both 10 and 20 are 5 away from 15, and the earlier element wins the tie.
    EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int>{10, 20}, 15), 10);
    EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int>{}, 15), 2147483647);
    // The distance from 0 to the smallest integer is 2147483648, one more than a 32-bit int can
    // hold. Overflow there could make the wrong element look closest.
    EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int>{-2147483647 - 1, 2147483647}, 0),
              2147483647)
        << "differences are taken in 64 bits";
    EXPECT_EQ(ArrayExtension::ClosestTo(std::vector<int>{7, 3, 4}, 5), 4);
}

TEST(ArrayExtension, ArrayEdits) {
    std::vector<int> arr{1, 2};
    ArrayExtension::AddTo(3, arr);
    EXPECT_EQ(arr, (std::vector<int>{1, 2, 3}));
    // Unlike AddTo, which changes the array in place, RemoveAt and Remove return a shortened copy.
    // That is why arr still holds three elements below and index 3 is just past its end.
    EXPECT_EQ(ArrayExtension::RemoveAt(arr, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(ArrayExtension::Remove(arr, 3), (std::vector<int>{1, 2}));
    EXPECT_THROW(ArrayExtension::RemoveAt(arr, 3), std::out_of_range);
    EXPECT_THROW(ArrayExtension::RemoveAt(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_THROW(ArrayExtension::Remove(arr, 9), std::out_of_range);
    std::vector<std::string> texts{"a"};
    // The index lookup answers 0 for missing text, so removal by that index alone would take out
    // "a"; it has to throw instead.
    EXPECT_THROW(ArrayExtension::Remove(texts, std::string("zz")), std::out_of_range);

    std::vector<int> list{1, 2};
    std::vector<int> added;
    // With the last argument true, items already in the list are skipped. The first 3 is added and
    // reported; the second is then a duplicate, as 2 was from the start.
    ArrayExtension::addFromList<int>(
        list, {2, 3, 3}, [&](const int& e) { added.push_back(e); }, true);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(added, std::vector<int>{3});
    // With false the duplicate 1 is appended, and a null callback is accepted.
    ArrayExtension::addFromList<int>(list, {1}, nullptr, false);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 1}));
}

TEST(ArrayExtension, ShuffleUsesTheEngineGenerator) {
    // Each run has its own engine with the same seed, so the order must repeat exactly.
    auto run = [] {
        platform::EngineConfig config;
        config.seed = 5;
        platform::Engine engine(config);
        std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
        ArrayExtension::Shuffle(v);
        return v;
    };
    std::vector<int> first = run();
    EXPECT_EQ(first, run());
    // Sorting restores the original sequence if no element was lost or doubled by the swaps.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    platform::Engine engine;
    std::vector<int> one{1};
    ArrayExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{1});
}
