/*
 * Builds the store screen's object tree and wires it into CardStoreDialog and its ShopItemPackUI
 * grid. The screen has a vertical scroll view with one band per rarity, and each band holds a
 * horizontal scroll view of its own for the tiles. The tile containers, count labels and tile
 * templates are handed to the grid; no tiles are created here.
 */
#include "cards/CardStoreDialog.h"
#include "cards/CardTemplates.h"
#include "cards/PackCardUI.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

constexpr float kViewportHeight = 1100;

// A top-anchored band of the scroll content.
RectTransform* Band(Transform& parent, const std::string& name, float top, float height) {
    RectTransform* rt = CreateUIObject(name, &parent);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // With the anchors spanning the parent's top edge, a width delta of 0 means the full parent
    // width. The offset below is negated because top counts downwards.
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, -top});
    return rt;
}

// One rarity row: its title and count, the horizontally scrolled tiles and the blocker.
void BuildRow(ShopItemPackUI& grid, RectTransform& content, int row) {
    const auto rarity = static_cast<ECardRarity>(row);
    const std::string name = ToString(rarity);
    RectTransform* band =
        Band(content, name + " row", ShopItemPackUI::kRowHeight * row, ShopItemPackUI::kRowHeight);
    Label(*band, "Title", name, 56, {-300, 230}, {400, 70});
    grid.numCard[static_cast<size_t>(row)] =
        Label(*band, "Count", "0/10", 48, {350, 230}, {250, 70});

    Image* viewport = Panel(*band, "Packs", {0, -40}, {1080, 460}, {0, 0, 0, 0.2f}, true);
    viewport->gameObject().AddComponent<Mask>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    RectTransform* tiles = CreateUIObject("Tiles", &viewport->transform());
    tiles->SetAnchors({0, 1}, {0, 1});
    tiles->SetPivot({0, 1});
    tiles->SetSizeDelta({0, 460});
    tiles->SetAnchoredPosition({0, 0});
    auto* layout = tiles->gameObject().AddComponent<HorizontalLayoutGroup>();
    // 230 is the tile width set in CardTemplates, so this gap makes neighbouring tiles start
    // kTileStep apart. If the tile width changes, this number has to follow.
    layout->spacing = ShopItemPackUI::kTileStep - 230;
    layout->padding = {20, 600, 20, 20};
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Widens the container to fit its tiles, which gives the horizontal scroll its range; the size
    // set above has no width.
    auto* fitter = tiles->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = tiles;
    grid._contentItemPack[static_cast<size_t>(row)] = tiles;

    auto* gate = band->gameObject().AddComponent<PackCardUI>();
    gate->_rarityPack = rarity;
    // Row 0 gets no blocker, so its gate is left without a _blockImageTutorial. The blocker is
    // made after the viewport with the same position and size, so it covers the whole tile area.
    if (row > 0) {
        Button* blocker = MakeButton(*band, name + " row locked", "", {0, -40}, {1080, 460},
                                     {0.05f, 0.05f, 0.08f, 0.85f}, 52);
        Label(blocker->transform(), "Caption", "Locked", 56, {0, 0}, {600, 100});
        gate->_blockImageTutorial = &blocker->gameObject();
    }
}

}  // namespace

CardStoreDialog* BuildCardStoreDialog(Transform& dialogRoot) {
    Image* panel = Backdrop(dialogRoot, "CardStoreDialog", {0.1f, 0.1f, 0.16f, 1}, true);
    panel->gameObject().SetActive(false);  // hooks wait for the first show
    auto* store = panel->gameObject().AddComponent<CardStoreDialog>();
    Transform& root = panel->transform();
    store->_txtTitle = Label(root, "Title", "COLLECTION 01", 80, {0, 800}, {900, 140});
    store->_btnClose =
        MakeButton(root, "Close", "X", {440, 800}, {140, 140}, UiPrefabs::kButtonColour, 52);

    Image* viewport = Panel(root, "Packs", {0, -80}, {1080, kViewportHeight}, {0, 0, 0, 0}, true);
    viewport->gameObject().AddComponent<Mask>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    auto* grid = viewport->gameObject().AddComponent<ShopItemPackUI>();
    grid->_scrollRect = scroll;
    grid->_itemPackUIPrefab = CardTemplates::Tile(false);
    grid->_itemPackSpecialUIPrefab = CardTemplates::Tile(true);
    store->_shopItemPackUI = grid;

    RectTransform* content = CreateUIObject("Rows", &viewport->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // Sized from the row count, so the bands made by BuildRow exactly fill it: the last one starts
    // at kRowHeight * (kRows - 1).
    content->SetSizeDelta({0, ShopItemPackUI::kRowHeight * ShopItemPackUI::kRows});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    for (int row = 0; row < ShopItemPackUI::kRows; ++row) BuildRow(*grid, *content, row);
    // These share a parent with the rows because CardStoreDialog::Show moves them to other sibling
    // positions there.
    for (int i = 0; i < 2; ++i)
        store->_listNativeAds.emplace_back(
            Node(*content, "Native ad " + std::to_string(i + 1), {0, 0}, {0, 0}));

    // Made last, after the rest of the screen, and hidden until CardStoreDialog::ActiveObjBlock
    // switches it on.
    Image* block = Backdrop(root, "Purchase in progress", {0, 0, 0, 0.01f}, true);
    block->gameObject().SetActive(false);
    store->_objBlock = &block->gameObject();
    return store;
}
