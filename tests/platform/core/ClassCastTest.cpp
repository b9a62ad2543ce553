// ClassCast keeps dynamic_cast's answer per class: every answer, first or kept, is the one
// dynamic_cast gives, for casts down, across to a second base (at an offset), and up.
#include <gtest/gtest.h>

#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/ClassCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Middle : Base {
    int middle = 1;
};
struct Leaf final : Middle {
    int leaf = 2;
};
struct Other : Base {};
// A second base sits at an offset inside the object.
struct Listener {
    virtual ~Listener() = default;
    int listening = 3;
};
struct Both : Base, Listener {};
struct MiddleAndListener : Middle, Listener {};

template <class T>
void ExpectSameAsDynamicCast(Base* p) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(platform::ClassCast<T>(p), dynamic_cast<T*>(p));
}

template <class T>
void ExpectForEvery(const std::vector<Base*>& objects) {
    for (Base* p : objects) ExpectSameAsDynamicCast<T>(p);
}

TEST(ClassCast, GivesDynamicCastsAnswerForEveryClassEveryTime) {
    Base base;
    Middle middle;
    Leaf leaf;
    Other other;
    Both both;
    MiddleAndListener middleAndListener;
    const std::vector<Base*> objects{&base,  &middle, &leaf,
                                     &other, &both,   static_cast<Middle*>(&middleAndListener)};
    ExpectForEvery<Base>(objects);
    ExpectForEvery<Middle>(objects);
    ExpectForEvery<Leaf>(objects);
    ExpectForEvery<Other>(objects);
    ExpectForEvery<Both>(objects);
    ExpectForEvery<Listener>(objects);
    ExpectForEvery<MiddleAndListener>(objects);
    EXPECT_EQ(platform::ClassCast<Listener>(static_cast<Base*>(&both)),
              static_cast<Listener*>(&both));
    EXPECT_EQ(platform::ClassCast<Leaf>(static_cast<Base*>(nullptr)), nullptr);
}

// More classes than the first table holds, so the table grows and keeps its answers.
template <int N>
struct Numbered : Middle {};

template <int... N>
void ExpectManyClasses(std::integer_sequence<int, N...>) {
    std::tuple<Numbered<N>...> objects;
    const std::vector<Base*> all =
        std::apply([](auto&... o) { return std::vector<Base*>{&o...}; }, objects);
    ExpectForEvery<Middle>(all);
    ExpectForEvery<Numbered<7>>(all);
    ExpectForEvery<Leaf>(all);
}

TEST(ClassCast, KeepsItsAnswersAsItMeetsManyClasses) {
    ExpectManyClasses(std::make_integer_sequence<int, 40>{});
}

TEST(ClassCast, AnswersOnAnyThread) {
    Leaf leaf;
    Other other;
    std::thread worker([&] {
        ExpectSameAsDynamicCast<Middle>(&leaf);
        ExpectSameAsDynamicCast<Middle>(&other);
    });
    ExpectSameAsDynamicCast<Middle>(&other);
    worker.join();
}

// Casts in the destructor of an object that a thread made before its first cast run after the
// thread's tables are freed.
struct CastsWhenDestroyed {
    Base* object = nullptr;
    bool* same = nullptr;
    ~CastsWhenDestroyed() {
        if (object)
            *same = platform::ClassCast<Middle>(object) == dynamic_cast<Middle*>(object) &&
                    platform::ClassCast<Other>(object) == dynamic_cast<Other*>(object);
    }
};

TEST(ClassCast, AnswersInDestructorsAtTheEndOfItsThread) {
    Leaf leaf;
    bool same = false;
    std::thread([&] {
        thread_local CastsWhenDestroyed late;
        late.object = &leaf;
        late.same = &same;
        ExpectSameAsDynamicCast<Middle>(&leaf);
        ExpectSameAsDynamicCast<Other>(&leaf);
    }).join();
    EXPECT_TRUE(same);
}

}  // namespace
