#pragma once

#include "SDKTemplate/GameVariable.h"

// A shared boolean value asset.
class BoolVariable : public GameVariable<bool> {};
