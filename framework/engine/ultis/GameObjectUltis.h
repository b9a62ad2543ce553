/*
 * Looks up a component and adds one only when the lookup finds none, so repeated calls do not pile
 * up duplicates.
 */
#pragma once

#include "platform/core/GameObject.h"

namespace WispEngine::Ultis {

class GameObjectUltis {
public:
    static bool IsEditor() { return true; }
    template <class T>
    static T* GetOrAddComponent(platform::GameObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>()) return existing;
        return gameObject.AddComponent<T>();
    }
};

}  // namespace WispEngine::Ultis
