#pragma once

#include "platform/core/Component.h"

// The field is set by whichever T wakes last and cleared when any T is destroyed.
template <class T>
class SingletonStillDestroy : public platform::Behaviour {
public:
    static T* Instance() { return _instance.get(); }

    void Awake() override { _instance = static_cast<T*>(this); }
    void OnDestroy() override { _instance = nullptr; }

protected:
    SingletonStillDestroy() = default;
    SingletonStillDestroy(const SingletonStillDestroy&) = default;

    inline static platform::Ref<T> _instance;
};
