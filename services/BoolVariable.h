#pragma once

#include "services/GameVariable.h"

// A shared boolean value asset.
class BoolVariable : public GameVariable<bool> {};
