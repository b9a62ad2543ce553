/*
 * Checks two ways of notifying: a typed bus whose listeners are objects, and a variable whose
 * listeners are functions removed by id. The bus test needs a live Engine, because subscriptions
 * belong to the current one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "services/EventBus.h"
#include "services/GameVariable.h"

using namespace platform;

namespace {

struct Ping {
    int n = 0;
};

struct Recorder : IEventBusListener<Ping> {
    std::vector<int>* log;
    int id;
    Recorder* other = nullptr;  // unsubscribed when this one hears a ping
    Recorder(std::vector<int>* l, int i) : log(l), id(i) {}
    void OnEventRaised(const Ping& p) override {
        log->push_back(id * 100 + p.n);
        // Runs inside Publish, so the bus must cope with a listener leaving during delivery.
        if (other) EventBus<Ping>::Unsubscribe(*other);
    }
};

}  // namespace

TEST(EventBusTest, ListenersHearInOrderAndOneRemovedMidwayIsNotCalled) {
    Engine engine;
    std::vector<int> log;
    Recorder a(&log, 1), b(&log, 2), c(&log, 3);
    a.other = &b;
    EventBus<Ping>::Subscribe(a);
    EventBus<Ping>::Subscribe(b);
    EventBus<Ping>::Subscribe(c);
    EventBus<Ping>::Subscribe(a);  // once only
    EventBus<Ping>::Publish({5});
    // a logs 1 * 100 + 5 = 105 and removes b before its turn, so 205 is absent and c follows with
    // 305.
    EXPECT_EQ(log, (std::vector<int>{105, 305}));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 2);
    {
        Engine other;
        EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0) << "each engine has its own bus";
    }
}

TEST(GameVariableTest, SettingNotifiesEveryTimeAndRemovedListenersStop) {
    GameVariable<bool> flag;
    std::vector<bool> heard;
    int id = flag.AddListener([&](bool v) { heard.push_back(v); });
    flag.SetValue(true);
    // Setting an equal value still notifies, hence two entries in heard.
    flag.SetValue(true);
    flag.RemoveListener(id);
    flag.SetValue(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_FALSE(flag.Value());
}
