/*
 * Builds the card, pack and store tile templates in code and registers their builders under
 * resource paths. Card, Pack and Tile each make sure of the registration and then load by path, so
 * callers need no set-up step. The pack template refers to the card template, which CardPack later
 * instantiates for the cards it draws. Names and list orders set here matter elsewhere: CardPack
 * plays animator states by name and picks wrapper textures by rarity number.
 */
#include "cards/CardTemplates.h"

#include <memory>
#include <string>

#include "cards/CardPack.h"
#include "framework/common/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/world/Animator.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Tappable.h"
#include "ui/UiPrefabs.h"
#include "ui/WorldPrefabs.h"
#include "ui/motion/AnimIdle.h"

using namespace platform;
using WorldPrefabs::Mesh;
using WorldPrefabs::Words;

namespace {

struct Registered {
    bool done = false;
};

// With no steady rate and no loop, one burst at time 0 is the whole effect, and it waits for an
// explicit start.
ParticleSystem* Effect(Transform& parent, const std::string& name, int burst) {
    GameObject* go = GameObject::Create(name, &parent);
    ParticleSystem* effect = go->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.5f;
    effect->startLifetime = 0.5f;
    effect->rateOverTime = 0;
    effect->bursts = {ParticleBurst(0, burst)};
    return effect;
}

AudioClip* Clip(const char* name, float seconds) {
    return AudioClip::Create(name, seconds);
}

GameObject* BuildPromoCard() {
    const Vector3 cardSize{7, 10, 0.2f};
    GameObject* root = GameObject::Create("PromoCard");
    PromoCard* card = root->AddComponent<PromoCard>();
    auto* events = root->AddComponent<EventManager>();
    for (int i = 0; i < 10; ++i) events->events.push_back({i, nullptr});
    auto* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = cardSize;
    root->AddComponent<Tappable>();
    auto* animator = root->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "PromoCard";
    controller->states.emplace_back("Idle", AnimationClip("CardIdle", 2, true));
    animator->SetController(controller);
    card->animator = animator;

    GameObject* tilt = GameObject::Create("Tilt", &root->transform());
    card->cardTilt = tilt->AddComponent<CardTilt>();
    // The collider sits on the root, above the Tilt node, so turning Tilt leaves the tap area
    // where it is.
    card->cardTilt->collider = collider;
    GameObject* graphic = GameObject::Create("Graphic", &tilt->transform());
    Transform& g = graphic->transform();
    card->cardGraphic = &g;

    // Positions in this list: 0 is the normal border, 1 the ultimate border and 2 the back. Code
    // that indexes it depends on this order.
    card->cardBorderMeshRenderer = {
        Mesh<MeshRenderer>(g, "Border", "CardBorder", "Cards/Border", cardSize),
        Mesh<MeshRenderer>(g, "Ultimate border", "CardBorderUltimate", "Cards/BorderUltimate",
                           cardSize, false),
        Mesh<MeshRenderer>(g, "Back", "CardBack", "Cards/Back", cardSize),
    };
    MeshRenderer* face = Mesh<MeshRenderer>(g, "Face", "CardFace", "", cardSize, false);
    card->cardMeshRenderer = face;
    // The texts, class icon and stars hang under the face and go inactive with its object; the
    // cover, badges and hint hand hang under Graphic and do not depend on it.
    Transform& f = face->transform();
    card->nameText = Words(f, "Name", {0, 4, -0.1f}, 0.5f);
    card->attackText = Words(f, "Attack", {-2.5f, -4, -0.1f}, 0.5f);
    card->healthText = Words(f, "Health", {2.5f, -4, -0.1f}, 0.5f);
    card->desText = Words(f, "Description", {0, -2.5f, -0.1f}, 0.3f);
    GameObject* classIcon = GameObject::Create("Class", &f);
    classIcon->transform().SetLocalPosition({-2.8f, 4, -0.1f});
    card->iconClass = classIcon->AddComponent<SpriteRenderer>();
    for (int i = 0; i < 5; ++i) {
        GameObject* star = GameObject::Create("Star " + std::to_string(i + 1), &f);
        // Five stars, one unit apart and centred: x runs -2, -1, 0, 1, 2.
        star->transform().SetLocalPosition({-2 + static_cast<float>(i), 3, -0.1f});
        star->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Cards/Star");
        card->starsIcon.emplace_back(star);
    }
    card->maskCard =
        &Mesh<MeshRenderer>(g, "Cover", "CardCover", "Cards/Cover", cardSize)->gameObject();
    // Both badges share one place, 5.5 above the centre, and would overlap if shown together. Both
    // start hidden; CardPack activates this one when a card is a duplicate.
    TextMesh* duplicate = Words(g, "Duplicate badge", {0, 5.5f, -0.2f}, 0.5f);
    duplicate->text = "Duplicate";
    duplicate->gameObject().SetActive(false);
    card->dulicateNotify = &duplicate->transform();
    TextMesh* fresh = Words(g, "New badge", {0, 5.5f, -0.2f}, 0.5f);
    fresh->text = "New!";
    fresh->gameObject().SetActive(false);
    card->cardNewNotify = &fresh->transform();
    GameObject* hand = GameObject::Create("Hint hand", &g);
    hand->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Cards/HintHand");
    hand->SetActive(false);
    card->handTutorialOpenCard = hand;

    ParticleSystem* fill = Effect(root->transform(), "Landing effect", 20);
    // The effect removes its own object when it stops, so it can play once per card.
    fill->stopAction = ParticleSystemStopAction::Destroy;
    card->VFXFill = fill;

    card->card_common_flip = Clip("card_common_flip", 0.6f);
    card->card_rare_flip = Clip("card_rare_flip", 0.6f);
    card->card_unique_flip = Clip("card_unique_flip", 0.6f);
    card->card_epic_flip = Clip("card_epic_flip", 0.8f);
    card->card_epic_appear = Clip("card_epic_appear", 1.2f);
    card->card_legendary_flip = Clip("card_legendary_flip", 1.5f);
    card->card_legendary_appear = Clip("card_legendary_appear", 2);
    card->card_ultimate_flip = Clip("card_ultimate_flip", 1.5f);
    card->card_ultimate_appear = Clip("card_ultimate_appear", 2);
    return root;
}

// CardPack sits one level below the root and destroys its parent after dealing, so whatever hangs
// under the root goes with it.
GameObject* BuildPack(bool special) {
    GameObject* root = GameObject::Create(special ? "CardPackSpecial" : "CardPack");
    GameObject* packObject = GameObject::Create("Pack", &root->transform());
    Transform& p = packObject->transform();
    CardPack* pack = packObject->AddComponent<CardPack>();
    pack->isSpecial = special;

    auto* animator = packObject->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "CardPack";
    // Both states scale their playback by this parameter. CardPack sets it to 0 to hold the pack
    // still and to 0.9 to let it run, so the default of 1 lasts only until OnEnable.
    controller->parameters.emplace_back("speed", AnimatorControllerParameterType::Float, 1.0f);
    controller->states.emplace_back("idleLoop", AnimationClip("PackIdle", 2, true), 1.0f, "speed");
    controller->states.emplace_back("open", AnimationClip("PackOpen", 1.2f), 1.0f, "speed");
    controller->defaultState = "idleLoop";
    animator->SetController(controller);
    pack->animator = animator;
    // These must match the state names above, since CardPack passes them to Play and CrossFade.
    pack->open = "open";
    pack->idleLoop = "idleLoop";

    packObject->AddComponent<AnimIdle>()->SetEnabled(false);
    auto* collider = packObject->AddComponent<BoxCollider>();
    collider->size = {10, 14, 2};
    auto* tappable = packObject->AddComponent<Tappable>();
    tappable->description =
        special ? "a card pack; drag up to tear it open" : "a card pack; drag down to tear it open";
    // Positive y means down here, the opposite of the pointer y in CardPack, which falls in a
    // downward drag.
    tappable->drag = {0, special ? -0.3f : 0.3f};

    pack->cardRenderer =
        Mesh<SkinnedMeshRenderer>(p, "Wrapper", special ? "PackSpecial" : "Pack", "", {10, 14, 2});
    // One texture per rarity in enum order, because CardPack::Init uses the rarity's number as the
    // index.
    for (int r = 0; r < kCardRarityCount; ++r)
        pack->cardTextures.emplace_back(PictureLibrary::LoadTexture(
            std::string(special ? "Cards/PackSpecialWrapper/" : "Cards/PackWrapper/") +
            ToString(static_cast<ECardRarity>(r))));
    GameObject* hint = GameObject::Create("Drag hint", &p);
    hint->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Cards/HintHand");
    pack->tut = &hint->transform();
    GameObject* tear = GameObject::Create("Tear line", &p);
    for (int i = 0; i < 6; ++i) {
        GameObject* piece =
            GameObject::Create("Piece " + std::to_string(i + 1), &tear->transform());
        // Scale 0 is the starting point for CardPack::ShowLineDelay, which activates each piece
        // and grows it to 0.85.
        piece->transform().SetLocalScale(Vector3::zero());
        piece->SetActive(false);
        pack->linesCut.emplace_back(&piece->transform());
    }
    for (int i = 0; i < 4; ++i) {
        MeshRenderer* back = Mesh<MeshRenderer>(p, "Card back " + std::to_string(i + 1), "CardBack",
                                                "", {7, 10, 0.2f});
        back->transform().SetLocalPosition({0, 0.5f * static_cast<float>(i), 0.1f});
        pack->listCardElement.emplace_back(back);
    }
    pack->cardPrefab = CardTemplates::Card();
    return root;
}

GameObject* BuildTile(bool special) {
    using namespace UiPrefabs;
    // The store rows subtract this width of 230 from their tile step, so the two have to stay
    // equal.
    const Vector2 size{230, 420};
    RectTransform* root = CreateUIObject("Tile");
    root->SetSizeDelta(size);
    auto* tile = root->gameObject().AddComponent<ItemPackShopUI>();
    tile->isSpecial = special;

    // For sale and Bought are two faces under this one parent; the icon and star count sit outside
    // it and stay visible when the faces swap.
    Image* faces = Backdrop(
        *root, "Faces", special ? Color(0.45f, 0.3f, 0.1f, 1) : Color(0.2f, 0.22f, 0.3f, 1), false);
    RectTransform* forSale = Stretched(faces->transform(), "For sale");
    tile->numOrder = Label(*forSale, "Number", "", 40, {0, 170}, {200, 60});
    // A special tile has no price, coin, ad caption or hint hand, so those fields stay unset and
    // code using a tile must allow for that.
    if (special) {
        Label(*forSale, "Free", "FREE", 48, {0, -160}, {200, 70});
    } else {
        RectTransform* ad = Node(*forSale, "Ad", {0, -160}, {210, 80});
        Label(*ad, "Caption", "Watch an ad", 36, {0, 0}, {210, 80});
        RectTransform* priced = Node(*forSale, "Price", {0, -160}, {210, 80});
        tile->iconCoin = Panel(*priced, "Coin", {-60, 0}, {60, 60}, {1, 0.8f, 0.1f, 1}, false);
        tile->priceText = Label(*priced, "Price", "", 48, {30, 0}, {130, 80});
        // Index 0 is the ad offer and 1 the price; both lie at the same place and overlap if both
        // are active.
        tile->buyStatus = {&ad->gameObject(), &priced->gameObject()};
        Image* hand = Panel(*forSale, "Hint hand", {60, -60}, {100, 100}, {1, 1, 1, 1}, false);
        hand->SetSprite(PictureLibrary::LoadSprite("Cards/HintHand"));
        hand->gameObject().SetActive(false);
        tile->animBuyPack = &hand->gameObject();
    }
    // The button covers the whole tile with alpha 0. On the special tile it starts out not
    // interactable, as that pack is free only after the row's other nine are bought.
    Button* buy = MakeButton(*forSale, "Buy", "", {0, 0}, size, {1, 1, 1, 0}, 52);
    buy->SetInteractable(!special);
    tile->buyButton = buy;
    RectTransform* bought = Stretched(faces->transform(), "Bought");
    Label(*bought, "Caption", "Bought", 44, {0, -160}, {210, 80});
    bought->gameObject().SetActive(false);

    tile->icon = Panel(*root, "Icon", {0, 20}, {190, 260}, {1, 1, 1, 1}, false);
    tile->numStarText = Label(*root, "Stars", "", 32, {0, 120}, {200, 50});
    tile->VfxGlass = Effect(*root, "Shine", 12);
    tile->VfxFillCoin = Effect(*root, "Coin sparkle", 4);
    if (special) {
        ParticleSystem* glow = Effect(*root, "Special glow", 30);
        // Unlike the other effects, this one repeats its burst every 0.5 s and plays on awake, so
        // activating its object is enough to start it.
        glow->loop = true;
        glow->playOnAwake = true;
        glow->gameObject().SetActive(false);
        tile->VfxSpecial = glow;
    }
    return &root->gameObject();
}

}  // namespace

void CardTemplates::Register() {
    // The flag lives with the current engine, so a new engine registers its templates again.
    Registered& r = Engine::Current().Extension<Registered>();
    if (r.done) return;
    // Marked before the registrations, so a call that comes back in through a builder, as
    // BuildPack does with Card(), returns at once.
    r.done = true;
    Resources::RegisterPrefab(kPromoCard, BuildPromoCard);
    Resources::RegisterPrefab(kCardPack, [] { return BuildPack(false); });
    Resources::RegisterPrefab(kCardPackSpecial, [] { return BuildPack(true); });
    Resources::RegisterPrefab(kPackTile, [] { return BuildTile(false); });
    Resources::RegisterPrefab(kSpecialPackTile, [] { return BuildTile(true); });
}

PromoCard* CardTemplates::Card() {
    Register();
    return Resources::Load<PromoCard>(kPromoCard);
}

GameObject* CardTemplates::Pack(bool special) {
    Register();
    return Resources::Load<GameObject>(special ? kCardPackSpecial : kCardPack);
}

ItemPackShopUI* CardTemplates::Tile(bool special) {
    Register();
    return Resources::Load<ItemPackShopUI>(special ? kSpecialPackTile : kPackTile);
}
