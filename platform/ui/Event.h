#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// A list of callbacks raised together: button clicks, end of an edit, scroll changes.
//
// Runtime listeners are added in code: a callback (identified by the returned id) or a
// member function of an object (identified by the object and the function, so the same
// pair removes it). A listener on an engine object is skipped once that object is gone.
// Runtime listeners belong to this instance only: a copy (Instantiate) starts without
// them.
//
// Persistent listeners are the authored wiring of a template: a member function of a
// target object, optionally with a fixed argument. They are copied with the event, and
// a target inside a copied tree is replaced by its copy. They run before the runtime
// listeners, in the order they were added.
//
// Listeners added while the event is raised wait for the next time; listeners removed
// while it is raised are not called if their turn has not come yet.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // A copy has the persistent listeners only; a move takes everything.
    Event(const Event& other) : persistent_(other.persistent_) {}
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event& operator=(const Event& other) {
        if (this != &other) {
            persistent_ = other.persistent_;
            runtime_.clear();
        }
        return *this;
    }

    int AddListener(Callback fn) {
        auto l = std::make_shared<Runtime>();
        l->id = nextId_++;
        l->fn = std::move(fn);
        runtime_.push_back(l);
        return l->id;
    }

    // A member function whose parameters take the event's arguments.
    template <class T, class... P>
    requires(sizeof...(P) == sizeof...(Args) &&
             std::is_invocable_v<void (T::*)(P...), T*,
                                 Args...>) void AddListener(T* owner, void (T::*method)(P...)) {
        auto l = std::make_shared<Runtime>();
        l->id = nextId_++;
        l->owner = owner;
        l->method = MethodKey(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            l->guard = Ref<Object>(owner);
            l->guarded = true;
        }
        l->fn = [owner, method](Args... args) { (owner->*method)(args...); };
        runtime_.push_back(l);
    }

    void RemoveListener(int id) {
        Erase([id](const Runtime& l) { return l.id == id; });
    }

    template <class T, class... P>
    requires(sizeof...(P) == sizeof...(Args)) void RemoveListener(T* owner,
                                                                  void (T::*method)(P...)) {
        auto key = MethodKey(method);
        Erase([&](const Runtime& l) { return l.owner == owner && l.method == key; });
    }

    // Removes the runtime listeners; the persistent ones stay.
    void RemoveAllListeners() {
        for (auto& l : runtime_) l->removed = true;
        runtime_.clear();
    }

    int listenerCount() const { return static_cast<int>(runtime_.size()); }

    template <class T, class... P>
    requires(sizeof...(P) == sizeof...(Args) &&
             std::is_invocable_v<void (T::*)(P...), T*,
                                 Args...>) void AddPersistentListener(T* target,
                                                                      void (T::*method)(P...)) {
        static_assert(std::is_base_of_v<Object, T>, "a persistent target is an engine object");
        persistent_.push_back({Ref<Object>(target), [method](Object& o, Args... args) {
                                   if (auto* t = dynamic_cast<T*>(&o)) (t->*method)(args...);
                               }});
    }

    // A call with a fixed argument; the event's own arguments are not passed.
    template <class T, class P, class A>
    requires std::is_convertible_v<A, P>
    void AddPersistentListener(T* target, void (T::*method)(P), A argument) {
        static_assert(std::is_base_of_v<Object, T>, "a persistent target is an engine object");
        std::decay_t<P> value = argument;
        persistent_.push_back({Ref<Object>(target), [method, value](Object& o, Args...) {
                                   if (auto* t = dynamic_cast<T*>(&o)) (t->*method)(value);
                               }});
    }

    void RemovePersistentListeners() { persistent_.clear(); }
    int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }
    Object* GetPersistentTarget(int index) const {
        if (index < 0 || index >= persistentListenerCount()) return nullptr;
        return persistent_[static_cast<size_t>(index)].target.get();
    }

    void Invoke(Args... args) {
        auto persistent = persistent_;
        auto runtime = runtime_;
        for (auto& p : persistent)
            if (Object* t = p.target.get()) p.call(*t, args...);
        for (auto& l : runtime) {
            if (l->removed) continue;
            if (l->guarded && !l->guard) continue;
            l->fn(args...);
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*) + sizeof(size_t)>;

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "unexpected member pointer size");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        size_t type = std::type_index(typeid(M)).hash_code();
        std::memcpy(k.data() + 2 * sizeof(void*), &type, sizeof(size_t));
        return k;
    }

    struct Runtime {
        int id = 0;
        const void* owner = nullptr;
        Key method{};
        bool guarded = false;
        Ref<Object> guard;
        bool removed = false;
        Callback fn;
    };
    struct Persistent {
        Ref<Object> target;
        std::function<void(Object&, Args...)> call;
    };

    template <class Pred>
    void Erase(Pred pred) {
        std::erase_if(runtime_, [&](const std::shared_ptr<Runtime>& l) {
            if (!pred(*l)) return false;
            l->removed = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Runtime>> runtime_;
    std::vector<Persistent> persistent_;
    int nextId_ = 1;
};

}  // namespace platform
