#include <string>

#include "data/ECardClass.h"
#include "minigames/sort/SortCardController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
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
    renderer->mesh = "SortCard" + name;
    renderer->localBounds = Bounds{Vector3::zero(), size};
    renderer->SetSharedMaterial(Material::Create("SortCard" + name));
    return renderer;
}

ParticleSystem* Effect(Transform& parent, const std::string& name, float duration) {
    auto* effect = GameObject::Create(name, &parent)->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = duration;
    return effect;
}

// A card lying flat, face up (+y), on the layer taps reach.
CardSort* BuildCard(Transform& parent) {
    const Vector3 size{5, 0.2f, 7};
    GameObject* go = GameObject::Create("CardSort", &parent);
    go->SetLayer(LayerMask::NameToLayer("Card"));
    auto* card = go->AddComponent<CardSort>();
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
    card->VFXDone = Effect(go->transform(), "Done", 0.5f);
    go->SetActive(false);
    return card;
}

// A plate under a stack; its box reaches a little above the plate so a tap on an empty
// holder lands on it.
SortHolder* BuildHolder(Transform& parent) {
    GameObject* go = GameObject::Create("SortHolder", &parent);
    go->SetLayer(LayerMask::NameToLayer("CardHolder"));
    auto* holder = go->AddComponent<SortHolder>();
    auto* collider = go->AddComponent<BoxCollider>();
    collider->center = {0, -0.2f, 0};
    collider->size = {5.6f, 0.4f, 7.6f};
    auto* plate = GameObject::Create("Plate", &go->transform())->AddComponent<MeshRenderer>();
    plate->gameObject().transform().SetLocalPosition({0, -0.2f, 0});
    plate->mesh = "SortHolderPlate";
    plate->localBounds = Bounds{Vector3::zero(), {5.6f, 0.4f, 7.6f}};
    plate->SetSharedMaterial(Material::Create("SortHolderPlate"));
    return holder;
}

GameObject* BuildRound() {
    GameObject* root = GameObject::Create("SortCardController");
    auto* round = root->AddComponent<SortCardController>();
    round->holderSpacing = {8, 14};
    round->holderCollums = 3;

    // The camera looks down the rows from in front of the first one.
    GameObject* target = GameObject::Create("TargetCam", &root->transform());
    target->transform().SetLocalPosition({175, 44, -76});
    target->transform().SetLocalRotation(Quaternion::Euler(65, 0, 0));
    round->TargetCam = &target->transform();
    GameObject* holders = GameObject::Create("CardHolder", &root->transform());
    holders->transform().SetLocalPosition({167, 0.5f, -62});
    round->CardHolder = &holders->transform();

    GameObject* templates = GameObject::Create("Templates", &root->transform());
    templates->SetActive(false);
    round->prefCard = BuildCard(templates->transform());
    round->SortHolderPref = BuildHolder(templates->transform());
    GameObject* hint = GameObject::Create("TutorialHand", &templates->transform());
    hint->AddComponent<MeshRenderer>()->mesh = "TutorialHand";
    hint->SetActive(false);
    round->prefTut = hint->AddComponent<Tutorial>();

    for (int c = 0; c < kCardClassCount; ++c)
        round->colorBoders.emplace_back(
            Texture2D::Create(4, 4, "CardBorder/" + ToString(static_cast<ECardClass>(c))));
    round->VfxWin = Effect(root->transform(), "VfxWin", 1.5f);
    round->musicMiniGame = AudioClip::Create("music_minigame_sort", 60);
    round->sfxStartGame = AudioClip::Create("minigame_start", 1);
    round->sfxSelectStack = AudioClip::Create("sort_stack_select", 0.3f);
    round->sfxDownStack = AudioClip::Create("sort_stack_down", 0.3f);
    round->sfxTranferCard = AudioClip::Create("sort_card_move", 0.3f);
    round->sfxBreakCard = AudioClip::Create("sort_card_break", 0.4f);
    return root;
}

}  // namespace

void RegisterSortCardTemplate() {
    Resources::RegisterPrefab(SortCardController::kResourcePath, BuildRound);
}
