#pragma once

#include "framework/kit/SingletonMono.h"

// A scene singleton with nothing of its own.
class RewardManager : public Brask::SingletonMono<RewardManager> {};
