#include <string>

#include "data/ECardClass.h"
#include "minigames/MemorizeCardController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/math/Bounds.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Texture2D.h"

using namespace platform;

namespace {

MeshRenderer* Mesh(Transform& parent, const std::string& name, Vector3 size, float y) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition({0, y, 0});
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = "MemoryCard" + name;
    renderer->localBounds = Bounds{Vector3::zero(), size};
    renderer->SetSharedMaterial(Material::Create("MemoryCard" + name));
    return renderer;
}

ParticleSystem* Effect(Transform& parent, const std::string& name) {
    auto* effect = GameObject::Create(name, &parent)->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.5f;
    return effect;
}

// A card lying flat on the table, face up (+y) at rotation 0.
CardMemorize* BuildCard(Transform& parent) {
    const Vector3 size{5, 0.2f, 7};
    GameObject* go = GameObject::Create("CardMemorize", &parent);
    auto* card = go->AddComponent<CardMemorize>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = size;
    card->rigidbody = body;
    card->collider = collider;
    card->meshForward = Mesh(go->transform(), "Front", size, 0.05f);
    card->meshBackward = Mesh(go->transform(), "Back", size, -0.05f);
    card->meshOutLine = Mesh(go->transform(), "Outline", size, 0);
    card->VFXDone = Effect(go->transform(), "Done");
    go->SetActive(false);
    return card;
}

GameObject* BuildRound() {
    GameObject* root = GameObject::Create("MemorizeCardController");
    auto* round = root->AddComponent<MemorizeCardController>();
    round->spacing = {7, 10};

    GameObject* target = GameObject::Create("TargetCam", &root->transform());
    target->transform().SetLocalPosition({175, 55, -90});
    target->transform().SetLocalRotation(Quaternion::Euler(60, 0, 0));
    round->TargetCam = &target->transform();
    GameObject* holder = GameObject::Create("CardHolder", &root->transform());
    round->CardHolder = &holder->transform();

    GameObject* templates = GameObject::Create("Templates", &root->transform());
    templates->SetActive(false);
    round->prefCard = BuildCard(templates->transform());
    GameObject* hint = GameObject::Create("TutorialHand", &templates->transform());
    hint->AddComponent<MeshRenderer>()->mesh = "TutorialHand";
    hint->SetActive(false);
    round->prefTut = hint->AddComponent<Tutorial>();

    for (int c = 0; c < kCardClassCount; ++c)
        round->colorBoders.emplace_back(
            Texture2D::Create(4, 4, "CardBorder/" + ToString(static_cast<ECardClass>(c))));
    round->VfxWin = Effect(root->transform(), "VfxWin");
    round->musicMiniGame = AudioClip::Create("music_minigame_memorize", 60);
    round->sfxStartGame = AudioClip::Create("minigame_start", 1);
    round->sfxFlipCard = AudioClip::Create("card_common_flip", 0.6f);
    round->sfxPairSuccess = AudioClip::Create("minigame_pair_success", 0.8f);
    round->sfxPairFail = AudioClip::Create("minigame_pair_fail", 0.6f);
    round->sfxCardShow = AudioClip::Create("minigame_card_show", 0.4f);
    return root;
}

}  // namespace

void RegisterMemorizeCardTemplate() {
    Resources::RegisterPrefab(MemorizeCardController::kResourcePath, BuildRound);
}
