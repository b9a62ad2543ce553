/*
 * Builds the defeat screen in code, with a revealing banner above the shared result panels.
 */
#include "battle/DefeatPVPDialog.h"
#include "battle/BattleUiParts.h"
#include "ui/UiPrefabs.h"

using namespace platform;

DefeatPVPDialog* BuildDefeatPVPDialog(Transform& dialogRoot) {
    auto* dialog = UiPrefabs::Screen<DefeatPVPDialog>(dialogRoot, "");
    dialog->tw_Logo =
        BattleUiParts::Reveal(dialog->transform(), "DefeatBanner", {0, 650}, {1000, 200}, 0.4f);
    // The label is a child of the banner, so it follows the banner's reveal.
    UiPrefabs::Label(dialog->tw_Logo->transform(), "Defeat", "Defeat", 120, {0, 0}, {1000, 200});
    BuildBattleResultPanels(*dialog, 0, 0);
    dialog->Wire();
    return dialog;
}
