/*
 * Forwards each request to its home hook through RunHook, so the callers need not know the home
 * screen's classes.
 */
#include "shell/HomeScreenParts.h"

#include "framework/kit/Hooks.h"
#include "shell/HomeHooks.h"

void SetHomePreviewModelShown(bool shown) {
    Brask::RunHook(HomeHooks::Current().showPreviewModel, shown);
}

void SetHomeNativeAdsShown(bool shown) {
    Brask::RunHook(HomeHooks::Current().showNativeAds, shown);
}

void UpdateHomeQuestButton() {
    Brask::RunHook(HomeHooks::Current().updateQuestButton);
}
