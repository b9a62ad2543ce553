/*
 * Builds the overlay's buttons and panels and wires them into the dialog component, leaving the
 * whole tree hidden. Buttons are tied to the bottom or top edge of the screen, while the
 * filled-box panel and the hand keep the anchors their helpers give them. Parts that depend on the
 * player's progress or on the state of the pack start hidden, and the dialog's own methods reveal
 * them.
 */
#include "cards/IngameCardBoxDialog.h"
#include "platform/world/PictureLibrary.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

// Positions from the bottom centre of the screen, below the dealt cards.
template <class T>
T* FromBottom(T* part) {
    // The offset is saved and written back around the anchor change, so the same numbers now count
    // from the bottom edge: {245, 436} means 436 above it.
    if (RectTransform* rt = AsRect(part->gameObject())) {
        Vector2 at = rt->anchoredPosition();
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetAnchoredPosition(at);
    }
    return part;
}

template <class T>
T* FromTop(T* part) {
    if (RectTransform* rt = AsRect(part->gameObject())) {
        Vector2 at = rt->anchoredPosition();
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetAnchoredPosition(at);
    }
    return part;
}

}  // namespace

IngameCardBoxDialog* BuildIngameCardBoxDialog(Transform& dialogRoot) {
    // No picture of its own: taps between the buttons reach the cards behind.
    RectTransform* root = Stretched(dialogRoot, "IngameCardBoxDialog");
    root->gameObject().SetActive(false);  // hooks wait for the first show
    auto* screen = root->gameObject().AddComponent<IngameCardBoxDialog>();

    RectTransform* store = FromBottom(Node(*root, "StoreButtons", {-245, 436}, {420, 150}));
    screen->_btnBuyBack = MakeButton(*store, "CardStore", "Card store", {0, 0}, {420, 150},
                                     UiPrefabs::kButtonColour, 52);
    // The group is switched rather than the button, so hiding it takes the button inside along.
    screen->_buttons[0] = &store->gameObject();
    // Same place and size as in the dialog's normal layout. At 420 wide and 245 either side of the
    // centre, the two buttons leave a gap of 70.
    Button* minigames = FromBottom(MakeButton(*root, "MiniGame", "Mini-games", {245, 436},
                                              {420, 150}, UiPrefabs::kButtonColour, 52));
    screen->_btnSelectMiniGame = minigames;
    screen->_buttons[1] = &minigames->gameObject();

    RectTransform* bottom = FromBottom(Node(*root, "Bottom", {0, 110}, {1080, 200}));
    screen->_bottom = &bottom->gameObject();
    Button* home =
        MakeButton(*bottom, "Home", "Home", {0, 0}, {360, 140}, UiPrefabs::kButtonColour, 52);
    // Has its own switch besides the one of its parent: both must be on for the button to appear,
    // and Show turns this one on only after more than four rounds.
    home->gameObject().SetActive(false);
    screen->_btnBackHome = home;

    // Negative because the offset counts from the top edge after FromTop: 330 below it.
    Button* fillAll = FromTop(MakeButton(*root, "FillAll", "File all cards", {0, -330}, {520, 150},
                                         UiPrefabs::kButtonColour, 52));
    fillAll->gameObject().SetActive(false);
    screen->_btnFillAllCard = fillAll;

    Image* box = Panel(*root, "FillCardBox", {0, 0}, {800, 260}, {0, 0, 0, 0.6f}, false);
    Label(box->transform(), "Caption", "Your cards are on the shelf", 56, {0, 0}, {780, 200});
    box->gameObject().SetActive(false);
    screen->_fillCardBox = &box->gameObject();

    Image* hand = Panel(*root, "HandTutorial", {0, -200}, {140, 140}, {1, 1, 1, 1}, false);
    hand->SetSprite(PictureLibrary::LoadSprite("Cards/HintHand"));
    hand->gameObject().SetActive(false);
    screen->_handTut = &hand->gameObject();
    return screen;
}
