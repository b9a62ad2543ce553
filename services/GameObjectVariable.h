#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "services/GameVariable.h"

// A shared value asset holding a scene object.
class GameObjectVariable : public GameVariable<platform::Ref<platform::GameObject>> {};
