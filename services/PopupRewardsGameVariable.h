#pragma once

#include "services/GameEvent.h"
#include "services/GameVariable.h"
#include "services/PopupInfoReward.h"

// The change event of the pending reward pop-up.
class PopupRewardGameEvent : public GameEvent<PopupInfoReward> {};

// The pending reward pop-up; setting its value opens the pop-up.
class PopupRewardsGameVariable : public GameVariable<PopupInfoReward> {};
