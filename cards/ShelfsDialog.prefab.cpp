/*
 * Builds the shelf screen in code: a transparent root, the dialog component and six buttons. Four
 * buttons go into the dialog's fields, while the two collection arrows are reachable only through
 * the lookup by object name at the end.
 */
#include "cards/ShelfsDialog.h"
#include "platform/core/GameObject.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

ShelfsDialog* BuildShelfsDialog(Transform& dialogRoot) {
    // The screen lets taps through to the shelf behind it; only its buttons take them.
    Image* root = Backdrop(dialogRoot, "ShelfsDialog", {0, 0, 0, 0}, false);
    GameObject& go = root->gameObject();
    // Switched off before the dialog is added, so the button fields can be set before Awake reads
    // them.
    go.SetActive(false);
    auto* dialog = go.AddComponent<ShelfsDialog>();
    Transform& t = root->transform();
    dialog->homeButton =
        MakeButton(t, "Home", "Home", {-400, 870}, {240, 120}, UiPrefabs::kButtonColour, 48);
    dialog->buyPackWithGoldButton =
        MakeButton(t, "BuyPack", "Buy packs", {300, 870}, {420, 120}, UiPrefabs::kButtonColour, 48);
    dialog->buyPackWithAdsButton =
        MakeButton(t, "FreePack", "Free pack", {300, 730}, {420, 120}, {0.2f, 0.65f, 0.3f, 1}, 48);
    dialog->buyOpenlistCardCollection =
        MakeButton(t, "Album", "Album", {0, -860}, {360, 140}, UiPrefabs::kButtonColour, 48);
    MakeButton(t, "PrevCollection", "<", {-400, -860}, {160, 140}, UiPrefabs::kButtonColour, 48);
    MakeButton(t, "NextCollection", ">", {400, -860}, {160, 140}, UiPrefabs::kButtonColour, 48);
    return dialog;
}

Button* ShelfCollectionButton(ShelfsDialog& screen, bool next) {
    // These names must match the ones given to the arrow buttons above, or the lookup returns
    // null.
    Transform* t = screen.transform().Find(next ? "NextCollection" : "PrevCollection");
    return t ? t->GetComponent<Button>() : nullptr;
}
