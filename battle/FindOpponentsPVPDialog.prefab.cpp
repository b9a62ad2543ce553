#include "battle/FindOpponentsPVPDialog.h"
#include "ui/UiPrefabs.h"

FindOpponentsPVPDialog* BuildFindOpponentsPVPDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<FindOpponentsPVPDialog>(dialogRoot, "Find an opponent");
}
