#pragma once

#include <memory>
#include <utility>
#include <vector>

// Objects a component makes while the game runs and owns until it goes (textures, sprites). A
// copy of the component, such as a template's instance, starts with none.
template <class T>
class RunTimeOwned {
public:
    RunTimeOwned() = default;
    RunTimeOwned(const RunTimeOwned&) {}
    RunTimeOwned& operator=(const RunTimeOwned&) { return *this; }

    T* Keep(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};
