/*
 * Lays out the lobby in code, with the top three rows above the player's own row and the two
 * buttons at the bottom.
 */
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/BattleUiParts.h"
#include "ui/UiPrefabs.h"

using namespace platform;

LeaderBoardPVPDialog* BuildLeaderBoardPVPDialog(Transform& dialogRoot) {
    auto* lobby = UiPrefabs::Screen<LeaderBoardPVPDialog>(dialogRoot, "PVP");
    Transform& t = lobby->transform();
    UiPrefabs::Label(t, "TopCaption", "Top players", 56, {0, 560}, {900, 80});
    // The rows sit at y 420, 250 and 80. Show fills them by index, so the first entry of the top
    // list lands highest.
    for (int i = 0; i < 3; ++i)
        lobby->_topRank.emplace_back(BattleUiParts::RankRow(
            t, "Top " + std::to_string(i + 1), {0, 420 - 170 * static_cast<float>(i)}));
    UiPrefabs::Label(t, "YouCaption", "You", 56, {0, -60}, {900, 80});
    lobby->_bgRankItemUIPlayer = BattleUiParts::RankRow(t, "PlayerRow", {0, -200});
    lobby->_sttPlayer = UiPrefabs::Label(lobby->_bgRankItemUIPlayer->transform(), "Rank", "", 44,
                                         {-250, 0}, {120, 70});
    lobby->_btnMatch = UiPrefabs::MakeButton(t, "Match", "Match", {0, -500}, {500, 160});
    lobby->_btnBack = UiPrefabs::MakeButton(t, "Back", "Back", {0, -720}, {400, 130});
    // Has to follow the button assignments, since Wire skips a button that is still null.
    lobby->Wire();
    return lobby;
}
