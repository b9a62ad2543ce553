/*
 * Builds the card manager's object tree in code: two backdrop meshes, a world-space overlay canvas
 * and references to the two pack templates. The backdrops and the overlay start inactive, and
 * CardPack::OnEnable switches on the blurred one and the overlay when a pack appears. The pack
 * templates are referenced here, not instantiated.
 */
#include "cards/CardManager.h"
#include "cards/CardTemplates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/MeshRenderer.h"

using namespace platform;

namespace {

GameObject* Backdrop(Transform& parent, const std::string& name, const std::string& mesh,
                     Vector3 position) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetPosition(position);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->localBounds = Bounds{Vector3::zero(), {200, 120, 0.1f}};
    renderer->SetSharedMaterial(Material::Create(mesh));
    go->SetActive(false);
    return go;
}

}  // namespace

CardManager* BuildCardManager(Transform* parent) {
    GameObject* go = GameObject::Create("CardManager", parent);
    auto* manager = go->AddComponent<CardManager>();
    Transform& t = go->transform();
    manager->blurBg = Backdrop(t, "Blurred backdrop", "BlurBackdrop", {120, 60, -60});
    manager->blackBgMesh = Backdrop(t, "Dark backdrop", "DarkBackdrop", {120, 60, -95});
    RectTransform* overlay = CreateUIObject("Opening view overlay", &t);
    overlay->gameObject().AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    overlay->gameObject().SetActive(false);
    // The field holds the whole overlay object, not its Canvas component, so switching it takes
    // the children along.
    manager->canvas = &overlay->gameObject();
    manager->cardPackPrefab = CardTemplates::Pack(false);
    manager->cardPackSpecialPrefab = CardTemplates::Pack(true);
    return manager;
}
