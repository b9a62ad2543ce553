#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

struct Scene;

// A named object in a scene (or, for templates, in no scene) with a transform and an
// ordered list of components.
class GameObject final : public Object {
public:
    // A new active object in the current scene (or under `parent`, in its scene).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // Finds an active object by name, or by a path "Root/Child/Leaf".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Scene* scene() const { return scene_; }

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents (kept up to date as activity and parents change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Active in a loaded scene (not a template, not a scene still being built).
    bool HooksLive() const;

    // Adds a component; hooks run at once when the object is active in a scene.
    // Adding a Transform kind (such as a UI rect) replaces the object's transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children_)
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent_) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (auto* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added, replaced or removed, so a layer above can keep
    // what it looked up among the components until then.
    uint32_t componentsVersion() const { return componentsVersion_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    GameObject(const GameObject& source, Scene* scene);  // copy of the object itself only

    template <class T>
    static T* Cast(Component* c) {
        return ClassCast<T>(c);
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children_)
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    void Attach(std::unique_ptr<Component> c, Component::Cloner cloner);
    // Brings the cached hierarchy activity of this object and its subtree in line with the
    // parents; `all` visits the whole subtree, otherwise only where the value changes.
    void RefreshActiveInHierarchy(bool all);
    void ReplaceTransform(std::unique_ptr<Transform> t, Component::Cloner cloner);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    uint32_t componentsVersion_ = 0;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) cloner = &GameObject::CloneAs<T>;
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) raw->frameHooks_ = FrameHooksOf<T>();
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(std::move(c), cloner);
    else
        Attach(std::move(c), cloner);
    return raw;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
