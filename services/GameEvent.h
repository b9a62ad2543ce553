#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

// An event held in a data asset: scene objects listen to it, code raises it. Listeners are
// called at once, in the order they were added; one removed during a raise is not called after
// that. Main thread only.
template <class... Args>
class GameEvent : public platform::Object {
public:
    using Listener = std::function<void(const Args&...)>;

    GameEvent() = default;

    // Returns the id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Raise(const Args&... args) {
        std::vector<int> ids;
        for (const Entry& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            Listener call;
            for (const Entry& e : listeners_)
                if (e.id == id) call = e.fn;
            if (call) call(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};
