/*
 * Recycles copies of a template object. Take reactivates a pooled copy or clones the template and
 * links the clone back to it; ReturnToPool follows that link so the template deactivates the copy,
 * stores it and runs the copy's subscribers. The link also tells the two roles apart: an object
 * without a live original counts as a template.
 */
#include "framework/kit/patterns/Prototype.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace Brask {

void Prototype::AddOnReturnToPool(std::function<void()> fn) {
    std::lock_guard lock(eventMutex_);
    onReturnToPool_.push_back(std::move(fn));
}

void Prototype::ClearOnReturnToPool() {
    std::lock_guard lock(eventMutex_);
    onReturnToPool_.clear();
}

void Prototype::Start() {
    // Hides the template itself; copies carry a link to their original and stay visible.
    if (isOriginalPrototype()) gameObject().SetActive(false);
}

Prototype* Prototype::Take() {
    if (!_instancePool.empty()) {
        platform::Ref<Prototype> p = _instancePool.back();
        _instancePool.pop_back();
        // A pooled copy may have been destroyed meanwhile. Its dead entry is dropped and a new
        // copy is made, without trying the rest of the pool.
        if (p) {
            p->gameObject().SetActive(true);
            return p.get();
        }
    }
    platform::Transform* parent = transform().parent();
    platform::GameObject* copy = platform::Instantiate(gameObject(), parent, false);
    auto* src = dynamic_cast<platform::RectTransform*>(&transform());
    auto* dst = dynamic_cast<platform::RectTransform*>(&copy->transform());
    if (src && dst) {
        dst->SetAnchorMin(src->anchorMin());
        dst->SetAnchorMax(src->anchorMax());
        dst->SetPivot(src->pivot());
        dst->SetSizeDelta(src->sizeDelta());
    }
    copy->transform().SetLocalPosition(transform().localPosition());
    copy->transform().SetLocalRotation(transform().localRotation());
    copy->transform().SetLocalScale(transform().localScale());
    Prototype* made = copy->GetComponent<Prototype>();
    // Linked before activation, so that Start sees a copy and does not switch it off.
    made->_originalPrototype = this;
    copy->SetActive(true);
    return made;
}

void Prototype::ReturnToPool() {
    // The link is also empty once the template has been destroyed; such a copy has no pool to go
    // to and is destroyed below.
    if (Prototype* original = _originalPrototype.get()) {
        original->AddToPool(this);
        return;
    }
    platform::Debug::LogError(
        "Can't return to pool because the original prototype doesn't exist. Is this prototype "
        "the original?");
    platform::Destroy(&gameObject());
}

void Prototype::AddToPool(Prototype* instancePrototype) {
    if (!isOriginalPrototype())
        platform::Debug::LogError("Adding " + instancePrototype->gameObject().name() +
                                  " to prototype pool of " + gameObject().name() +
                                  " but this appears to be an instance itself?");
    instancePrototype->gameObject().SetActive(false);
    _instancePool.emplace_back(instancePrototype);
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(instancePrototype->eventMutex_);
        // These are the returned copy's own subscribers, not the template's. They are copied so
        // that they run with the lock released; a callback that adds or clears subscribers would
        // otherwise block on the mutex.
        listeners = instancePrototype->onReturnToPool_;
    }
    for (auto& fn : listeners) fn();
}

// The copies waiting in the pool go with the template.
void Prototype::OnDestroy() {
    // Skips entries that are already destroyed, and this object should it have been pooled in
    // itself.
    for (auto& p : _instancePool)
        if (p && p.get() != this) platform::Destroy(&p->gameObject());
    _instancePool.clear();
}

}  // namespace Brask
