/*
 * Builds the popup's window and labels and hands the dialog its references; the close button gets
 * its listener later, in Awake.
 */
#include "shell/InfoUserDialog.h"
#include "ui/UiPrefabs.h"

using namespace platform;

InfoUserDialog* BuildInfoUserDialog(Transform& dialogRoot) {
    using namespace UiPrefabs;
    auto* dialog = Screen<InfoUserDialog>(dialogRoot, "", {0, 0, 0, 0.6f});
    // At 700 high the window reaches 350 from its centre; the title (260 + 55) and button (250 +
    // 65) both end at 315.
    Image* window =
        Panel(dialog->transform(), "Window", {0, 0}, {860, 700}, {0.15f, 0.17f, 0.27f, 1});
    Transform& w = window->transform();
    Label(w, "Title", "Player", 72, {0, 260}, {800, 110});
    dialog->_idText = Label(w, "Id", "ID", 52, {0, 120}, {800, 80});
    dialog->_nameText = Label(w, "PlayerName", "Name", 52, {0, 20}, {800, 80});
    dialog->_powerText = Label(w, "PlayerPower", "Power", 52, {0, -80}, {800, 80});
    dialog->_closeButton = MakeButton(w, "Close", "Close", {0, -250}, {320, 130});
    return dialog;
}
