/*
 * Assembles the shelf's object tree in code and hands its parts to the controller that fills it.
 * BuildCollectionShelf creates the root, attaches the controller, then adds five sections of card
 * slots and one of models, appending each slot or model to the controller's lists in layout order.
 * Slots start hidden and models start as placeholders, so the tree shows no card until the
 * controller loads its data. Parts below the root are placed locally and follow it when it moves.
 */
#include <cstdio>
#include <string>

#include "cards/CardFill.h"
#include "cards/FillCardCtrl.h"
#include "cards/ModelPreview.h"
#include "data/ECardRarity.h"
#include "platform/core/GameObject.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Tappable.h"
#include "shell/CheckShowCard.h"

using namespace platform;

namespace {

// World pose of the shelf: facing the main camera's initial pose from 120 units away.
constexpr Vector3 kShelfPosition{120, 0, -35};
constexpr Vector3 kShelfRotation{45, 0, 0};
// Slots and models spread over this width, centred on zero. Fifteen slots stand about 4.67 apart,
// just clear of a border 4.4 wide.
constexpr float kShelfWidth = 70;
// Indexed by rarity 0 to 4; Ultimate has no entry because its section holds models.
constexpr int kSlotCounts[] = {15, 14, 12, 9, 7};
// Indexed by rarity, with the sixth entry for Ultimate. Card rows are 16 apart and their colliders
// 14 tall, which leaves a gap of 2 between neighbouring tap areas.
constexpr float kSectionY[] = {42, 26, 10, -6, -22, -42};
constexpr int kModels = 12;

std::string Numbered(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

GameObject* Child(Transform& parent, const std::string& name, Vector3 position) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(position);
    return go;
}

MeshRenderer* Mesh(Transform& parent, const std::string& name, const std::string& mesh,
                   Vector3 position, Vector3 size) {
    GameObject* go = Child(parent, name, position);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->localBounds = {Vector3::zero(), size};
    return renderer;
}

GameObject* Section(Transform& shelf, const std::string& name, int rarity) {
    GameObject* go = Child(shelf, name, {0, kSectionY[rarity], 0});
    go->SetTag(FillCardCtrl::kShelfTag);
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = {kShelfWidth + 4, 14, 2};
    go->AddComponent<CheckShowCard>()->rarity = rarity;
    go->AddComponent<Tappable>();
    return go;
}

Transform* Slot(Transform& section, int rarity, int index, int count) {
    float step = kShelfWidth / static_cast<float>(count);
    // Centres the slot in its equal share of the width: with 7 slots the step is 10, so index 0
    // lands at -30 and index 6 at 30.
    float x = -kShelfWidth / 2 + step * (static_cast<float>(index) + 0.5f);
    GameObject* go = Child(section, Numbered("Slot", index + 1), {x, 0, 0});
    // The controller counts the leading active slots as filled, so a new slot has to start
    // inactive.
    go->SetActive(false);
    auto* fill = go->AddComponent<CardFill>();
    fill->rarity = rarity;
    Transform& t = go->transform();
    fill->cardMeshRenderer = Mesh(t, "Face", "card_face", {0, 0, -0.05f}, {4, 6, 0.1f});
    fill->cardBorderMeshRenderer = Mesh(t, "Border", "card_border", {0, 0, 0}, {4.4f, 6.4f, 0.1f});
    GameObject* icon = Child(t, "RarityIcon", {0, 2.6f, -0.1f});
    fill->iconRarity = icon->AddComponent<SpriteRenderer>();
    GameObject* stars = Child(t, "Stars", {0, -2.6f, -0.1f});
    for (int s = 0; s < 5; ++s) {
        GameObject* star = Child(stars->transform(), "Star" + std::to_string(s + 1),
                                 {-1.6f + 0.8f * static_cast<float>(s), 0, 0});
        star->AddComponent<SpriteRenderer>();
        fill->starsIcon.emplace_back(star);
    }
    return &t;
}

ModelPreview* Model(Transform& section, int index) {
    // Models 0 and 6 get the same x, about -29.2, because the two collections' sets of six share
    // one row of places.
    float x = -kShelfWidth / 2 + (kShelfWidth / 6) * (static_cast<float>(index % 6) + 0.5f);
    GameObject* go = Child(section, Numbered("Model", index + 1), {x, 0, 0});
    auto* preview = go->AddComponent<ModelPreview>();
    Transform& t = go->transform();
    preview->model = &Mesh(t, "Model", "ultimate_model", {0, 0, 0}, {8, 10, 8})->transform();
    preview->model->gameObject().SetActive(false);
    preview->modelVfx =
        &Mesh(t, "Placeholder", "model_placeholder", {0, 0, 0}, {8, 10, 8})->transform();
    GameObject* vfx = Child(t, "ShowUp", {0, 0, -1});
    auto* particles = vfx->AddComponent<ParticleSystem>();
    // Without play on awake, looping or a steady rate, the effect waits until it is played and
    // then emits its one burst.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1;
    particles->startLifetime = 1;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 30}};
    preview->VFXShowUp = particles;
    return preview;
}

}  // namespace

FillCardCtrl* BuildCollectionShelf(Transform* parent, Button* nextBtn, Button* prevBtn) {
    GameObject* shelf = GameObject::Create("Shelf", parent);
    // Keeps the controller's hooks from running while its references and lists are still empty;
    // the root is activated again once everything is wired.
    shelf->SetActive(false);
    // Set in world space, so the parent's own pose does not shift the shelf.
    shelf->transform().SetPosition(kShelfPosition);
    shelf->transform().SetEulerAngles(kShelfRotation);
    auto* ctrl = shelf->AddComponent<FillCardCtrl>();
    ctrl->nextBtn = nextBtn;
    ctrl->prevBtn = prevBtn;
    Transform& t = shelf->transform();

    GameObject* title = Child(t, "CollectionTitle", {0, 58, 0});
    ctrl->collectionImg = title->AddComponent<SpriteRenderer>();

    static const char* kSectionNames[] = {"CommonShelf", "RareShelf", "UniqueShelf", "EpicShelf",
                                          "LegendShelf"};
    for (int r = 0; r < 5; ++r) {
        GameObject* section = Section(t, kSectionNames[r], r);
        FillCardCtrl::SlotGroup& group = ctrl->GetGroup(r);
        for (int i = 0; i < kSlotCounts[r]; ++i)
            group.emplace_back(Slot(section->transform(), r, i, kSlotCounts[r]));
    }
    GameObject* ultimate = Section(t, "UltimateShelf", static_cast<int>(ECardRarity::Ultimate));
    for (int i = 0; i < kModels; ++i)
        ctrl->listUltimate.emplace_back(Model(ultimate->transform(), i));

    shelf->SetActive(true);
    return ctrl;
}
