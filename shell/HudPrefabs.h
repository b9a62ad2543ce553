#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/world/ParticleSystem.h"

// Parts shared by the HUD counters' templates.
namespace HudPrefabs {

// The hidden template of a counter's floating add text, just below the counter, at scale 0.
platform::GameObject* FloatingAmount(platform::Transform& counter, platform::Color colour);
// A counter's burst of sparkles under `parent`, played only when asked.
platform::ParticleSystem* Sparkles(platform::Transform& parent, const char* name);

}  // namespace HudPrefabs
