/*
 * Sends a currency change down one of two paths: to the registered counter dialog, which stores
 * and animates it, or straight to ResData. StoreGold and StoreGem pair with ShowGoldAdded and
 * ShowGemAdded: store first, then animate, because the counter counts up to the balance already
 * stored.
 */
#include "shell/HudCounters.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "shell/GemUI.h"
#include "shell/GoldUI.h"

using Brask::DialogManager;

namespace {

ResData* Currencies() {
    return DataManager::Instance()->resData.get();
}

}  // namespace

void HudCounters::ShowGold() {
    DialogManager::Show<GoldUI>(false);
}

void HudCounters::ShowGem() {
    DialogManager::Show<GemUI>(false);
}

// Exactly one branch may store the amount, since the counter also writes the balance and doing
// both would add it twice. Without a counter the delay has no effect.
void HudCounters::AddGold(int amount, float delay) {
    if (GoldUI* gold = DialogManager::Get<GoldUI>()) {
        gold->AddGold(amount, delay, nullptr);
    } else if (ResData* res = Currencies()) {
        res->SetGold(res->Gold() + amount);
        // A negative amount can take the sum below 0: with 30 gold, adding -50 stores -20 and then
        // 0.
        if (res->Gold() <= 0) res->SetGold(0);
    }
}

void HudCounters::AddGem(int amount, float delay) {
    if (GemUI* gem = DialogManager::Get<GemUI>()) {
        gem->AddGem(amount, delay);
    } else if (ResData* res = Currencies()) {
        res->SetGem(res->Gem() + amount);
        if (res->Gem() <= 0) res->SetGem(0);
    }
}

void HudCounters::StoreGold(int amount) {
    if (ResData* res = Currencies()) res->SetGold(std::max(0, res->Gold() + amount));
}

void HudCounters::StoreGem(int amount) {
    if (ResData* res = Currencies()) res->SetGem(std::max(0, res->Gem() + amount));
}

void HudCounters::ShowGoldAdded(int amount, float delay) {
    if (GoldUI* gold = DialogManager::Get<GoldUI>()) gold->ShowAdded(amount, delay);
}

void HudCounters::ShowGemAdded(int amount, float delay) {
    if (GemUI* gem = DialogManager::Get<GemUI>()) gem->ShowAdded(amount, delay);
}

platform::Transform* HudCounters::GoldIcon() {
    GoldUI* gold = DialogManager::Get<GoldUI>();
    return gold ? gold->posIcon.get() : nullptr;
}

platform::Transform* HudCounters::GemIcon() {
    GemUI* gem = DialogManager::Get<GemUI>();
    return gem ? gem->GetPosIcon() : nullptr;
}
