#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/TypeName.h"

namespace Brask {

// A scene-local manager. Instance() returns the object found first among the active objects
// of the loaded scenes, or makes one on a new scene object named after T. Nothing registers,
// survives scene loads or removes duplicates; once the instance is destroyed the next read
// searches (and if need be makes one) again.
template <class T>
class SingletonMono : public platform::Behaviour {
public:
    static T* Instance() {
        if (!instance) instance = platform::FindObjectOfType<T>();
        if (!instance) {
            platform::GameObject* go = platform::GameObject::Create();
            instance = go->template AddComponent<T>();
            go->SetName(platform::TypeName<T>());
        }
        return instance.get();
    }

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono&) = default;

    inline static platform::Ref<T> instance;
};

}  // namespace Brask
