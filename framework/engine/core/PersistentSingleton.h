#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace WispEngine::Core {

// A process-wide service. The first instance to wake registers itself and survives scene
// loads; a later copy destroys its own scene object as it wakes. Derived classes with a
// creation hook of their own call this one first.
template <class T>
class PersistentSingleton : public platform::Behaviour {
public:
    // The registered instance, else the first active T in the loaded scenes, else a new scene
    // object (default name) with a T, which registers itself as it wakes.
    static T* Instance() {
        if (!_instance) _instance = platform::FindObjectOfType<T>();
        if (!_instance) _instance = platform::GameObject::Create()->template AddComponent<T>();
        return _instance.get();
    }
    // The field as it is: no search, no creation.
    static T* InstanceRaw() { return _instance.get(); }

    // Hooks only run while the engine plays, so there is no edit-mode case here.
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            platform::DontDestroyOnLoad(gameObject());
            _enabled = true;
        } else if (_instance.get() != this) {
            platform::Destroy(&gameObject());
        }
        // Otherwise Instance() found this object before it woke: it stays unregistered.
    }

protected:
    PersistentSingleton() = default;
    // A copy has not registered yet.
    PersistentSingleton(const PersistentSingleton& other) : platform::Behaviour(other) {}

    bool _enabled = false;

    inline static platform::Ref<T> _instance;
};

}  // namespace WispEngine::Core
