#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// Reads and writes one named member of objects of one type.
template <class V>
struct MemberAccessor {
    std::function<V(const Object&)> get;
    std::function<void(Object&, const V&)> set;
};

// The named members (fields and properties) of object types, with their value types, so that
// authored data can address a member by its name. A member of a type is also found on objects
// of types derived from it. Registrations are facts about types and stay for the process.
// Safe from any thread.
class MemberRegistry {
public:
    // A field: `name` reads and writes `object.*field`. A second registration of the same
    // type, name and value type replaces the first.
    template <class T, class V>
    static void Field(std::string name, V T::*field) {
        Add<T, V>(
            std::move(name), [field](const T& t) { return t.*field; },
            [field](T& t, const V& v) { t.*field = v; });
    }
    // A property: `name` reads with get(const T&) and writes with set(T&, V).
    template <class T, class V, class Get, class Set>
    static void Property(std::string name, Get get, Set set) {
        Add<T, V>(
            std::move(name), [get](const T& t) -> V { return get(t); },
            [set](T& t, const V& v) { set(t, v); });
    }

    // The member `name` of value type V on the object's type or a base of it (the first
    // registered when several match); none when there is no such member.
    template <class V>
    static std::shared_ptr<const MemberAccessor<V>> Find(const Object& target,
                                                         std::string_view name) {
        std::lock_guard lock(Mutex());
        for (const Entry& e : Entries())
            if (e.name == name && e.valueType == std::type_index(typeid(V)) && e.accepts(target))
                return std::static_pointer_cast<const MemberAccessor<V>>(e.accessor);
        return nullptr;
    }
    // The names of the members of value type V on the object's type, in registration order.
    template <class V>
    static std::vector<std::string> Names(const Object& target) {
        std::lock_guard lock(Mutex());
        std::vector<std::string> out;
        for (const Entry& e : Entries())
            if (e.valueType == std::type_index(typeid(V)) && e.accepts(target))
                out.push_back(e.name);
        return out;
    }

private:
    struct Entry {
        std::string name;
        std::type_index owner;
        std::type_index valueType;
        std::function<bool(const Object&)> accepts;
        std::shared_ptr<const void> accessor;
    };

    template <class T, class V>
    static void Add(std::string name, std::function<V(const T&)> get,
                    std::function<void(T&, const V&)> set) {
        auto accessor = std::make_shared<MemberAccessor<V>>();
        accessor->get = [get](const Object& o) { return get(dynamic_cast<const T&>(o)); };
        accessor->set = [set](Object& o, const V& v) { set(dynamic_cast<T&>(o), v); };
        Entry entry{std::move(name), std::type_index(typeid(T)), std::type_index(typeid(V)),
                    [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                    std::move(accessor)};
        std::lock_guard lock(Mutex());
        for (Entry& e : Entries())
            if (e.name == entry.name && e.valueType == entry.valueType && e.owner == entry.owner) {
                e = std::move(entry);
                return;
            }
        Entries().push_back(std::move(entry));
    }

    static std::vector<Entry>& Entries();
    static std::mutex& Mutex();
};

// A member of a scene object chosen by name: reads and writes it while both the object and
// the member exist.
template <class V>
struct MemberReference {
    Ref<Object> target;
    std::string member;

    MemberReference() = default;
    MemberReference(Object* object, std::string name) : target(object), member(std::move(name)) {}

    // False (out unchanged) when the object is gone or has no such member.
    bool Read(V& out) const {
        Object* object = target.get();
        if (!object) return false;
        auto accessor = MemberRegistry::Find<V>(*object, member);
        if (!accessor) return false;
        out = accessor->get(*object);
        return true;
    }
    bool Write(const V& value) const {
        Object* object = target.get();
        if (!object) return false;
        auto accessor = MemberRegistry::Find<V>(*object, member);
        if (!accessor) return false;
        accessor->set(*object, value);
        return true;
    }
};

}  // namespace platform
