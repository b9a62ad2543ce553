#include "SDKTemplate/ShopDialog.h"
#include "ui/UiPrefabs.h"

ShopDialog* BuildShopDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<ShopDialog>(dialogRoot, "Shop");
}
