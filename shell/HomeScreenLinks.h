#pragma once

#include <functional>

// How the home screen reaches parts of the game whose classes are not in the scene yet: the
// card manager's backgrounds, the quest preview and screen, the settings panel and the gift
// button. One set per engine; an unset link does nothing.
struct HomeScreenLinks {
    std::function<void()> hideCardBackgrounds;  // the card manager's blur and dark backgrounds
    std::function<void()> updateQuestButton;
    std::function<void()> showQuestDialog;
    std::function<void()> showSettingPanel;
    std::function<void()> showGiftButton;
    std::function<void()> hideGiftButton;

    static HomeScreenLinks& Current();
    // Runs the link when it is set.
    static void Run(const std::function<void()> HomeScreenLinks::*link);
};
