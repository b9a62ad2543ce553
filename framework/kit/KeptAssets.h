#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace Brask {

// In-memory data assets made by the kit (not loaded from the resources): owned by the current
// engine and destroyed with it.
struct KeptAssets {
    std::vector<std::unique_ptr<platform::Object>> objects;

    template <class T>
    static T* Keep(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        platform::Engine::Current().Extension<KeptAssets>().objects.push_back(std::move(asset));
        return raw;
    }
};

}  // namespace Brask
