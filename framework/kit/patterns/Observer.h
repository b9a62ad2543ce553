/*
 * Keeps lists of callbacks in one map keyed by topic name and calls them in the order they were
 * added. Adding, removing and notifying all reach their list through CreateListObserverForTopic,
 * so naming an unknown topic leaves an empty list behind instead of failing.
 */
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/common/Delegate.h"
#include "framework/kit/SingletonMono.h"

namespace Brask {

// A topic-based observer registry; every member is static.
class Observer : public SingletonMono<Observer> {
public:
    using CallBackObserver = Delegate<const std::any&>;
    // A set in insertion order: a callback stands once.
    using CallbackSet = std::vector<CallBackObserver>;

    static CallbackSet& CreateListObserverForTopic(const std::string& topicName) {
        return dictObserver()[topicName];
    }
    static void Add(const std::string& topicName, const CallBackObserver& callbackObserver) {
        CallbackSet& set = CreateListObserverForTopic(topicName);
        for (const auto& c : set)
            if (c == callbackObserver) return;
        set.push_back(callbackObserver);
    }
    static void Remove(const std::string& topicName, const CallBackObserver& callbackObserver) {
        CallbackSet& set = CreateListObserverForTopic(topicName);
        for (auto it = set.begin(); it != set.end(); ++it)
            if (*it == callbackObserver) {
                set.erase(it);
                // Add keeps callbacks unique, so the first match is the one match; returning here
                // also avoids stepping an iterator that erase has invalidated.
                return;
            }
    }
    static void RemoveAllListeners() { dictObserver().clear(); }
    static void Notify(const std::string& topicName) { Notify(topicName, std::any()); }
    template <class T>
    static void Notify(const std::string& topicName, const T& Data) {
        // Boxed once and shared by the callbacks, which must cast to the exact stored type: a
        // literal such as "hi" is stored as const char*, not std::string.
        std::any boxed(Data);
        for (const auto& c : CreateListObserverForTopic(topicName)) c(boxed);
    }
    static void Notify(const std::string& topicName, const std::any& Data) {
        for (const auto& c : CreateListObserverForTopic(topicName)) c(Data);
    }

    static std::map<std::string, CallbackSet>& dictObserver() {
        // Built on first use, so it is ready even for calls made during static initialisation.
        static std::map<std::string, CallbackSet> map;
        return map;
    }
};

}  // namespace Brask
