#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "platform/core/ClassCast.h"

namespace platform {

class Object;

// The shared cell a handle points at; the engine clears it when the object dies.
struct Handle {
    Object* ptr = nullptr;
};

namespace detail {

// While Instantiate copies a tree, references into the source tree are redirected to
// the matching objects of the copy.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // Reserves the copy's handle for a source object.
    void Reserve(const Object& source);
    std::shared_ptr<Handle> HandleFor(const Object& source) const;
    std::shared_ptr<Handle> Remap(const std::shared_ptr<Handle>& h) const;

    static CloneContext* Current();

private:
    std::unordered_map<const Handle*, std::shared_ptr<Handle>> map_;
    CloneContext* previous_;
};

inline std::shared_ptr<Handle> RemapHandle(const std::shared_ptr<Handle>& h) {
    CloneContext* ctx = CloneContext::Current();
    return ctx ? ctx->Remap(h) : h;
}

}  // namespace detail

// Base of everything the engine owns (game objects, components, data assets).
class Object {
public:
    virtual ~Object();

    const std::shared_ptr<Handle>& handle() const { return handle_; }
    int64_t GetInstanceID() const { return instanceId_; }
    // Numbers the next objects from 1 again when none is alive (a new game in the same
    // process); false, and nothing changed, while any object lives. Main thread.
    static bool RestartInstanceIds();

protected:
    Object();
    // A copy made inside Instantiate takes the handle reserved for it, so references
    // copied from the source tree land on the copy.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    std::shared_ptr<Handle> handle_;
    int64_t instanceId_;
};

// A non-owning reference to an engine object: reads null once the object is destroyed.
// Component fields that point at other objects are Refs so copies of a template point
// into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            h_ = p->handle();
        } else {
            if (auto* o = dynamic_cast<const Object*>(p)) h_ = o->handle();
        }
    }
    Ref(const Ref& other) : h_(detail::RemapHandle(other.h_)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    Ref& operator=(const Ref& other) {
        h_ = detail::RemapHandle(other.h_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(T* p) { return *this = Ref(p); }
    Ref& operator=(std::nullptr_t) {
        h_.reset();
        return *this;
    }

    T* get() const {
        if (!h_ || !h_->ptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(h_->ptr);
        } else {
            return ClassCast<T>(h_->ptr);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    requires std::is_convertible_v<U*, const T*>
    friend bool operator==(const Ref& a, U* b) { return a.get() == b; }

private:
    std::shared_ptr<Handle> h_;
};

}  // namespace platform
