#pragma once

#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/Engine.h"

namespace platform {

// A deep copy of a live object or template. References inside the copy to the
// original's own objects point at the copy's. Hooks run when the copy is active.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Engine::Current().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    GameObject* copy = Engine::Current().Instantiate(original, parent, false);
    copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}
// The copy's counterpart of a component of the original.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component,
                                                        Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    const GameObject& src = component.gameObject();
    size_t index = 0;
    for (; index < src.components().size(); ++index)
        if (src.components()[index].get() == &component) break;
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component, Vector3 position,
                                                        Quaternion rotation,
                                                        Transform* parent = nullptr) {
    T* c = Instantiate(component, parent);
    if (c) c->transform().SetPositionAndRotation(position, rotation);
    return c;
}

// Takes effect at the end of the frame (or after `delay` seconds of scaled time).
inline void Destroy(Object* object, float delay = 0) {
    if (object) Engine::Current().Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
    if (object) Engine::Current().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().DontDestroyOnLoad(object);
}

namespace detail {
template <class T>
void CollectActive(GameObject& go, std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (auto& c : go.components()) {
        if (auto* t = ClassCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    Transform& tr = go.transform();
    for (int i = 0; i < tr.childCount(); ++i) {
        CollectActive(tr.GetChild(i)->gameObject(), out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace detail

// Objects of a type in the loaded scenes: scene order, then depth first.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : Engine::Current().loadedScenes())
        for (GameObject* root : s->roots) detail::CollectActive(*root, out, includeInactive, false);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : Engine::Current().loadedScenes()) {
        for (GameObject* root : s->roots) {
            detail::CollectActive(*root, out, includeInactive, true);
            if (!out.empty()) return out.front();
        }
    }
    return nullptr;
}

}  // namespace platform
