#pragma once

#include "platform/ui/Event.h"

namespace WispEngine::UI {

// The scene-wired event with one integer argument (tab widgets).
class LumoEventInt : public platform::Event<int> {};

}  // namespace WispEngine::UI
