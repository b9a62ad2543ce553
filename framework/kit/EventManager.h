#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/kit/IGameEvent.h"

namespace Brask {

// A static event bus keyed by text. Callbacks are handlers with identity so the one that was
// subscribed can be unsubscribed.
class EventManager {
public:
    using Callback = std::function<void(const void* sender, IGameEvent* gameEvent)>;
    using Handler = std::shared_ptr<const Callback>;

    static Handler MakeHandler(Callback callback) {
        return std::make_shared<const Callback>(std::move(callback));
    }

    // Appends the handler to those already under eventID.
    static void Subscribe(const std::string& eventID, Handler callback);
    // Removes the last occurrence of the handler under eventID; the identifier stays.
    static void Unsubscribe(const std::string& eventID, const Handler& callback);
    // Calls the handlers under eventID in subscription order; those (un)subscribed meanwhile
    // take effect from the next notification.
    static void Notify(const std::string& eventID, const void* sender, IGameEvent* gameEvent);

private:
    static std::map<std::string, std::vector<Handler>>& _subscribers();
};

}  // namespace Brask
