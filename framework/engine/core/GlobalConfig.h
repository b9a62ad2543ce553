#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/engine/core/BaseGlobalConfig.h"

namespace WispEngine::Core {

// A configuration data asset. There is no loader: the asset becomes the instance when the
// engine loads (deserializes) it, the most recently loaded one winning. Until then Instance()
// is none.
template <class T>
class GlobalConfig : public BaseGlobalConfig {
public:
    static T* Instance() { return instance.get(); }

    // Hooks for derived classes; an override of OnAfterDeserialize calls this one.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() { instance = static_cast<T*>(this); }
    virtual void OnConfigAutoCreated() {}

    // The asset at `path`, made by `make` (returning std::unique_ptr<T>) when it loads.
    template <class Make>
    static void RegisterAsset(std::string path, Make make) {
        RegisterDeserializedAsset<T>(std::move(path), std::move(make));
    }
    static void RegisterAsset(std::string path) {
        RegisterAsset(std::move(path), [] { return std::make_unique<T>(); });
    }

protected:
    GlobalConfig() = default;

    inline static platform::Ref<T> instance;
};

}  // namespace WispEngine::Core
