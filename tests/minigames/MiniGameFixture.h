#pragma once

#include "battle/FindOpponentsPVPDialog.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "services/GlobalVariables.h"
#include "support/GameSceneTest.h"

// The program's game scene with handles on the round HUD and the two result screens, on a
// fixed clock and seed, in-memory stores and the services started (analytics ready), one
// frame in.
class MiniGameTest : public testkit::GameSceneTest {
protected:
    static void SetNoAds(bool value) { GlobalVariables::Instance()->boughtNoAds->SetValue(value); }

    GameplayMiniGameDialog* hud = scene.dialogs->GetDialog<GameplayMiniGameDialog>();
    RewardMiniGameDialog* reward = scene.dialogs->GetDialog<RewardMiniGameDialog>();
    FaildMinigameDialog* lost = scene.dialogs->GetDialog<FaildMinigameDialog>();
};
