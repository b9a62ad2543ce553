#include "shell/GemUI.h"
#include "shell/HudPrefabs.h"
#include "ui/UiPrefabs.h"

using namespace platform;

GemUI* BuildGemUI(Transform& dialogRoot) {
    using namespace UiPrefabs;
    // A display only: taps go through to the screen's buttons under it.
    Image* panel = Panel(dialogRoot, "GemUI", {330, 880}, {360, 110}, {0, 0, 0, 0.55f}, false);
    panel->gameObject().SetActive(false);  // hooks wait for the first show
    auto* gem = panel->gameObject().AddComponent<GemUI>();
    // The icon comes first: GetPosIcon is the counter's first child.
    Image* icon = Panel(panel->transform(), "GemIcon", {-130, 0}, {90, 90}, {0.3f, 0.8f, 1, 1});
    icon->SetRaycastTarget(false);
    gem->gemText = Label(panel->transform(), "GemText", "0", 60, {40, 0}, {240, 100});
    gem->fillText = panel->gameObject().AddComponent<Brask::FillText>();
    gem->_uiUpdate = HudPrefabs::FloatingAmount(panel->transform(), {0.5f, 0.9f, 1, 1});
    gem->gemEffect = HudPrefabs::Sparkles(icon->transform(), "GemEffect");
    return gem;
}
