#pragma once

// What the shell's and the card screens' components ask of the ad services beyond the hooks
// (HomeHooks): whether the player bought no ads.
struct ShellServices {
    // The shared no-ads value of GlobalVariables; off while that asset is not loaded.
    static bool BoughtNoAds();
};
