#include "shell/HudCounters.h"

#include "data/DataManager.h"
#include "data/ResData.h"
#include "platform/core/Engine.h"

namespace {

ResData* Currencies() {
    return DataManager::Instance()->resData.get();
}

}  // namespace

HudCounters& HudCounters::Current() {
    return platform::Engine::Current().Extension<HudCounters>();
}

void HudCounters::ShowGold() {
    if (auto& c = Current(); c.showGold) c.showGold();
}

void HudCounters::ShowGem() {
    if (auto& c = Current(); c.showGem) c.showGem();
}

void HudCounters::AddGold(int amount, float delay) {
    if (auto& c = Current(); c.addGold) {
        c.addGold(amount, delay);
        return;
    }
    if (ResData* res = Currencies()) {
        res->SetGold(res->Gold() + amount);
        if (res->Gold() <= 0) res->SetGold(0);
    }
}

void HudCounters::AddGem(int amount, float delay) {
    if (auto& c = Current(); c.addGem) {
        c.addGem(amount, delay);
        return;
    }
    if (ResData* res = Currencies()) {
        res->SetGem(res->Gem() + amount);
        if (res->Gem() <= 0) res->SetGem(0);
    }
}

platform::Transform* HudCounters::GoldIcon() {
    auto& c = Current();
    return c.goldIcon ? c.goldIcon() : nullptr;
}

platform::Transform* HudCounters::GemIcon() {
    auto& c = Current();
    return c.gemIcon ? c.gemIcon() : nullptr;
}
