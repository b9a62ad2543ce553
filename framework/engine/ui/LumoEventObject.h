#pragma once

#include <any>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/ui/Event.h"

namespace WispEngine::UI {

// The scene-wired event with one object argument. List views raise it with a record (as
// the box's record type, a pointer or shared pointer) or with a view (as
// platform::Object*); LumoArg reads either back.
class LumoEventObject : public platform::Event<const std::any&> {};

// The argument as a T: a T* or shared_ptr<T> stored as such, or an engine object that
// is a T; null otherwise.
template <class T>
T* LumoArg(const std::any& argument) {
    if (auto* p = std::any_cast<T*>(&argument)) return *p;
    if (auto* s = std::any_cast<std::shared_ptr<T>>(&argument)) return s->get();
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* o = std::any_cast<platform::Object*>(&argument))
            return *o ? dynamic_cast<T*>(*o) : nullptr;
    }
    return nullptr;
}

}  // namespace WispEngine::UI
