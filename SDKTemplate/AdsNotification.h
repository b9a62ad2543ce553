#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A list of listeners of one mediation notification. Adding, removing and raising are not
// synchronised with each other: listeners are added on the main thread before the client can
// raise the notification from its own thread.
template <class... Args>
class AdsNotification {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that removes the listener.
    std::uint64_t Add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    int size() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener in the order added; nothing when there is none.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    std::uint64_t lastId_ = 0;
};
