#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/common/Delegate.h"

// An ordered list of callbacks in which each stands at most once. A removed callback leaves
// an empty slot until the next Invoke compacts the list.
template <class Callback>
class BaseOneListener {
public:
    using Slot = std::optional<Callback>;

    virtual ~BaseOneListener() = default;

    // Appends a new callback; a registered one moves to the end (unless it is the only one).
    void Add(const Callback& action) {
        if (Slot* slot = FindSlot(action)) {
            if (_count == 1) return;
            slot->reset();
            _list.emplace_back(action);
            return;
        }
        _list.emplace_back(action);
        ++_count;
    }
    void Remove(const Callback& action) {
        if (Slot* slot = FindSlot(action)) {
            slot->reset();
            --_count;
        }
    }
    void RemoveAll() {
        _list.clear();
        _count = 0;
    }
    bool Contains(const Callback& action) const {
        for (const Slot& s : _list)
            if (s && *s == action) return true;
        return false;
    }
    int Count() const { return _count; }

    // The raw slots in order, empty ones included.
    typename std::vector<Slot>::const_iterator begin() const { return _list.begin(); }
    typename std::vector<Slot>::const_iterator end() const { return _list.end(); }

protected:
    // Calls the live callbacks present when the pass starts; callbacks added during it wait for
    // the next pass, removed ones are skipped. Compacts afterwards. A throwing callback ends
    // the pass without compaction.
    template <class... V>
    void InvokeAll(const V&... values) {
        if (_count == 0) return;
        std::size_t n = _list.size();
        for (std::size_t i = 0; i < n && i < _list.size(); ++i) {
            if (_list[i]) {
                Callback call = *_list[i];  // the slot may move while it runs
                call(values...);
            }
        }
        if (static_cast<std::size_t>(_count) != _list.size()) {
            for (std::size_t i = _list.size(); i-- > 0;)
                if (!_list[i]) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<Slot> _list;
    int _count = 0;

private:
    Slot* FindSlot(const Callback& action) {
        for (Slot& s : _list)
            if (s && *s == action) return &s;
        return nullptr;
    }
};

template <class... T>
class OneListener : public BaseOneListener<Delegate<T...>> {
public:
    void Invoke(const T&... values) { this->InvokeAll(values...); }
};
