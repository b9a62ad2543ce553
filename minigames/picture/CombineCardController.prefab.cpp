/*
 * Builds the object tree of the picture puzzle round in code and registers the builder under the
 * controller's resource path. BuildRound creates the controller first, since the board keeps a
 * pointer back to it, then adds the table, the deal point, the board with its four slots and the
 * inactive piece template. The sizes and layer names set here are what the controller's pointer
 * rays and the board's slot layout work with, so they have to change together.
 */
#include <string>

#include "minigames/MiniGamePrefabs.h"
#include "minigames/picture/CombineCardController.h"
#include "minigames/picture/CustomGravityToPoint.h"
#include "minigames/picture/SlotCombine.h"
#include "minigames/picture/TutorialCombineCard.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Resources.h"
#include "platform/math/Bounds.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/SpriteMask.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;
using MiniGamePrefabs::CameraTarget;
using MiniGamePrefabs::ClassBorders;
using MiniGamePrefabs::Effect;
using MiniGamePrefabs::Hint;
using MiniGamePrefabs::RoundSounds;
using MiniGamePrefabs::Templates;

namespace {

// A quarter piece lies flat, face up (+y): 2.5 wide (x) and 3.5 deep (z), a quarter of a card.
const Vector3 kPieceSize{2.5f, 0.2f, 3.5f};
// The board: slot centres 3 apart on x and 4 on z; joined quarters touch.
const Vector3 kBoderSize{6, 0.4f, 8};
// The board puts centres a quarter of this size off its middle: 5 / 4 = 1.25 each way on x gives
// 2.5 between centres, exactly a piece's width, and 7 / 4 = 1.75 on z gives 3.5, its depth.
const Vector3 kCombineSize{5, 0.4f, 7};
// Slot centres lie a quarter of the 0.4 height above this, at 0.15, so a piece 0.2 thick has its
// underside at 0.05, level with the board.
const Vector3 kBoardPosition{175, 0.05f, -51};
// With the controller's default radius 5 the deal spans z -71 to -61, clear of the board's drop
// area, whose near edge is at -55.5.
const Vector3 kDealCentre{175, 7, -66};

// The layer names must match those in the controller's ray masks: "Ground" for dragging,
// "CardHolder" for dropping.
GameObject* On(const char* layer, GameObject* go) {
    go->SetLayer(LayerMask::NameToLayer(layer));
    return go;
}

// The faces and border of a piece or of the whole-card display.
void Faces(CardCombine& card, Vector3 size) {
    MiniGamePrefabs::Faces(card, "CombineCard", size);
}

// A piece falls under a gravity of its own, twice the world's, heavy enough that the deal's
// and the push-off's impulses move it by a few units a second.
CardCombine* BuildPiece(Transform& parent) {
    GameObject* go = GameObject::Create("CardCombine", &parent);
    auto* card = go->AddComponent<CardCombine>();
    auto* body = go->AddComponent<Rigidbody>();
    // An impulse divided by the mass is the change of speed: the deal's 500 gives 10 units a
    // second downward, the push-off's default 750 gives 15 forward.
    body->SetMass(50);
    // World gravity is off because the CustomGravityToPoint below supplies the pull; with both,
    // the two would add up.
    body->SetUseGravity(false);
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = kPieceSize;
    auto* gravity = go->AddComponent<CustomGravityToPoint>();
    gravity->rb = body;
    gravity->multiplier = 2;
    card->rigidbody = body;
    card->collider = collider;
    Faces(*card, kPieceSize);
    // The template stays inactive so that it neither falls nor shows under the round.
    go->SetActive(false);
    return card;
}

SlotCombine* BuildSlot(Transform& parent, int index) {
    GameObject* go = GameObject::Create("Slot" + std::to_string(index), &parent);
    auto* slot = go->AddComponent<SlotCombine>();
    GameObject* picture = GameObject::Create("Picture", &go->transform());
    slot->sprCard = picture->AddComponent<SpriteRenderer>();
    // The picture is drawn only where a sprite mask covers it, hence the mask created beside it.
    slot->sprCard->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    picture->SetActive(false);
    slot->sprMask = GameObject::Create("Mask", &go->transform())->AddComponent<SpriteMask>();
    slot->VFXCombine = Effect(go->transform(), "VFXCombine");
    GameObject* border = GameObject::Create("Border", &go->transform());
    slot->meshBoder = border->AddComponent<MeshRenderer>();
    slot->meshBoder->mesh = "CombineSlotBorder";
    // One slot's cell: half of kBoderSize on x and z, 6 / 2 by 8 / 2. The outline built for the
    // board uses the same size.
    slot->meshBoder->localBounds = Bounds{Vector3::zero(), {3, 0.05f, 4}};
    slot->meshBoder->SetSharedMaterial(Material::Create("CombineSlotBorder"));
    return slot;
}

CombineHolder* BuildBoard(Transform& parent, CombineCardController& round) {
    GameObject* go = On("CardHolder", GameObject::Create("CombineHolder", &parent));
    go->transform().SetPosition(kBoardPosition);
    auto* board = go->AddComponent<CombineHolder>();
    auto* area = go->AddComponent<BoxCollider>();
    // Half a unit of margin on each side, 7 by 9 around the 6 by 8 slot area, so a drop just off
    // the edge still counts.
    area->size = {kBoderSize.x + 1, 0.1f, kBoderSize.z + 1};
    // A trigger does not push bodies, so the area serves as a pointer target without holding
    // pieces up.
    area->SetIsTrigger(true);
    board->cardController = &round;
    board->boderSize = kBoderSize;
    board->combineSize = kCombineSize;

    GameObject* outline = GameObject::Create("OutLine", &go->transform());
    auto* mesh = outline->AddComponent<MeshRenderer>();
    mesh->mesh = "CombineSlotOutline";
    mesh->localBounds = Bounds{Vector3::zero(), {3, 0.05f, 4}};
    // Hidden until SetOutLinePos activates it during a drag over the board.
    outline->SetActive(false);
    board->outLine = &outline->transform();

    // The slots' local z axis points down, so a slot at local z 0 lies level with the board.
    GameObject* slots = GameObject::Create("Slots", &go->transform());
    slots->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    for (int i = 0; i < CombineHolder::kSlotCount; ++i)
        board->slotCombines[static_cast<size_t>(i)] = BuildSlot(slots->transform(), i);

    GameObject* whole = GameObject::Create("CardComplete", &go->transform());
    whole->transform().SetLocalPosition({0, 1, 0});
    auto* complete = whole->AddComponent<CardCombine>();
    auto* body = whole->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Nothing should move the display by physics. InitCard clears this flag, so the board sets it
    // again after each binding.
    body->SetIsKinematic(true);
    complete->rigidbody = body;
    // Built at the size of one quarter: the completion animation holds it at scale 2, which makes
    // it 5 by 7, the size of four joined pieces.
    Faces(*complete, kPieceSize);
    whole->SetActive(false);
    board->CardComplete = complete;
    board->VFXComplete = Effect(go->transform(), "VFXComplete");
    return board;
}

GameObject* BuildRound() {
    GameObject* root = GameObject::Create("CombineCardController");
    auto* round = root->AddComponent<CombineCardController>();

    CameraTarget(*round, *root, {175, 35, -78}, 60);

    GameObject* table = On("Ground", GameObject::Create("Table", &root->transform()));
    // The box is 1 high and centred at -0.5, so the table's top lies at height 0, just under the
    // board.
    table->transform().SetPosition({175, -0.5f, -58});
    table->AddComponent<BoxCollider>()->size = {80, 1, 80};

    GameObject* holder = GameObject::Create("CardHolder", &root->transform());
    round->CardHolder = &holder->transform();
    GameObject* spawn = GameObject::Create("PointSpawnCard", &holder->transform());
    // A local position, which DealCard reads as the centre of the deal in the holder's space.
    spawn->transform().SetLocalPosition(kDealCentre);
    round->pointSpawnCard = &spawn->transform();
    round->combineHolder = BuildBoard(root->transform(), *round);

    Transform& templates = Templates(*root);
    round->prefCard = BuildPiece(templates);
    Hint<TutorialCombineCard>(*round, templates);

    ClassBorders(*round);
    RoundSounds(*round, "music_minigame_combine");
    round->sfxPickCard = AudioClip::Create("minigame_jigsaw_pick", 0.2f);
    round->sfxReleaseCardOnHolder = AudioClip::Create("minigame_jigsaw_place", 0.2f);
    round->sfxReleaseCardGround = AudioClip::Create("minigame_jigsaw_drop", 0.2f);
    round->sfxCardForceBack = AudioClip::Create("minigame_jigsaw_force_back", 0.3f);
    round->sfxCardCombine = AudioClip::Create("minigame_jigsaw_combine", 0.4f);
    round->sfxCardComplete = AudioClip::Create("minigame_jigsaw_complete", 0.9f);
    round->sfxCardDrop = AudioClip::Create("minigame_jigsaw_deal", 0.6f);
    return root;
}

}  // namespace

void RegisterCombineCardTemplate() {
    // Hands over the builder itself, not a built tree.
    Resources::RegisterPrefab(CombineCardController::kResourcePath, BuildRound);
}
