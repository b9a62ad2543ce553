#pragma once

#include <functional>
#include <string_view>
#include <vector>

// The calls that the shell and the card screens make into the layers above them: the home
// screen, the 3D home model, the mini-game hub and the ads. The game scene installs every
// member (InstallGameHooks); one set per engine. The ads' members are installed before the
// splash scene too (InstallServiceHooks), whose app-open offer comes before the game scene;
// until then there is no banner and no offer.
struct HomeHooks {
    // The first screen, the gold counter and the canvas match (HUDManager::Init).
    std::function<void()> startHud;
    // Shows the home screen, hiding every other dialog when asked.
    std::function<void(bool hideAll)> showHome;
    // The home screen's preview model and native-ad holder shown or hidden.
    std::function<void(bool shown)> showPreviewModel;
    std::function<void(bool shown)> showNativeAds;
    // The preview of the home screen's quest button brought up to date.
    std::function<void()> updateQuestButton;
    // The 3D home table with the shelf shown or hidden.
    std::function<void(bool shown)> showHomeModel;
    // Shows the mini-game hub; starts the hub's first game.
    std::function<void()> showMiniGames;
    std::function<void()> gotoFirstMiniGame;
    // The ads' bottom banner hidden or shown, and the app-open offer.
    std::function<void()> hideBanner;
    std::function<void()> showBannerBottom;
    std::function<void()> offerAppOpenAd;

    static HomeHooks& Current();
    std::vector<std::string_view> Unset() const;
};
