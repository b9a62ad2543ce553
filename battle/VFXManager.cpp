/*
 * Turns an effect request into a new object: At picks a template from an array and Spawn
 * instantiates it at the given position. A bad index, an empty slot and an unset explosion end
 * alike, with a logged error and a null result, so callers have to check the pointer.
 */
#include "battle/VFXManager.h"

#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/math/Quaternion.h"

using platform::GameObject;
using platform::Vector3;

namespace {

GameObject* Spawn(const GameObject* original, Vector3 position) {
    if (!original) {
        platform::Debug::LogError("VFXManager: no effect template");
        return nullptr;
    }
    return platform::Instantiate(*original, position, platform::Quaternion::identity());
}

GameObject* At(const std::vector<platform::Ref<GameObject>>& list, int index) {
    // Tested while still signed, since -1 cast to size_t would become a huge index. With twelve
    // templates, 11 passes and 12 gives null.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

GameObject* VFXManager::PlayVFXProjectileBattle(int index, Vector3 position) {
    return Spawn(At(vfxProjectiles, index), position);
}

GameObject* VFXManager::PlayVFXImpactProjectileBattle(int index, Vector3 position) {
    return Spawn(At(vfxImpactProjectiles, index), position);
}

GameObject* VFXManager::PlayVFXHitMeleeBattle(int index, Vector3 position) {
    return Spawn(At(vfxHitMelee, index), position);
}

GameObject* VFXManager::PlayVFXExplosionBattle(Vector3 position) {
    return Spawn(vfxExplosion.get(), position);
}
