#include "SDKTemplate/ShopDialog.h"
#include "shell/prefabs/UiPrefabs.h"

ShopDialog* BuildShopDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<ShopDialog>(dialogRoot, "Shop");
}
