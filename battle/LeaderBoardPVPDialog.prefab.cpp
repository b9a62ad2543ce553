#include "battle/LeaderBoardPVPDialog.h"
#include "ui/UiPrefabs.h"

LeaderBoardPVPDialog* BuildLeaderBoardPVPDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<LeaderBoardPVPDialog>(dialogRoot, "PVP");
}
