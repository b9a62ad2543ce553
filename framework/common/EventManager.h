#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/Component.h"

// A numbered table of events set on one scene object.
class EventManager : public platform::Behaviour {
public:
    struct EventData {
        int eventName = 0;                // the entry's number
        std::function<void()> lumoEvent;  // may be empty
    };

    std::vector<EventData> events;
    std::map<int, std::function<void()>> eventDictionary;

    void Start() override { InitializeEventDictionary(); }

    // A new map of every entry in array order, by number (the first of equal numbers is kept).
    void InitializeEventDictionary();
    // Editor-time renumbering: entry i gets number i.
    void OnValidate();
    // Raises the event under that number, or warns "Event 'N' not found!".
    void InvokeEvent(int eventName);
};
