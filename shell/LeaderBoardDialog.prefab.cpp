/*
 * Creates the screen with its dialog component and adds no children.
 */
#include "shell/LeaderBoardDialog.h"
#include "ui/UiPrefabs.h"

LeaderBoardDialog* BuildLeaderBoardDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<LeaderBoardDialog>(dialogRoot, "");
}
