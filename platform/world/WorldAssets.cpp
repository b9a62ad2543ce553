/*
 * Finds the current engine's keeper of run-time assets and deletes single assets from it.
 */
#include "platform/world/WorldAssets.h"

#include "platform/core/Engine.h"

namespace platform {

WorldAssets& WorldAssets::Current() {
    return Engine::Current().Extension<WorldAssets>();
}

bool WorldAssets::Release(Object* asset) {
    auto& kept = Current().kept_;
    // Compares addresses without dereferencing `asset`, so a pointer to an already deleted object
    // is simply not found.
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->get() == asset) {
            kept.erase(it);
            return true;
        }
    return false;
}

}  // namespace platform
