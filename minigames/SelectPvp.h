#pragma once

#include "minigames/SelectMiniGameButton.h"

// The hub's battle tile: unlocked by its own threshold, labelled with the battles won, opening
// the opponent search.
class SelectPvp : public SelectMiniGameButton {
public:
    static constexpr const char* kIsLockPreviewUnlockPvp = "IsLockPreviewUnlockPvp";

    void UpdateUnlock() override;
    void OnClickMiniGame() override;
    // Below 4 started rounds a toast; otherwise "minigame_select" and the opponent search with
    // every other dialog hidden.
    void OnClickPvp();

protected:
    std::string PreviewKey() const override { return kIsLockPreviewUnlockPvp; }
};
