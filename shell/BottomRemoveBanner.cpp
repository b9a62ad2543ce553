/*
 * Adjusts the panel's rectangle each time it is enabled, but only once ads have been bought off.
 */
#include "shell/BottomRemoveBanner.h"

#include "platform/ui/RectTransform.h"
#include "shell/ShellServices.h"

void BottomRemoveBanner::OnEnable() {
    CheckRemoveAds();
}

void BottomRemoveBanner::CheckRemoveAds() {
    if (!ShellServices::BoughtNoAds()) return;
    platform::RectTransform* rect = platform::AsRect(gameObject());
    if (!rect) return;
    platform::Vector2 offset = rect->offsetMin();
    // Lowering also sets the x offset to 0: (20, 150) becomes (0, 0).
    if (offset.y > 0)
        rect->SetOffsetMin({0, offset.y - 150});
    else
        rect->SetSizeDelta({0, 0});
}
