#include "battle/LeaderBoardPVPDialog.h"
#include "shell/prefabs/UiPrefabs.h"

LeaderBoardPVPDialog* BuildLeaderBoardPVPDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<LeaderBoardPVPDialog>(dialogRoot, "PVP");
}
