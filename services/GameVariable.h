#pragma once

#include <utility>

#include "services/GameEvent.h"

// A shared value held in a data asset. Setting it stores the value and then calls its
// listeners with it (also when the value is the same).
template <class T>
class GameVariable : public GameEvent<T> {
public:
    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        this->Raise(value_);
    }

private:
    T value_{};
};
