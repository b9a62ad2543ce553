#pragma once

#include "support/GameSceneTest.h"

// The program's game scene on a fixed clock and seed, with in-memory stores and the services
// started (analytics ready), one frame in.
class CardRoadTest : public testkit::GameSceneTest {};
