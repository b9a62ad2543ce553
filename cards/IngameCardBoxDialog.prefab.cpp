#include "cards/IngameCardBoxDialog.h"
#include "shell/prefabs/UiPrefabs.h"

using platform::Color;

IngameCardBoxDialog* BuildIngameCardBoxDialog(platform::Transform& dialogRoot) {
    using namespace UiPrefabs;
    // The 3D view shows through: the overlay takes no taps of its own.
    auto* dialog = Screen<IngameCardBoxDialog>(dialogRoot, "", Color(0, 0, 0, 0));
    platform::Transform& root = dialog->transform();
    root.gameObject().GetComponent<platform::Image>()->SetRaycastTarget(false);

    platform::Image* box =
        Panel(root, "FillCardBox", {0, 0}, {900, 500}, {0.1f, 0.1f, 0.15f, 0.8f});
    Label(box->transform(), "Title", "Pack opened", 64, {0, 0}, {860, 120});
    box->gameObject().SetActive(false);
    dialog->_fillCardBox = &box->gameObject();

    platform::Image* bottom = Panel(root, "Bottom", {0, -860}, {1080, 200}, {0, 0, 0, 0.5f});
    dialog->_bottom = &bottom->gameObject();

    platform::RectTransform* storeGroup = platform::CreateUIObject("StoreButtons", &root);
    storeGroup->SetSizeDelta({400, 160});
    storeGroup->SetAnchoredPosition({-245, 436});
    dialog->_btnBuyBack = MakeButton(*storeGroup, "CardStore", "Card Store", {0, 0}, {400, 160});
    dialog->_buttons[0] = &storeGroup->gameObject();

    dialog->_btnSelectMiniGame = MakeButton(root, "MiniGame", "Mini-games", {245, 436}, {400, 160});
    dialog->_buttons[1] = &dialog->_btnSelectMiniGame->gameObject();

    dialog->_btnFillAllCard = MakeButton(root, "FillAll", "Fill All", {0, -500}, {400, 160});
    dialog->_btnFillAllCard->gameObject().SetActive(false);
    dialog->_btnBackHome = MakeButton(bottom->transform(), "Home", "Home", {0, 0}, {300, 140});
    dialog->_btnBackHome->gameObject().SetActive(false);

    platform::Image* hand = Panel(root, "HandTutorial", {245, 300}, {120, 120}, {1, 1, 1, 1});
    hand->SetRaycastTarget(false);
    hand->gameObject().SetActive(false);
    dialog->_handTut = &hand->gameObject();
    return dialog;
}
