#include "shell/LeaderBoardDialog.h"
#include "shell/prefabs/UiPrefabs.h"

LeaderBoardDialog* BuildLeaderBoardDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<LeaderBoardDialog>(dialogRoot, "");
}
