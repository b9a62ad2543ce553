#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Engine;

// Something attached to a game object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroyPending_ = false;
};

// The per-frame hooks; the engine calls each only on behaviours whose type defines it.
enum FrameHook : uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kEveryFrameHook = 7,
};
inline constexpr int kFrameHookCount = 3;

// A component with the engine's hooks. Creation (Awake) and enable hooks run when the
// object is first active; Start runs before the first per-frame call.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Pointer on this object's collider (the press came as a ray from the main camera).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Routines: stopped when the object is deactivated or the behaviour destroyed.
    // Starting one on an inactive object logs an error and does nothing.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Tasks keep running while the object is inactive and end with the behaviour.
    void RunTask(Task task);

    // Named delayed calls on scaled time; they end with the behaviour.
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay,
                         float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() = default;
    // Copies the serialised state only (the enabled flag); hooks run afresh on the copy.
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}

private:
    friend class Engine;
    friend class GameObject;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool updating_ = false;  // started, active and enabled
    // The per-frame hooks the behaviour's type defines (bits of FrameHook), its places in
    // the engine's lists of them.
    uint8_t frameHooks_ = kEveryFrameHook;
    int hookSlots_[kFrameHookCount] = {-1, -1, -1};
};

// Which per-frame hooks T defines itself or through a base below Behaviour. A hook that
// cannot be named from outside (declared private) counts as defined.
template <class T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
                  })
        hooks |= kUpdateHook;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
                  })
        hooks |= kLateUpdateHook;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
                  })
        hooks |= kFixedUpdateHook;
    return hooks;
}

}  // namespace platform
