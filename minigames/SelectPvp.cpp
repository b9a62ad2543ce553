/*
 * Drives the battle tile: the inherited lock logic runs against a round threshold, the label takes
 * the battles won, and a tap decides from a fresh count of started rounds, not from the lock last
 * drawn.
 */
#include "minigames/SelectPvp.h"

#include <string>

#include "battle/FindOpponentsPVPDialog.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "services/GameGlobalManager.h"

void SelectPvp::UpdateUnlock() {
    // The 4 here is a zero-based tile index, not a round count.
    ApplyUnlock(MiniGameUnlockThreshold(4), PreviewKey(), false);
    if (_txtSTT1) _txtSTT1->SetText(std::to_string(DataManager::Instance()->CountWinPVP()));
}

void SelectPvp::OnClickMiniGame() {
    OnClickPvp();
}

void SelectPvp::OnClickPvp() {
    const int started = DataManager::Instance()->CountPlayMiniGame();
    if (started < 4) {
        Brask::DialogManager::ShowNotification(
            "You need to play the mini game 4 times to unlock PVP mode! ", 1, -300, 0);
        return;
    }
    GameGlobalManager::LogEventProxy(
        "minigame_select", {"game_mode", "pvp", "total_num_play", std::to_string(started)});
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
}
