/*
 * Finds the hook set that belongs to the current engine and reports which of its members still
 * have no function.
 */
#include "shell/HomeHooks.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"

HomeHooks& HomeHooks::Current() {
    return platform::Engine::Current().Extension<HomeHooks>();
}

// An empty std::function converts to false, so each pair says whether that hook can be called. A
// member added to HomeHooks needs a pair here too, or its absence goes unreported.
std::vector<std::string_view> HomeHooks::Unset() const {
    return Brask::UnsetHooks({{"startHud", bool(startHud)},
                              {"showHome", bool(showHome)},
                              {"showPreviewModel", bool(showPreviewModel)},
                              {"showNativeAds", bool(showNativeAds)},
                              {"updateQuestButton", bool(updateQuestButton)},
                              {"showHomeModel", bool(showHomeModel)},
                              {"showMiniGames", bool(showMiniGames)},
                              {"gotoFirstMiniGame", bool(gotoFirstMiniGame)},
                              {"hideBanner", bool(hideBanner)},
                              {"showBannerBottom", bool(showBannerBottom)},
                              {"offerAppOpenAd", bool(offerAppOpenAd)}});
}
