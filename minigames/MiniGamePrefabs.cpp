/*
 * Makes the parts that the card games' round templates share: meshes, effects, card bodies, camera
 * target, template folder, borders and sounds. Each helper creates its objects under the given
 * parent or root, or adds components to the card, and most store the result in the card or round,
 * so a builder can call them one after another.
 */
#include "minigames/MiniGamePrefabs.h"

#include "data/ECardClass.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Texture2D.h"

using namespace platform;

namespace MiniGamePrefabs {

MeshRenderer* Mesh(Transform& parent, const std::string& prefix, const std::string& name,
                   Vector3 size, float y) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition({0, y, 0});
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = prefix + name;
    // Centred on the object, so `size` is the full extent and not half of it.
    renderer->localBounds = Bounds{Vector3::zero(), size};
    renderer->SetSharedMaterial(Material::Create(prefix + name));
    return renderer;
}

ParticleSystem* Effect(Transform& parent, const std::string& name, float duration) {
    auto* effect = GameObject::Create(name, &parent)->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = duration;
    return effect;
}

void Faces(BaseCard& card, const std::string& prefix, Vector3 size) {
    // The small height offsets keep the three meshes out of one plane: the front is on top at
    // rotation 0, the back is on top once the card is turned over, and the outline lies between.
    card.meshForward = Mesh(card.transform(), prefix, "Front", size, 0.05f);
    card.meshBackward = Mesh(card.transform(), prefix, "Back", size, -0.05f);
    card.meshOutLine = Mesh(card.transform(), prefix, "Outline", size, 0);
}

void StillBody(BaseCard& card, Vector3 size) {
    auto* body = card.gameObject().AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Kinematic, so code moves the card and physics forces do not.
    body->SetIsKinematic(true);
    auto* collider = card.gameObject().AddComponent<BoxCollider>();
    // Given the same size as the faces, the collider lets a tap ray hit the card where it is seen.
    collider->size = size;
    card.rigidbody = body;
    card.collider = collider;
}

void CameraTarget(BaseMiniGame& round, GameObject& root, Vector3 position, float pitch) {
    GameObject* target = GameObject::Create("TargetCam", &root.transform());
    target->transform().SetLocalPosition(position);
    target->transform().SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
    round.TargetCam = &target->transform();
}

Transform& Templates(GameObject& root) {
    GameObject* templates = GameObject::Create("Templates", &root.transform());
    // An inactive parent keeps everything below it inactive, whatever a template's own flag says.
    templates->SetActive(false);
    return templates->transform();
}

void ClassBorders(BaseMiniGame& round) {
    // Appended in enum order, so index c is the border of class c as long as the list was empty
    // before; a second call would only add duplicates at the end.
    for (int c = 0; c < kCardClassCount; ++c)
        round.colorBoders.emplace_back(
            Texture2D::Create(4, 4, "CardBorder/" + ToString(static_cast<ECardClass>(c))));
}

void RoundSounds(BaseMiniGame& round, const std::string& music) {
    round.musicMiniGame = AudioClip::Create(music, 60);
    round.sfxStartGame = AudioClip::Create("minigame_start", 1);
}

}  // namespace MiniGamePrefabs
