#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The splash scene's controller: the progress bar fills in 2 s while "Loading" gains up to
// three dots; 0.5 s in, the game scene starts loading (not awaited) and an app-open ad is
// offered.
class SplashManager : public platform::Behaviour {
public:
    static constexpr int kGameScene = 1;

    platform::Ref<platform::Image> progressSlider;
    platform::Ref<platform::Text> txtLoading;
    int time = 0;  // dots shown, 0 to 3

    // The app-open offer of the current engine (the ads layer installs it); by default none.
    static void SetAppOpenOffer(std::function<void()> offer);

    // The bar at 0; "isRunStartGame" cleared.
    void OnEnable() override;
    void Start() override;

    // "Loading" followed by `dots` dots.
    static std::string LoadingText(int dots);

private:
    platform::Routine Run();
};

// The splash scene's screen as authored: a canvas with the title, the progress bar and the
// loading text, and the controller on the screen.
SplashManager* BuildSplashScreen();
