/*
 * Builds the banner strip and the component that resizes it, and links the two.
 */
#include "SDKTemplate/ShowHideBannerController.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

ShowHideBannerController* AddBannerKeeper(Transform& screen) {
    RectTransform* area = CreateUIObject("BannerArea", &screen);
    // Anchored between the bottom corners with a bottom pivot, the strip spans the screen and
    // grows upwards.
    area->SetAnchors({0, 0}, {1, 0});
    area->SetPivot({0.5f, 0});
    area->SetAnchoredPosition({0, 0});
    area->SetSizeDelta({0, 0});
    auto* keeper = screen.gameObject().AddComponent<ShowHideBannerController>();
    keeper->bannerArea = area;
    return keeper;
}
