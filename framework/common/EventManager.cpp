/*
 * The array is copied into a map keyed by number when the object starts, and InvokeEvent reads
 * that copy alone, so later edits to the array need another InitializeEventDictionary to take
 * effect.
 */
#include "framework/common/EventManager.h"

#include <string>

#include "platform/core/Log.h"

void EventManager::InitializeEventDictionary() {
    eventDictionary.clear();
    for (const EventData& e : events) eventDictionary.emplace(e.eventName, e.lumoEvent);
}

void EventManager::OnValidate() {
    for (std::size_t i = 0; i < events.size(); ++i) events[i].eventName = static_cast<int>(i);
}

void EventManager::InvokeEvent(int eventName) {
    auto it = eventDictionary.find(eventName);
    if (it == eventDictionary.end()) {
        platform::Debug::LogWarning("Event '" + std::to_string(eventName) + "' not found!");
        return;
    }
    if (it->second) it->second();
}
