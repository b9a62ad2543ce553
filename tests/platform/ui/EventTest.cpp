/*
 * Checks how Event stores and calls its listeners: runtime ones added as lambdas or as an object
 * with a member function, and persistent ones that carry a target and an optional fixed argument.
 * The listeners record each call in local vectors, a counter or a component, and the assertions
 * read those records after Invoke. Removal, changes made while an Invoke is running, destroyed
 * targets, copies and moves are covered in turn. Tests whose targets are components construct an
 * Engine before creating any object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

struct Counter : Behaviour {
    std::vector<std::string> calls;
    void Hit() { calls.push_back("hit"); }
    void Take(int v) { calls.push_back("take " + std::to_string(v)); }
    void Named(const std::string& s) { calls.push_back("named " + s); }
};

struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

TEST(EventTest, RuntimeListenersByIdAndByMember) {
    Event<> e;
    std::vector<std::string> calls;
    int a = e.AddListener([&] { calls.push_back("a"); });
    e.AddListener([&] { calls.push_back("b"); });
    Plain p;
    e.AddListener(&p, &Plain::Hit);
    e.AddListener(&p, &Plain::Hit);
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Registering the same object and member twice gives two entries, so one Invoke adds 2.
    EXPECT_EQ(p.hits, 2);

    e.RemoveListener(a);
    e.RemoveListener(&p, &Plain::Hit);  // removes every entry of that pair
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(p.hits, 2);
    e.RemoveListener(12345);  // unknown ids are ignored
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(calls.size(), 3u);
}

TEST(EventTest, ChangesDuringInvokeTakeEffectSafely) {
    Event<int> e;
    std::vector<int> seen;
    // Captured by reference, because the first listener is added before the id it removes exists.
    int second = 0;
    e.AddListener([&](int v) {
        seen.push_back(v);
        e.RemoveListener(second);                               // not yet called: skipped
        e.AddListener([&](int w) { seen.push_back(w * 10); });  // waits for next time
    });
    second = e.AddListener([&](int v) { seen.push_back(-v); });
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // The listener added during the first Invoke now runs and gives 2 * 10 = 20; the one added
    // during this call has not run yet.
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 20}));
}

TEST(EventTest, AListenerOnADestroyedObjectIsSkipped) {
    Engine engine;
    Event<> e;
    auto* c = GameObject::Create("Target")->AddComponent<Counter>();
    e.AddListener(c, &Counter::Hit);
    e.Invoke();
    // Read before the destruction, since c must not be dereferenced afterwards.
    EXPECT_EQ(c->calls.size(), 1u);
    DestroyImmediate(&c->gameObject());
    e.Invoke();  // must not touch the dead object
    SUCCEED();
}

TEST(EventTest, CopiesKeepPersistentWiringRemappedAndDropRuntimeListeners) {
    Engine engine;
    GameObject* tmpl = engine.BuildTemplate([] {
        RectTransform* root = CreateUIObject("Dialog");
        auto* counter = root->gameObject().AddComponent<Counter>();
        auto* button = CreateUIObject<Button>("Close", root);
        button->onClick.AddPersistentListener(counter, &Counter::Hit);
        button->onClick.AddPersistentListener(counter, &Counter::Take, 7);
        return &root->gameObject();
    });
    Button* tmplButton = tmpl->transform().Find("Close")->gameObject().GetComponent<Button>();
    int runtimeCalls = 0;
    tmplButton->onClick.AddListener([&] { ++runtimeCalls; });

    GameObject* copy = Instantiate(*tmpl);
    Button* button = copy->transform().Find("Close")->gameObject().GetComponent<Button>();
    auto* counter = copy->GetComponent<Counter>();
    ASSERT_EQ(button->onClick.persistentListenerCount(), 2);
    EXPECT_EQ(button->onClick.GetPersistentTarget(0), counter);
    // listenerCount leaves out the two persistent entries, so 0 means the lambda added to the
    // template was not copied.
    EXPECT_EQ(button->onClick.listenerCount(), 0);
    button->onClick.Invoke();
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"hit", "take 7"}));
    EXPECT_EQ(runtimeCalls, 0);
    // The template's own Counter staying empty shows that both copied entries point at the copy's
    // Counter.
    EXPECT_TRUE(tmpl->GetComponent<Counter>()->calls.empty());

    // A target outside the copied tree stays the same object.
    auto* outside = GameObject::Create("Outside")->AddComponent<Counter>();
    Event<std::string> named;
    named.AddPersistentListener(outside, &Counter::Named);
    named.AddListener(outside, &Counter::Named);
    // The copy has just the persistent entry, so x arrives once; the move below delivers y twice.
    Event<std::string> named2 = named;
    named2.Invoke("x");
    EXPECT_EQ(outside->calls, (std::vector<std::string>{"named x"}));
    // A move keeps the runtime listeners too.
    Event<std::string> moved = std::move(named);
    moved.Invoke("y");
    EXPECT_EQ(outside->calls, (std::vector<std::string>{"named x", "named y", "named y"}));
}
