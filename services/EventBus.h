#pragma once

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"

// A listener of one notification type of the global event bus.
template <class T>
class IEventBusListener {
public:
    virtual ~IEventBusListener() = default;
    virtual void OnEventRaised(const T& notification) = 0;
};

namespace detail {

struct EventBusLists {
    std::unordered_map<std::type_index, std::vector<void*>> lists;
};

}  // namespace detail

// The typed global event bus of the current engine. Publish calls the listeners of T at once,
// in subscription order; one unsubscribed during the publish is not called after that. A
// listener subscribes once (a second subscription does nothing) and unsubscribes before it
// goes (components do so when disabled). Main thread only.
template <class T>
class EventBus {
public:
    static void Subscribe(IEventBusListener<T>& listener) {
        auto& list = List();
        if (std::find(list.begin(), list.end(), &listener) == list.end()) list.push_back(&listener);
    }
    static void Unsubscribe(IEventBusListener<T>& listener) {
        if (!platform::Engine::TryCurrent()) return;
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), &listener), list.end());
    }
    static void Publish(const T& notification) {
        const std::vector<void*> snapshot = List();
        for (void* entry : snapshot) {
            const auto& now = List();
            if (std::find(now.begin(), now.end(), entry) == now.end()) continue;
            static_cast<IEventBusListener<T>*>(entry)->OnEventRaised(notification);
        }
    }
    static int ListenerCount() { return static_cast<int>(List().size()); }

private:
    static std::vector<void*>& List() {
        return platform::Engine::Current().Extension<detail::EventBusLists>().lists[typeid(T)];
    }
};
