/*
 * Builds the mini-game hub: a masked carousel with one tile per game, its arrow and play buttons,
 * and a bottom panel with the PVP tile. BuildTile makes both kinds of tile and leaves the lock,
 * particles and hint hand to Decorate. The finished parts are then stored in the fields of the
 * tiles, the carousel controller and the hub.
 */
#include <string>

#include "minigames/MiniGameDialog.h"
#include "minigames/ScrollViewController.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TweenTracks.h"
#include "platform/world/ParticleSystem.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

constexpr float kTileWidth = 800;
constexpr const char* kTitles[] = {"Card Run", "Memory", "Sort", "Puzzle"};

// The lock with its shake animation, unlock particles and hint hand of a tile.
void Decorate(SelectMiniGameButton& tile, Transform& visual, Vector2 size) {
    Image* lock = UiPrefabs::Panel(visual, "Lock", {0, 0}, size, {0, 0, 0, 0.6f});
    // The lock covers the whole tile, so it must let taps through to the button beneath.
    lock->SetRaycastTarget(false);
    UiPrefabs::Label(lock->transform(), "Caption", "Locked", 56, {0, 0}, {size.x, 100});
    tile._lockGame = &lock->gameObject();
    auto* shake = lock->gameObject().AddComponent<TweenPlayer>();
    shake->duration = 0.5f;
    shake->AddTrack<RotationTrack>(&lock->transform(), Vector3{0, 0, -10}, Vector3{0, 0, 10});
    // Disabled so that the shake does not run until something enables it.
    shake->SetEnabled(false);
    tile._animLock = shake;
    auto* sparkle = GameObject::Create("UnlockEffect", &visual)->AddComponent<ParticleSystem>();
    // Neither automatic nor looping: one burst each time it is asked to play.
    sparkle->playOnAwake = false;
    sparkle->loop = false;
    tile._vfxUnlockLock = sparkle;
    // Placed a third of the size right of and below the centre: about {233, -287} on a 700 by 860
    // tile.
    Image* hand = UiPrefabs::Picture(visual, "Hand", {size.x / 3, -size.y / 3}, {120, 120},
                                     "hint_hand", false);
    hand->gameObject().SetActive(false);
    tile.Tutorial = hand->gameObject().AddComponent<Tutorial>();
}

template <class Tile>
Tile* BuildTile(Transform& parent, const std::string& name, const std::string& title,
                Vector2 position, Vector2 size) {
    // Tile has to be a SelectMiniGameButton or derive from it, since Decorate takes it by that
    // type.
    RectTransform* root = CreateUIObject(name, &parent);
    root->SetAnchoredPosition(position);
    root->SetSizeDelta(size);
    auto* tile = root->gameObject().template AddComponent<Tile>();
    // The first child is the part the carousel scales.
    Button* button =
        UiPrefabs::MakeButton(root->transform(), name, "", {0, 0}, size, {0.3f, 0.3f, 0.5f, 1});
    Transform& visual = button->transform();
    tile->_btnSelectGame = button;
    // The game's icon when the hub shows it; until then, a picture named after the tile.
    tile->iconMinigame = UiPrefabs::Picture(visual, "Icon", {0, 60}, {size.x / 2, size.x / 2},
                                            "MiniGameIcon/" + name);
    // Title and level count sit 60 inside the top and bottom edges: y 370 and -370 on a tile 860
    // high.
    UiPrefabs::Label(visual, "Title", title, 60, {0, size.y / 2 - 60}, {size.x, 90});
    tile->_txtSTT1 =
        UiPrefabs::Label(visual, "Levels", "0", 56, {0, -size.y / 2 + 60}, {size.x, 90});
    Decorate(*tile, visual, size);
    return tile;
}

}  // namespace

MiniGameDialog* BuildMiniGameDialog(Transform& dialogRoot) {
    auto* hub = UiPrefabs::Screen<MiniGameDialog>(dialogRoot, "Mini-games");
    Transform& root = hub->transform();

    // Exactly one tile step wide, so the mask shows a single slot at rest.
    Image* viewport =
        UiPrefabs::Panel(root, "Carousel", {0, 200}, {kTileWidth, 900}, {0, 0, 0, 0.2f});
    viewport->gameObject().AddComponent<Mask>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* content = CreateUIObject("Tiles", &viewport->transform());
    // Anchored and pivoted at the left middle, so position 0 lines the strip's left end up with
    // the viewport's and the first tile is in view.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({kTileWidth * kMiniGameCount, 900});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    // The index serves as enum value, title index and position, so kTitles needs at least
    // kMiniGameCount entries in the order of EMiniGame.
    for (int i = 0; i < kMiniGameCount; ++i) {
        const auto game = static_cast<EMiniGame>(i);
        auto* tile = BuildTile<SelectMiniGameButton>(
            content->transform(), std::string(ToString(game)), kTitles[i],
            {kTileWidth * (static_cast<float>(i) - 1.5f), 0}, {700, 860});
        tile->_game = game;
        // The carousel opens on the first tile, so that one starts at full size and the rest at
        // 0.8.
        tile->transform().GetChild(0)->SetLocalScale(
            {i == 0 ? 1.0f : 0.8f, i == 0 ? 1.0f : 0.8f, 1});
        hub->_selectMiniGameButtons.emplace_back(tile);
    }

    // Sits on the viewport beside the ScrollRect and shares its content, so both work on the same
    // strip.
    auto* carousel = viewport->gameObject().AddComponent<ScrollViewController>();
    carousel->scrollRect = scroll;
    carousel->content = content;
    carousel->previousButton =
        UiPrefabs::MakeButton(root, "Previous", "<", {-470, 200}, {120, 200});
    carousel->nextButton = UiPrefabs::MakeButton(root, "Next", ">", {470, 200}, {120, 200});
    carousel->playBtn =
        UiPrefabs::MakeButton(root, "Play", "Play", {0, -330}, {400, 150}, {0.2f, 0.7f, 0.3f, 1});

    Image* bottom =
        UiPrefabs::Panel(root, "BottomBg", {0, -640}, {1080, 300}, {0.1f, 0.1f, 0.15f, 1});
    hub->_bottomBg = &bottom->transform();
    // Same builder on a smaller tile: at 260 high, the title and level count land at y 70 and -70.
    hub->_selectPvpButtons =
        BuildTile<SelectPvp>(bottom->transform(), "Pvp", "PVP", {0, 0}, {600, 260});
    hub->_btnBack = UiPrefabs::MakeButton(root, "Back", "Back", {-400, 820}, {220, 120});
    return hub;
}
