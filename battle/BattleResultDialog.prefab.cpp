/*
 * Builds the three panels that the result screens share and stores their widgets in the dialog's
 * fields, which the dialog's reveal and data steps then use. Positions inside a panel are relative
 * to that panel, and the returned pointers let the caller add its own parts to the reward and
 * button panels.
 */
#include "battle/BattleResultDialog.h"
#include "battle/BattleUiParts.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace BattleUiParts;

BattleResultPanels BuildBattleResultPanels(BattleResultDialog& dialog, float goldX, float claimX) {
    Transform& t = dialog.transform();
    dialog.tw_Name = Reveal(t, "Fighters", {0, 250}, {1000, 560}, 0.4f);
    Transform& names = dialog.tw_Name->transform();
    Fighter me = MakeFighter(names, "Player", {-250, 0});
    Fighter them = MakeFighter(names, "Opponent", {250, 0});
    dialog.avatarPlayer = me.avatar;
    dialog.txtPlayerName = me.name;
    dialog.txtPlayerPower = me.power;
    dialog.avatarEnemy = them.avatar;
    dialog.txtEnemyName = them.name;
    dialog.txtEnemyPower = them.power;

    dialog.tw_Reward = Reveal(t, "Reward", {0, -200}, {1000, 260}, 0.4f);
    Transform& reward = dialog.tw_Reward->transform();
    UiPrefabs::Label(reward, "GoldCaption", "Gold", 44, {goldX, 70}, {300, 60});
    // Starts empty, because Show writes the amount once the reward has been computed.
    dialog._txtGold = UiPrefabs::Label(reward, "Gold", "", 60, {goldX, -10}, {300, 80});

    dialog.tw_Button = Reveal(t, "Buttons", {0, -550}, {1000, 300}, 0.3f);
    Transform& buttons = dialog.tw_Button->transform();
    dialog._btnClaimReward =
        UiPrefabs::MakeButton(buttons, "ClaimReward", "Claim", {claimX, 0}, {400, 150});

    // A child of the dialog rather than of a panel, so deactivating the button row does not switch
    // it off.
    dialog.VFXGold = RewardStream(t, "GoldStream", 10);
    return {&reward, &buttons};
}
