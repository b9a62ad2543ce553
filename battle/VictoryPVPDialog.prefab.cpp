/*
 * Lays out the victory dialog: the logo, the shared result panels, then the gem texts, the x2
 * button and the gem stream added to them.
 */
#include "battle/VictoryPVPDialog.h"
#include "battle/BattleUiParts.h"
#include "ui/UiPrefabs.h"

using namespace platform;

VictoryPVPDialog* BuildVictoryPVPDialog(Transform& dialogRoot) {
    auto* dialog = UiPrefabs::Screen<VictoryPVPDialog>(dialogRoot, "");
    dialog->obj_Logo =
        &UiPrefabs::Label(dialog->transform(), "Victory", "Victory!", 120, {0, 650}, {1000, 200})
             ->gameObject();
    BattleResultPanels panels = BuildBattleResultPanels(*dialog, -250, 230);
    UiPrefabs::Label(*panels.reward, "GemCaption", "Gems", 44, {250, 70}, {300, 60});
    dialog->_txtGem = UiPrefabs::Label(*panels.reward, "Gem", "", 60, {250, -10}, {300, 80});
    dialog->_btnX2Reward =
        UiPrefabs::MakeButton(*panels.buttons, "X2Reward", "x2", {-230, 0}, {400, 150});
    // The button is created after the panel was built, so it has to be moved ahead of any children
    // already there.
    dialog->_btnX2Reward->transform().SetAsFirstSibling();
    dialog->_txtX2Gold =
        UiPrefabs::Label(dialog->_btnX2Reward->transform(), "X2Gold", "", 40, {0, -50}, {380, 50});
    dialog->VFXGem = BattleUiParts::RewardStream(dialog->transform(), "GemStream", 8);
    // Comes after the fields are set: Wire skips a null x2 button, which would then never react to
    // a click.
    dialog->Wire();
    return dialog;
}
