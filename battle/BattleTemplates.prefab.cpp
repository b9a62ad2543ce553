/*
 * Builds the battle card and the match as object trees in code and registers both builders under
 * their resource paths. Card and Battle register first and then load, so callers need no setup
 * call. Each builder creates the objects, attaches the components and stores references to them in
 * the CardBattle or GameBattle fields, which is how the battle code reaches its parts. Parts that
 * show only at certain moments are created inactive.
 */
#include <string>

#include "battle/BattleTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/Tappable.h"
#include "ui/WorldPrefabs.h"

using namespace platform;
using WorldPrefabs::Mesh;
using WorldPrefabs::Words;

namespace {

// Stored as an engine extension, so a new engine starts with done false and registers its own
// templates.
struct Registered {
    bool done = false;
};

// Shared by the border, the face and the collider, so the tappable area matches the visible card;
// change it here and all three follow.
const Vector3 kCardSize{6, 0.4f, 8.5f};

SpriteRenderer* Icon(Transform& parent, const std::string& name, Vector3 at,
                     const std::string& picture = {}) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* icon = go->AddComponent<SpriteRenderer>();
    // Without a picture the renderer is left with no sprite, for icons such as class and attack
    // type that depend on the card.
    if (!picture.empty()) icon->sprite = PictureLibrary::LoadSprite(picture);
    return icon;
}

GameObject* BuildCard() {
    GameObject* root = GameObject::Create("CardBattle");
    auto* card = root->AddComponent<CardBattle>();
    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = kCardSize;
    root->AddComponent<Tappable>();
    Transform& r = root->transform();

    card->cardBorderMeshRenderer =
        Mesh<MeshRenderer>(r, "Border", "BattleCardBorder", "Battle/Border", kCardSize);
    card->cardMeshRenderer = Mesh<MeshRenderer>(r, "Face", "BattleCardFace", "", kCardSize);
    // Texts, icons and stars hang from the face, so they move and turn with it, while the
    // selection, dimming and shadow objects below hang from the root.
    Transform& f = card->cardMeshRenderer->transform();
    card->attackText = Words(f, "Attack", {-2, 0.3f, -3.5f}, 0.5f);
    GameObject* label = GameObject::Create("HealthLabel", &f);
    label->transform().SetLocalPosition({2, 0.3f, -3.5f});
    card->healthText = Words(label->transform(), "Health", Vector3::zero(), 0.5f);
    card->iconClass = Icon(f, "Class", {-2.3f, 0.3f, 3.5f});
    card->iconTypeAttack = Icon(f, "AttackType", {2.3f, 0.3f, 3.5f});
    // Five stars one unit apart, at x = -2, -1, 0, 1 and 2, which centres the row on the card.
    // They are stored left to right, so index 0 is "Star 1".
    for (int i = 0; i < 5; ++i)
        card->starsIcon.emplace_back(&Icon(f, "Star " + std::to_string(i + 1),
                                           {-2 + static_cast<float>(i), 0.3f, 2.5f}, "Cards/Star")
                                          ->gameObject());
    GameObject* select = GameObject::Create("Selected", &r);
    select->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Battle/Selected");
    // Starts hidden, as do the dimmed overlay and the shadow; the card keeps a reference to each
    // in order to switch it on.
    select->SetActive(false);
    card->vfxSelectCard = select;
    GameObject* deselect = GameObject::Create("NotPicked", &r);
    deselect->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Battle/Dimmed");
    deselect->SetActive(false);
    card->vfxDeselect = deselect;
    GameObject* shadow = GameObject::Create("Shadow", &r);
    shadow->transform().SetLocalPosition({0.3f, -0.2f, -0.3f});
    shadow->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Battle/Shadow");
    shadow->SetActive(false);
    card->shadow = shadow;
    return root;
}

// The slots sit at x = -10, 0 and 10 around the board's own x of 116, so at 106, 116 and 126
// within the battle. Their order in _pointCardSpawns is left to right for both sides.
BoadCardBattle* Board(Transform& parent, const std::string& name, float z) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition({116, 0, z});
    auto* board = go->AddComponent<BoadCardBattle>();
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Slot " + std::to_string(i + 1), &go->transform());
        slot->transform().SetLocalPosition({-10 + 10 * static_cast<float>(i), 0, 0});
        board->_pointCardSpawns.emplace_back(&slot->transform());
    }
    return board;
}

Transform* Point(Transform& parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return &go->transform();
}

GameObject* BuildBattle() {
    GameObject* root = GameObject::Create("GameBattle");
    auto* battle = root->AddComponent<GameBattle>();
    Transform& r = root->transform();
    battle->_pointCardUserSpawn = Point(r, "PlayerStack", {104, 0, -73});
    battle->_pointCardEnemySpawn = Point(r, "OpponentStack", {128, 0, -30});
    battle->_pointCardUserBoard = Board(r, "PlayerBoard", -60);
    battle->_pointCardEnemyBoard = Board(r, "OpponentBoard", -44);
    // Card() calls Register again, which returns at once because done was set before this builder
    // was registered.
    battle->cardTemplate = BattleTemplates::Card();
    battle->_textPlayerDeckCards = Words(r, "PlayerDeckCount", {111, 1, -73}, 1);
    battle->_textEnemyDeckCards = Words(r, "OpponentDeckCount", {121, 1, -30}, 1);

    GameObject* win = GameObject::Create("WinEffect", &r);
    win->transform().SetLocalPosition({116, 5, -52});
    auto* effect = win->AddComponent<ParticleSystem>();
    // The effect must wait for the battle to play it. With no continuous rate and no loop, it is a
    // single burst of 80 particles at time 0, each living 2 s.
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 2;
    effect->startLifetime = 2;
    effect->rateOverTime = 0;
    effect->bursts = {ParticleBurst(0, 80)};
    battle->vfxWin = effect;

    battle->battleMusic = AudioClip::Create("battle_music", 80);
    battle->battleMusicWin = AudioClip::Create("battle_win", 3);
    battle->battleMusicLose = AudioClip::Create("battle_lose", 3);

    GameObject* hint = GameObject::Create("TapHint", &r);
    auto* tutorial = hint->AddComponent<TutorialCardBattle>();
    Icon(hint->transform(), "Hand", {0, 1, -2}, "Cards/HintHand");
    tutorial->tmpMessage = Words(hint->transform(), "Message", {0, 2, 5}, 0.6f);
    // Deactivated only after its parts are in place, and reached later through TutSelectCard.
    hint->SetActive(false);
    battle->TutSelectCard = tutorial;
    return root;
}

}  // namespace

void BattleTemplates::Register() {
    Registered& r = Engine::Current().Extension<Registered>();
    if (r.done) return;
    // Set before the registrations, so a nested call made while a template is being built does not
    // register again.
    r.done = true;
    // The card comes first because the battle's builder loads it.
    Resources::RegisterPrefab(kCardBattle, BuildCard);
    Resources::RegisterPrefab(GameBattle::kResourcePath, BuildBattle);
}

CardBattle* BattleTemplates::Card() {
    Register();
    return Resources::Load<CardBattle>(kCardBattle);
}

GameBattle* BattleTemplates::Battle() {
    Register();
    return Resources::Load<GameBattle>(GameBattle::kResourcePath);
}
