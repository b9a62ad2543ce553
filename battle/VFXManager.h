#pragma once

#include <vector>

#include "framework/kit/SingletonMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Spawns the battle's effects (projectiles, impacts, melee hits by card class, and the
// explosion). Each call returns a new effect object at a world position with no rotation; the
// caller owns it and destroys it.
class VFXManager : public Brask::SingletonMono<VFXManager> {
public:
    static constexpr int kClassCount = 12;

    // Effect templates indexed by card class.
    std::vector<platform::Ref<platform::GameObject>> vfxProjectiles;
    std::vector<platform::Ref<platform::GameObject>> vfxImpactProjectiles;
    std::vector<platform::Ref<platform::GameObject>> vfxHitMelee;
    platform::Ref<platform::GameObject> vfxExplosion;

    platform::GameObject* PlayVFXProjectileBattle(int index, platform::Vector3 position);
    platform::GameObject* PlayVFXImpactProjectileBattle(int index, platform::Vector3 position);
    platform::GameObject* PlayVFXHitMeleeBattle(int index, platform::Vector3 position);
    platform::GameObject* PlayVFXExplosionBattle(platform::Vector3 position);
};

// The scene's effect service as authored: twelve templates per array and the explosion, each
// a short particle burst named after its class.
VFXManager* BuildVFXManager(platform::Transform* parent = nullptr);
