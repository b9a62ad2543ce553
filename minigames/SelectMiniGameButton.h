#pragma once

#include <string>

#include "data/EMiniGame.h"
#include "shell/Tutorial.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/world/ParticleSystem.h"

// A hub tile: its game's finished levels, a lock until enough rounds have been started (the
// first unlock plays an animation and shows a hint hand once per install) and the launch of
// its game.
class SelectMiniGameButton : public platform::Behaviour {
public:
    static constexpr const char* kCurrentMinigameUnlock = "currentMinigameUnlock";
    static constexpr const char* kIsLockPreviewUnlock = "IsLockPreviewUnlock";

    EMiniGame _game = EMiniGame::CardEvolution;
    platform::Ref<platform::Text> _txtSTT1;
    platform::Ref<platform::Button> _btnSelectGame;
    platform::Ref<platform::Image> iconMinigame;
    platform::Ref<platform::GameObject> _lockGame;
    platform::Ref<platform::TweenPlayer> _animLock;  // enabled only while it plays
    platform::Ref<platform::ParticleSystem> _vfxUnlockLock;
    platform::Ref<::Tutorial> Tutorial;
    bool isUnlock = false;

    // Game tiles whose first unlock has been shown.
    static int currentMinigameUnlock();
    static void SetCurrentMinigameUnlock(int value);
    // 1 once this tile's unlock has been shown.
    int IsLockPreviewUnlock() const;
    void SetIsLockPreviewUnlock(int value) const;

    void Awake() override;
    virtual void SetGame(EMiniGame game, int index);
    virtual void UpdateUnlock();
    // Launches the tile's game, whatever its lock.
    virtual void OnClickMiniGame();

protected:
    // The unlock state against a threshold; `raiseCount` counts a first unlock of a game tile.
    void ApplyUnlock(int threshold, const std::string& previewKey, bool raiseCount);
    virtual std::string PreviewKey() const;
};

// The started-round counts from which each tile unlocks (the fifth: the battle tile).
int MiniGameUnlockThreshold(int index);
