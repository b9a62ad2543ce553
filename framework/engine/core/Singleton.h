#pragma once

#include "platform/core/Component.h"
#include "platform/core/Objects.h"

namespace WispEngine::Core {

// A scene component reached through one accessor; the last one to wake wins. Nothing is
// created, destroyed or made persistent.
template <class T>
class Singleton : public platform::Behaviour {
public:
    // The registered instance, else the first active T in the loaded scenes (possibly none).
    static T* Instance() {
        if (!_instance) _instance = platform::FindObjectOfType<T>();
        return _instance.get();
    }
    static T* InstanceRaw() { return _instance.get(); }

    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

    inline static platform::Ref<T> _instance;
};

}  // namespace WispEngine::Core
