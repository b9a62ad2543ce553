#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The reward screen of a finished mini-game round: the gold it pays and the stars earned. The
// host shows it at every end of a mode; its buttons and payment come with the mini-games.
class RewardMiniGameDialog : public Brask::Dialog {
public:
    int amount = 0;
    int stars = 0;
};

// The dialog, hidden, under the dialog root.
RewardMiniGameDialog* BuildRewardMiniGameDialog(platform::Transform& dialogRoot);
