/*
 * Keeps one component per type in a process-wide map and hands it back by that type. Registering,
 * looking up and unregistering take the same mutex, so the map is never read while it changes. The
 * key is the template argument, not the object's runtime type: a service registered as a base
 * class is found only under that base.
 */
#pragma once

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/TypeName.h"

// An empty marking for declarations; nothing reads it.
struct Inject {};

// Components stored by type; safe from several threads.
class ServiceLocator {
public:
    // Throws std::logic_error when T is registered already.
    template <class T>
    static void RegisterService(T* service) {
        {
            // The check and the insertion share one lock, so two threads cannot both register the
            // same type. The inner block ends the lock before logging.
            std::lock_guard lock(mutex());
            if (services().count(typeid(T)))
                throw std::logic_error("Service of type " + FullName<T>() + " already registered");
            services()[typeid(T)] = platform::Ref<platform::Component>(service);
        }
        platform::Debug::Log("Service registered: " + platform::TypeName<T>());
    }
    // Throws std::out_of_range when none is stored.
    template <class T>
    static T* GetService() {
        std::lock_guard lock(mutex());
        auto it = services().find(typeid(T));
        if (it == services().end())
            throw std::out_of_range("Service of type " + FullName<T>() + " not found");
        // The cast fits because RegisterService stored a T* under this same key.
        return static_cast<T*>(it->second.get());
    }
    template <class T>
    static void UnregisterService() {
        {
            std::lock_guard lock(mutex());
            // Erasing a type that is not stored does nothing, and the message below is still
            // logged.
            services().erase(typeid(T));
        }
        platform::Debug::Log("Service unregistered: " + platform::TypeName<T>());
    }

private:
    template <class T>
    static std::string FullName() {
        return std::string(platform::detail::RawTypeName<T>());
    }
    static std::map<std::type_index, platform::Ref<platform::Component>>& services() {
        // Created on first use, so services can be registered even during static initialization.
        static std::map<std::type_index, platform::Ref<platform::Component>> map;
        return map;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};
