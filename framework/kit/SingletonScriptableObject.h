#pragma once

#include <memory>
#include <string>

#include "framework/kit/KeptAssets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeName.h"

namespace Brask {

// A data asset reached through one accessor: loaded from the root of the resources under T's
// type name, or, when there is none, a new empty in-memory T (saved nowhere).
template <class T>
class SingletonScriptableObject : public platform::Object {
public:
    static T* Instance() {
        if (!instance) GetInstance(platform::TypeName<T>());
        return instance.get();
    }

    static T* GetInstance(const std::string& name) {
        instance = platform::Resources::Load<T>(name);
        if (!instance) {
            platform::Debug::Log("Creating Resources/" + name + ".asset");
            instance = KeptAssets::Keep(std::make_unique<T>());
        }
        return instance.get();
    }

protected:
    SingletonScriptableObject() = default;

    inline static platform::Ref<T> instance;
};

}  // namespace Brask
