/*
 * Builds the sort round's object tree in code and registers that builder under the controller's
 * resource path. The root gets its controller first, then a holder anchor and a node of templates
 * are hung under it, and the controller's fields are pointed at the results. Cards in play are
 * cloned from the card template, so the layer, size and effect set here carry over to them.
 */
#include "minigames/sort/SortCardController.h"
#include "minigames/MiniGamePrefabs.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Resources.h"
#include "platform/math/Bounds.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

using namespace platform;
using namespace MiniGamePrefabs;

namespace {

// A card lying flat, face up (+y), on the layer taps reach.
CardSort* BuildCard(Transform& parent) {
    const Vector3 size{5, 0.2f, 7};
    GameObject* go = GameObject::Create("CardSort", &parent);
    go->SetLayer(LayerMask::NameToLayer("Card"));
    auto* card = go->AddComponent<CardSort>();
    StillBody(*card, size);
    Faces(*card, "SortCard", size);
    card->VFXDone = Effect(go->transform(), "Done", 0.5f);
    // The template stays inactive; SortHolder::SpawnCard calls Show on each clone once its data is
    // set.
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
    // The box spans y from -0.4 to 0 (-0.2 plus or minus 0.2), so its top face is level with the
    // holder's origin, where slot 0's card sits.
    collider->center = {0, -0.2f, 0};
    collider->size = {5.6f, 0.4f, 7.6f};
    auto* plate = GameObject::Create("Plate", &go->transform())->AddComponent<MeshRenderer>();
    plate->gameObject().transform().SetLocalPosition({0, -0.2f, 0});
    plate->mesh = "SortHolderPlate";
    // Centred on zero because the plate's own transform already carries the -0.2 offset.
    plate->localBounds = Bounds{Vector3::zero(), {5.6f, 0.4f, 7.6f}};
    plate->SetSharedMaterial(Material::Create("SortHolderPlate"));
    return holder;
}

GameObject* BuildRound() {
    GameObject* root = GameObject::Create("SortCardController");
    auto* round = root->AddComponent<SortCardController>();
    // These assignments override the header's defaults, so a new grid must be set here to take
    // effect.
    round->holderSpacing = {8, 14};
    round->holderCollums = 3;

    // The camera looks down the rows from in front of the first one.
    CameraTarget(*round, *root, {175, 44, -76}, 65);
    GameObject* holders = GameObject::Create("CardHolder", &root->transform());
    // Column 1 of the grid lies 8 to the right of this point, at x = 167 + 8 = 175, the x given to
    // CameraTarget; move the two together to keep three columns centred.
    holders->transform().SetLocalPosition({167, 0.5f, -62});
    round->CardHolder = &holders->transform();

    Transform& templates = Templates(*root);
    round->prefCard = BuildCard(templates);
    round->SortHolderPref = BuildHolder(templates);
    Hint(*round, templates);

    ClassBorders(*round);
    round->VfxWin = Effect(root->transform(), "VfxWin", 1.5f);
    RoundSounds(*round, "music_minigame_sort");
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
