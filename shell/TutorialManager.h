#pragma once

#include "framework/kit/SingletonMono.h"

// The two saved tutorial flags, read and written at every access (1 for true, 0 for false).
class TutorialManager : public Brask::SingletonMono<TutorialManager> {
public:
    static constexpr const char* kTutorialProgress = "TutorialProgress";
    static constexpr const char* kBackHomeShowPVP = "isBackHomeShowPVP";

    // True (the default) until the mini-game hub is first shown.
    static bool isTutorialProgeress();
    static void SetIsTutorialProgeress(bool value);
    // Set by the mini-game reward screen on the first return home after five mini-games.
    static bool isBackHomeShowPVP();
    static void SetIsBackHomeShowPVP(bool value);
};
