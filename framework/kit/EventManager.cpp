/*
 * Keeps one process-wide map from event text to a list of shared handlers, and calls them on
 * notification.
 */
#include "framework/kit/EventManager.h"

#include <algorithm>

namespace Brask {

std::map<std::string, std::vector<EventManager::Handler>>& EventManager::_subscribers() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::vector<Handler>> subscribers;
    return subscribers;
}

void EventManager::Subscribe(const std::string& eventID, Handler callback) {
    _subscribers()[eventID].push_back(std::move(callback));
}

void EventManager::Unsubscribe(const std::string& eventID, const Handler& callback) {
    auto it = _subscribers().find(eventID);
    if (it == _subscribers().end()) return;
    auto& handlers = it->second;
    auto last = std::find(handlers.rbegin(), handlers.rend(), callback);
    // Turns the reverse iterator into a forward one at the same element, as erase requires.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventManager::Notify(const std::string& eventID, const void* sender, IGameEvent* gameEvent) {
    auto it = _subscribers().find(eventID);
    if (it == _subscribers().end() || it->second.empty()) return;
    // Works on a copy, because a handler may change the list while it runs.
    std::vector<Handler> handlers = it->second;
    for (const Handler& h : handlers)
        if (h && *h) (*h)(sender, gameEvent);
}

}  // namespace Brask
