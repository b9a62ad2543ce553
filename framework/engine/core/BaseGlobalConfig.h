#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace WispEngine::Core {

// The common base of configuration data assets.
class BaseGlobalConfig : public platform::Object {
protected:
    BaseGlobalConfig() = default;
};

// Registers a data asset at a resource path so that loading it is its deserialization: the
// engine makes the asset and then runs its after-deserialize callback. A scene object that
// references the asset loads it with Resources::Load<T>(path).
template <class T, class Make>
void RegisterDeserializedAsset(std::string path, Make make) {
    platform::Resources::RegisterAsset<T>(std::move(path), [make]() -> std::unique_ptr<T> {
        std::unique_ptr<T> asset = make();
        asset->OnAfterDeserialize();
        return asset;
    });
}

}  // namespace WispEngine::Core
