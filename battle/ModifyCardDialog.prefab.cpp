/*
 * Builds the deck editor's screen under the dialog root and returns it with its buttons bound. The
 * card tile and the highlight are built through the engine as templates, not placed on the screen,
 * and both boards start without tiles; their grids lay out whatever is added later. The deck's
 * board stands above the inventory's, with the two buttons below both.
 */
#include "battle/ModifyCardDialog.h"
#include "cards/CardTilePrefabs.h"
#include "platform/core/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/ParticleSystem.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

constexpr Vector2 kTile{320, 820};

// A grid of tiles drawn at `scale`.
RectTransform* Board(Transform& parent, const std::string& name, Vector2 position, int columns,
                     float scale) {
    // Sizes here are before scaling: six columns of 320 plus 20 spacing give a width of 2040,
    // which at 0.45 covers about 918 of the parent, and a row takes 840 * 0.45 = 378.
    RectTransform* board = CreateUIObject(name, &parent);
    board->SetAnchoredPosition(position);
    board->SetSizeDelta({static_cast<float>(columns) * (kTile.x + 20), 1800});
    board->SetLocalScale({scale, scale, 1});
    auto* grid = board->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = kTile;
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return board;
}

GameObject* BuildHighlight() {
    RectTransform* rect = CreateUIObject("Highlight");
    rect->SetSizeDelta(kTile);
    auto* glow = rect->gameObject().AddComponent<ParticleSystem>();
    glow->loop = true;
    glow->rateOverTime = 12;
    glow->startLifetime = 0.8f;
    return &rect->gameObject();
}

}  // namespace

ModifyCardDialog* BuildModifyCardDialog(Transform& dialogRoot) {
    Engine& engine = Engine::Current();
    auto* editor = UiPrefabs::Screen<ModifyCardDialog>(dialogRoot, "Deck");
    Transform& t = editor->transform();
    editor->tileTemplate =
        engine.BuildTemplate(BuildCardTileTemplate)->GetComponent<ItemCardInforUI>();
    editor->highlightTemplate = engine.BuildTemplate(BuildHighlight);
    editor->_scoreText = UiPrefabs::Label(t, "Score", "", 48, {0, 660}, {800, 70});
    editor->_boardCardsEquipped = Board(t, "Deck", {0, 430}, 6, 0.45f);
    UiPrefabs::Label(t, "InventoryCaption", "Your cards", 44, {0, 180}, {800, 60});
    editor->_boardCardsInventory = Board(t, "Inventory", {0, -330}, 6, 0.45f);
    editor->_autoFillButton =
        UiPrefabs::MakeButton(t, "AutoFill", "Auto fill", {-250, -820}, {420, 130});
    editor->_closeButton = UiPrefabs::MakeButton(t, "Close", "Done", {250, -820}, {420, 130});
    // Comes after both buttons are stored, since it binds their clicks.
    editor->Wire();
    return editor;
}
