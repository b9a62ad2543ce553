#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// Keeps the textures and materials made at run time (Texture2D::Create, Material::Create)
// until the engine shuts down or they are released.
class WorldAssets {
public:
    static WorldAssets& Current();

    template <class T>
    T* Keep(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        kept_.push_back(std::move(asset));
        return raw;
    }
    // Deletes a kept asset now; references to it read as null. False when not kept here.
    static bool Release(Object* asset);
    size_t count() const { return kept_.size(); }

private:
    std::vector<std::unique_ptr<Object>> kept_;
};

}  // namespace platform
