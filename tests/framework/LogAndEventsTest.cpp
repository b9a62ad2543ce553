/*
 * Checks the switchable debug log and two unrelated event managers that share a name. The log
 * tests run one fixed series of calls with the switch off and then on, and compare the captured
 * entries. The component event table is looked up by number and is ready only after the first
 * frame. The static event bus is addressed by string and keeps its handlers in subscription order,
 * so the test must unsubscribe what it adds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "framework/common/EventManager.h"
#include "framework/kit/CustomDebug.h"
#include "framework/kit/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using Brask::CustomDebug;
using platform::LogCapture;
using platform::LogType;

namespace {

// Sample value for the serialising calls; the order of jsonFields is the order of the keys in the
// expected text.
struct Row {
    int id = 1;
    std::string name = "a";
    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"id", &Row::id}, platform::JsonField{"name", &Row::name}};
};

// Turns the switch on for one test and off again.
struct LogSwitch {
    // The switch is static and shared by every test, so the destructor resets it even when a fatal
    // assertion leaves the test early.
    LogSwitch() { CustomDebug::isLog = true; }
    ~LogSwitch() { CustomDebug::isLog = false; }
};

// Eight calls that write nine entries, because LogSerializeObjects writes one for each element.
// The expected table below follows this order, so the two must change together.
void CallEveryOperation() {
    CustomDebug::Log("message");
    CustomDebug::Log("Path File", "/tmp/x");
    CustomDebug::LogWarring("w");
    CustomDebug::LogError("e");
    CustomDebug::LogSerializeObject(Row{});
    CustomDebug::LogSerializeObjects(std::vector<Row>{{1, "a"}, {2, "b"}});
    CustomDebug::LogException(std::runtime_error("boom"));
    CustomDebug::PauseEditor();
}

}  // namespace

TEST(CustomDebug, WritesNothingWhileTheSwitchIsOff) {
    // Guards against a switch left on by another test, which would make the check below
    // meaningless.
    ASSERT_FALSE(CustomDebug::isLog);
    LogCapture log;
    CallEveryOperation();
    EXPECT_TRUE(log.Entries().empty());
}

TEST(CustomDebug, WithTheSwitchOnEachOperationWritesItsLine) {
    LogSwitch on;
    LogCapture log;
    CallEveryOperation();
    std::vector<platform::LogEntry> e = log.Entries();
    // A fatal check, because the loop below indexes the expected table by the number of captured
    // entries.
    ASSERT_EQ(e.size(), 9u);
    struct Expected {
        LogType type;
        std::string text;
    };
    // A single object is written indented over several lines, while the elements of a list are
    // written compactly, one entry each.
    const Expected expected[] = {
        {LogType::Log, "_Log: message"},
        {LogType::Log, "_Log_Path File: /tmp/x"},
        {LogType::Warning, "_LogWarring: w"},
        {LogType::Error, "_LogError: e"},
        {LogType::Log, "{\n  \"id\": 1,\n  \"name\": \"a\"\n}"},
        {LogType::Log, R"({"id":1,"name":"a"})"},
        {LogType::Log, R"({"id":2,"name":"b"})"},
        {LogType::Exception, "boom"},
        {LogType::Log, "_Log: Pause Editor"},
    };
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].type, expected[i].type) << i;
        EXPECT_EQ(e[i].message, expected[i].text) << i;
    }
}

TEST(CustomDebug, NullMessagesWriteOnlyThePrefixAndValuesTheirText) {
    LogSwitch on;
    LogCapture log;
    // A null held in a typed pointer, passed along with a tag; the call below it passes the bare
    // nullptr literal. Both write just their prefix.
    const char* none = nullptr;
    CustomDebug::Log(nullptr);
    CustomDebug::Log("tile", none);
    CustomDebug::Log(std::string("cardData.Star ") + std::to_string(3));
    // Booleans are written with a capital letter, so this gives "True" rather than "true" or 1.
    CustomDebug::Log(true);
    CustomDebug::Log(2.5f);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"_Log: ", "_Log_tile: ", "_Log: cardData.Star 3",
                                        "_Log: True", "_Log: 2.5"}));
}

TEST(EventTable, InvokesByNumberAndWarnsForAMissingOne) {
    platform::Engine engine;
    auto* table = platform::GameObject::Create("events")->AddComponent<EventManager>();
    std::vector<int> raised;
    table->events = {{0, [&] { raised.push_back(0); }}, {1, {}}, {2, [&] { raised.push_back(2); }}};
    engine.Step();  // the map is built on the first frame
    ASSERT_EQ(table->eventDictionary.size(), 3u);
    // Capture starts after the map is built, so the empty check covers only the three invocations.
    LogCapture log;
    table->InvokeEvent(2);
    table->InvokeEvent(1);  // an empty event does nothing
    table->InvokeEvent(0);
    EXPECT_EQ(raised, (std::vector<int>{2, 0}));
    EXPECT_TRUE(log.Entries().empty());
    // An unknown number raises nothing and writes one warning, so the raised list still has two
    // entries.
    table->InvokeEvent(7);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "Event '7' not found!");
    EXPECT_EQ(raised.size(), 2u);
}

TEST(EventTable, EditorRenumberingGivesEachEntryItsIndex) {
    platform::Engine engine;
    auto* table = platform::GameObject::Create("events")->AddComponent<EventManager>();
    // Starts with a duplicate and a gap, so 0, 1, 2 can only come from the positions in the list.
    table->events = {{5, {}}, {5, {}}, {9, {}}};
    table->OnValidate();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(table->events[static_cast<size_t>(i)].eventName, i);
}

// Subscribing the same handler twice makes it run twice, and one Unsubscribe removes one
// subscription.
TEST(EventBus, NotifiesInSubscriptionOrderAndUnsubscribesTheLastOccurrence) {
    using Brask::EventManager;
    struct Payload : Brask::IGameEvent {
        int value = 4;
    };
    std::vector<std::string> calls;
    int sender = 0;
    // The cast relies on this test sending only Payload on the name; the sender is passed through
    // as a bare pointer and compared by address.
    auto a = EventManager::MakeHandler([&](const void* s, Brask::IGameEvent* e) {
        EXPECT_EQ(s, &sender);
        calls.push_back("a" + std::to_string(static_cast<Payload*>(e)->value));
    });
    auto b =
        EventManager::MakeHandler([&](const void*, Brask::IGameEvent*) { calls.push_back("b"); });
    EventManager::Subscribe("bus.order", a);
    EventManager::Subscribe("bus.order", b);
    EventManager::Subscribe("bus.order", a);
    Payload p;
    EventManager::Notify("bus.order", &sender, &p);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b", "a4"}));

    calls.clear();
    // From a, b, a the last a goes, leaving a, b. Removing the first instead would have given b,
    // a.
    EventManager::Unsubscribe("bus.order", a);
    EventManager::Notify("bus.order", &sender, &p);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b"}));

    calls.clear();
    // Both handlers capture locals by reference, so they must leave the static bus before the test
    // returns. Unsubscribing from or notifying a name with no subscribers does nothing.
    EventManager::Unsubscribe("bus.order", a);
    EventManager::Unsubscribe("bus.order", b);
    EventManager::Unsubscribe("bus.never", b);
    EventManager::Notify("bus.order", &sender, &p);
    EventManager::Notify("bus.never", &sender, &p);
    EXPECT_TRUE(calls.empty());
}
