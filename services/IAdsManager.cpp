/*
 * Keeps the registered ads manager in an engine extension; Current returns null without an engine,
 * whereas Register goes straight to the current one.
 */
#include "services/IAdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {

struct RegisteredAds {
    platform::Ref<IAdsManager> manager;
};

}  // namespace

IAdsManager* IAdsManager::Current() {
    platform::Engine* engine = platform::Engine::TryCurrent();
    return engine ? engine->Extension<RegisteredAds>().manager.get() : nullptr;
}

void IAdsManager::Register(IAdsManager* manager) {
    platform::Engine::Current().Extension<RegisteredAds>().manager = manager;
}
