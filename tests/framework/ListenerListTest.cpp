/*
 * Pins down how a listener list behaves when it is changed before, between and during calls.
 * Callbacks append names to a shared log, so the order and number of calls can be read back as a
 * list of strings. Removal only vacates a slot, and a completed Invoke closes the gaps, which is
 * why the tests compare the count of live listeners with the number of slots. Duplicates are
 * recognised by delegate equality, for plain callables as well as for object and method pairs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/common/OneListener.h"

namespace {

// Target for member-function delegates; it borrows the log it writes to, so the log must outlive
// it.
struct Counter {
    std::vector<std::string>* log;
    void Hit(int v) { log->push_back("member" + std::to_string(v)); }
};

class ListenerListTest : public ::testing::Test {
public:
    std::vector<std::string> calls;
    OneListener<int> list;
    // Each call makes a separate delegate, even for the same name; only copies of one result
    // compare equal. Tests therefore keep the returned value to add or remove it again.
    Delegate<int> Named(const std::string& name) {
        return [this, name](int) { calls.push_back(name); };
    }
    // Walks the raw range, so vacated slots are counted too, unlike Count().
    std::size_t Slots() const {
        std::size_t n = 0;
        for (auto it = list.begin(); it != list.end(); ++it) ++n;
        return n;
    }
};

}  // namespace

TEST_F(ListenerListTest, AddingAgainMovesToTheEndOrKeepsTheOnlyOne) {
    auto a = Named("A"), b = Named("B");
    list.Add(a);
    // Adding the sole listener again changes nothing, so no vacated slot is left behind.
    list.Add(a);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(Slots(), 1u);
    list.Add(b);
    // A was ahead of B; adding it again moves it behind, so the pass below runs B and then A.
    list.Add(a);
    EXPECT_EQ(list.Count(), 2);
    list.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Slots(), 2u);  // compacted after the pass
}

TEST_F(ListenerListTest, RemovedSlotStaysUntilInvokeCompacts) {
    auto a = Named("A"), b = Named("B");
    list.Add(a);
    list.Add(b);
    list.Remove(a);
    // Removing an unknown delegate is harmless and leaves the count alone.
    list.Remove(Named("never added"));
    EXPECT_EQ(list.Count(), 1);
    // Two slots for one live listener: A's slot is empty until a pass finishes.
    EXPECT_EQ(Slots(), 2u);
    EXPECT_FALSE(list.Contains(a));
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
    EXPECT_EQ(Slots(), 1u);
}

TEST_F(ListenerListTest, ChangesDuringAPass) {
    // Each case lists the calls seen in the pass where A makes its change, then those of the next
    // pass. A listener added during a pass waits for the next one, and a removed one is skipped at
    // once. Re-adding B does both: its old slot is vacated and the new one lies beyond the current
    // pass, so B first runs in the second.
    struct Case {
        const char* name;
        std::function<void(ListenerListTest&, Delegate<int>&, Delegate<int>&, Delegate<int>&)>
            during;  // what A does when called
        std::vector<std::string> firstPass, secondPass;
    };
    const Case cases[] = {
        {"remove a later one",
         [](auto& t, auto&, auto& b, auto&) { t.list.Remove(b); },
         {"A"},
         {"A"}},
        {"add a new one",
         [](auto& t, auto&, auto&, auto& c) { t.list.Add(c); },
         {"A", "B"},
         {"A", "B", "C"}},
        {"re-add a later one",
         [](auto& t, auto&, auto& b, auto&) { t.list.Add(b); },
         {"A"},
         {"A", "B"}},
        {"remove all", [](auto& t, auto&, auto&, auto&) { t.list.RemoveAll(); }, {"A"}, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The list is shared by all the cases, and its old delegates refer to locals of the
        // previous iteration, so it is emptied before new ones go in.
        list.RemoveAll();
        Delegate<int> b = Named("B"), cc = Named("C");
        // A makes its change only on its first call, so the second pass shows the settled list.
        bool acted = false;
        // Declared before it is assigned because the lambda passes a itself, by reference, to the
        // case's action.
        Delegate<int> a;
        a = Delegate<int>([&, this](int) {
            calls.push_back("A");
            if (!acted) {
                acted = true;
                c.during(*this, a, b, cc);
            }
        });
        list.Add(a);
        list.Add(b);
        list.Invoke(0);
        EXPECT_EQ(calls, c.firstPass) << c.name;
        calls.clear();
        list.Invoke(0);
        EXPECT_EQ(calls, c.secondPass) << c.name;
    }
}

TEST_F(ListenerListTest, MemberDelegatesCompareByObjectAndMethod) {
    Counter counter{&calls};
    list.Add(Delegate<int>(&counter, &Counter::Hit));
    // A second delegate built from the same object and method equals the first, so the count stays
    // at one; the same equality lets a freshly built one remove it later.
    list.Add(Delegate<int>(&counter, &Counter::Hit));
    EXPECT_EQ(list.Count(), 1);
    list.Invoke(3);
    list.Remove(Delegate<int>(&counter, &Counter::Hit));
    EXPECT_EQ(list.Count(), 0);
    list.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"member3"}));
}

TEST_F(ListenerListTest, AThrowingCallbackEndsThePassWithoutCompaction) {
    auto a = Named("A"), b = Named("B");
    Delegate<int> thrower([](int) { throw std::runtime_error("boom"); });
    list.Add(a);
    list.Add(thrower);
    list.Add(b);
    // Leaves an empty slot ahead of the thrower, so the final slot count shows whether compaction
    // ran: three means it did not.
    list.Remove(a);
    EXPECT_THROW(list.Invoke(0), std::runtime_error);
    // A was removed and B comes after the thrower, so neither is reached.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Slots(), 3u);
}

TEST(OneListenerArity, ZeroAndFourArguments) {
    OneListener<> none;
    int n = 0;
    none.Add(Delegate<>([&] { ++n; }));
    none.Invoke();
    OneListener<int, std::string, float, bool> four;
    std::string seen;
    // Each argument leaves its own mark in the string, so a lost or swapped one changes the
    // result: 2, x, f for 1.5 > 1, t for true.
    four.Add(Delegate<int, std::string, float, bool>([&](int i, std::string s, float f, bool b) {
        seen = std::to_string(i) + s + (f > 1 ? "f" : "") + (b ? "t" : "");
    }));
    four.Invoke(2, "x", 1.5f, true);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(seen, "2xft");
}
