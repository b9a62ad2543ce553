/*
 * Builds the splash canvas and hands the bar and the loading text to the SplashManager that
 * animates them.
 */
#include "shell/SplashManager.h"
#include "platform/ui/Canvas.h"
#include "ui/UiPrefabs.h"

using namespace platform;

SplashManager* BuildSplashScreen() {
    using namespace UiPrefabs;
    auto* canvas = CreateUIObject<Canvas>("Canvas");
    Image* screen = Backdrop(canvas->transform(), "Splash", {0.08f, 0.08f, 0.12f, 1});
    auto* splash = screen->gameObject().AddComponent<SplashManager>();
    Label(screen->transform(), "Title", "tallyfold", 110, {0, 300}, {1000, 180});
    Panel(screen->transform(), "ProgressBack", {0, -500}, {800, 40}, {0.2f, 0.2f, 0.25f, 1})
        ->SetRaycastTarget(false);
    // Same place and size as ProgressBack, which therefore shows where the bar is not yet filled.
    Image* bar =
        Panel(screen->transform(), "Progress", {0, -500}, {800, 40}, {0.3f, 0.8f, 0.4f, 1});
    bar->SetRaycastTarget(false);
    // The filled type makes the fill amount, which SplashManager animates, visible as width.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    splash->progressSlider = bar;
    splash->txtLoading =
        Label(screen->transform(), "Loading", "Loading", 64, {0, -600}, {800, 100});
    return splash;
}
