/*
 * Gives a list asset a static accessor that is filled by loading. RegisterAsset only stores how to
 * make the asset; when the resource is loaded, OnAfterDeserialize publishes it as the instance,
 * and until then Instance() returns null.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/engine/core/BaseGlobalConfig.h"
#include "framework/engine/core/ListAsset.h"

namespace WispEngine::Core {

// A list asset of T1 values reached through one accessor: the most recently loaded one.
template <class T, class T1>
class SingletonCollection : public ListAsset<T1> {
public:
    static T* Instance() { return instance.get(); }

    void OnAfterDeserialize() override {
        // An override in T has to call this method, or the instance is never set.
        ListAsset<T1>::OnAfterDeserialize();
        instance = static_cast<T*>(this);
    }

    template <class Make>
    static void RegisterAsset(std::string path, Make make) {
        RegisterDeserializedAsset<T>(std::move(path), std::move(make));
    }
    static void RegisterAsset(std::string path) {
        // Needs T to have an accessible default constructor.
        RegisterAsset(std::move(path), [] { return std::make_unique<T>(); });
    }

protected:
    SingletonCollection() = default;

    inline static platform::Ref<T> instance;
};

}  // namespace WispEngine::Core
