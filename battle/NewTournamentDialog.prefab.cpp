/*
 * Builds the tournament announcement as a dark cover with a title and two buttons; the cover is
 * switched off before the dialog component is added, so the popup starts hidden, and the buttons
 * are bound last.
 */
#include "battle/NewTournamentDialog.h"
#include "ui/UiPrefabs.h"

NewTournamentDialog* BuildNewTournamentDialog(platform::Transform& dialogRoot) {
    platform::Image* cover =
        UiPrefabs::Backdrop(dialogRoot, "NewTournamentDialog", {0, 0, 0, 0.75f});
    cover->gameObject().SetActive(false);
    auto* popup = cover->gameObject().AddComponent<NewTournamentDialog>();
    platform::Transform& t = cover->transform();
    UiPrefabs::Label(t, "Title", "A new tournament begins!", 64, {0, 300}, {900, 120});
    popup->_btnJoin = UiPrefabs::MakeButton(t, "Join", "Join", {0, -100}, {420, 140});
    popup->_btnClose = UiPrefabs::MakeButton(t, "Close", "Close", {0, -300}, {300, 110});
    popup->Wire();
    return popup;
}
