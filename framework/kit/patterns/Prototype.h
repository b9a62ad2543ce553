#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"

namespace Brask {

// A pool of scene-object copies made from a template.
class Prototype : public platform::Behaviour {
public:
    Prototype() = default;
    // A copy of the template starts with no pool and points at no original.
    Prototype(const Prototype& other) : platform::Behaviour(other) {}

    // Subscribers; safe to change from several threads.
    void AddOnReturnToPool(std::function<void()> fn);
    void ClearOnReturnToPool();

    bool isOriginalPrototype() const { return !_originalPrototype; }
    Prototype* originalPrototype() const { return _originalPrototype.get(); }

    // The last pooled copy, active again; else a new copy of the template beside it.
    template <class T>
    T* Instantiate() {
        Prototype* p = Take();
        return p ? p->GetComponent<T>() : nullptr;
    }
    void ReturnToPool();
    void AddToPool(Prototype* instancePrototype);
    template <class T>
    T* GetOriginal() {
        Prototype* original = isOriginalPrototype() ? this : _originalPrototype.get();
        return original ? original->GetComponent<T>() : nullptr;
    }
    std::size_t PoolCount() const { return _instancePool.size(); }

    void Start() override;
    void OnDestroy() override;

private:
    Prototype* Take();

    platform::Ref<Prototype> _originalPrototype;
    std::vector<platform::Ref<Prototype>> _instancePool;
    std::mutex eventMutex_;
    std::vector<std::function<void()>> onReturnToPool_;
};

}  // namespace Brask
