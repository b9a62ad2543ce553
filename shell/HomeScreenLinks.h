#pragma once

#include <functional>

// What the quest screen, the gift box and the settings panel do to the home screen: show or
// hide its 3D preview model and its native-ad holder, and refresh its quest preview. Per
// engine; the home screen installs them. Until it does, the model and the ad holder are left
// alone and the quest preview refresh updates every quest button in the loaded scenes.
struct HomeScreenLinks {
    std::function<void(bool shown)> setPreviewModelShown;
    std::function<void(bool shown)> setNativeAdsShown;
    std::function<void()> updateQuestButton;

    static HomeScreenLinks& Current();

    // HomeUI.modelAnimalPreview
    static void SetPreviewModelShown(bool shown);
    // HomeUI._nativeAdsTf
    static void SetNativeAdsShown(bool shown);
    // HomeUI.UpdateQuestButton()
    static void UpdateQuestButton();
};
