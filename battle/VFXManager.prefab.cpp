/*
 * Builds the effect manager and fills its arrays with particle templates, which are registered as
 * prefabs under a path and then loaded from it.
 */
#include <string>

#include "battle/VFXManager.h"
#include "data/ECardClass.h"
#include "platform/core/Resources.h"
#include "platform/world/ParticleSystem.h"

using namespace platform;

namespace {

GameObject* Burst(const std::string& name, int count) {
    GameObject* root = GameObject::Create(name);
    auto* effect = root->AddComponent<ParticleSystem>();
    effect->playOnAwake = true;
    effect->loop = false;
    effect->duration = 0.5f;
    effect->startLifetime = 0.6f;
    // With no steady rate, the particles come from the single burst at time 0. Their lifetime of
    // 0.6 outlasts the duration of 0.5.
    effect->rateOverTime = 0;
    effect->bursts = {ParticleBurst(0, count)};
    return root;
}

Ref<GameObject> Template(const std::string& path, const std::string& name, int count) {
    // A path that already loads keeps its prefab, so a second build does not register it again.
    // The builder holds copies of name and count because the parameters end with this call.
    if (!Resources::Load<GameObject>(path))
        Resources::RegisterPrefab(path, [name, count] { return Burst(name, count); });
    return Resources::Load<GameObject>(path);
}

}  // namespace

VFXManager* BuildVFXManager(Transform* parent) {
    auto* vfx = GameObject::Create("VFXManager", parent)->AddComponent<VFXManager>();
    // The push order matters: class c lands in slot c of the three arrays, the index the play
    // methods look up.
    for (int c = 0; c < VFXManager::kClassCount; ++c) {
        std::string cls = ToString(static_cast<ECardClass>(c));
        vfx->vfxProjectiles.push_back(
            Template("Battle/VFX/Projectile/" + cls, cls + " projectile", 12));
        vfx->vfxImpactProjectiles.push_back(
            Template("Battle/VFX/Impact/" + cls, cls + " impact", 20));
        vfx->vfxHitMelee.push_back(Template("Battle/VFX/HitMelee/" + cls, cls + " hit", 20));
    }
    vfx->vfxExplosion = Template("Battle/VFX/Explosion", "Explosion", 40);
    return vfx;
}
