/*
 * Takes a box through its life: Init closes it, Open draws the reward, and Pay or Claim hands it
 * over. Pay and Claim rely on the isGold and numReward that Open left behind, so both do nothing
 * while canOpen is still true. The flags claimed_ and paid_ keep the reward from being stored
 * twice: after Pay, Claim only shows it arriving, and after Claim, Pay returns at once.
 */
#include "shell/BoxItem.h"

#include <string>

#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Random.h"
#include "platform/ui/UiParticleEmitter.h"
#include "shell/AudioManager.h"
#include "shell/HudCounters.h"
#include "ui/SpawnImageBuilder.h"

void BoxItem::Init() {
    gameObject().SetActive(true);
    canOpen = true;
    claimed_ = false;
    paid_ = false;
    // Restarts the default state from time 0, so a box opened earlier does not stay in its opened
    // pose.
    if (anim && anim->controller())
        if (const platform::AnimatorState* state = anim->controller()->DefaultState())
            anim->Play(state->name, 0, 0);
}

// The integer Range leaves out its upper bound, so Range(2, 5) gives 2, 3 or 4. A tier outside 0
// to 2 leaves amount as it was.
bool BoxItem::DrawAmount(int type, bool gold, int& amount) {
    switch (type) {
        case 0:
            amount = platform::Random::Range(2, 5);
            return true;
        case 1:
            amount = gold ? platform::Random::Range(5, 10) : platform::Random::Range(5, 8);
            return true;
        case 2:
            amount = gold ? platform::Random::Range(10, 16) : platform::Random::Range(8, 11);
            return true;
        default:
            return false;
    }
}

void BoxItem::SetEmitter(int icon, bool enabled) {
    // The emitter sits on the icon's parent, not on the icon; a missing icon, parent or emitter is
    // passed over.
    platform::GameObject* go = icons[static_cast<size_t>(icon)].get();
    platform::Transform* parent = go ? go->transform().parent() : nullptr;
    if (!parent) return;
    if (auto* emitter = parent->gameObject().GetComponent<platform::UiParticleEmitter>())
        emitter->SetEnabled(enabled);
}

void BoxItem::Pay() {
    if (canOpen || claimed_ || paid_) return;
    paid_ = true;
    if (isGold)
        HudCounters::StoreGold(numReward);
    else
        HudCounters::StoreGem(numReward);
}

void BoxItem::Open(int type, bool isMyOpen) {
    if (!canOpen) return;
    AudioManager::Instance()->PlayOneShot("pack_open", 1, 1);
    canOpen = false;
    if (anim) anim->Play(kOpenState);
    // Range(0, 2) gives 0 or 1, hence the even chance.
    isGold = platform::Random::Range(0, 2) == 1;
    const int shown = isGold ? 0 : 1;
    if (icons[0]) icons[0]->SetActive(isGold);
    if (icons[1]) icons[1]->SetActive(!isGold);
    SetEmitter(shown, isMyOpen);
    SetEmitter(1 - shown, false);
    DrawAmount(type, isGold, numReward);
    if (numTxt) numTxt->SetText("x" + std::to_string(numReward));
}

void BoxItem::Claim() {
    if (canOpen || claimed_) return;
    // Set before the payment below, so a second call returns early.
    claimed_ = true;
    const platform::Vector3 from = transform().position();
    gameObject().SetActive(false);
    AudioManager::Instance()->PlayOneShot("pack_buy", 1, 1);
    const bool paid = paid_;
    if (isGold) {
        HudCounters::ShowGold();
        if (paid)
            HudCounters::ShowGoldAdded(numReward, 1);
        else
            HudCounters::AddGold(numReward, 1);
        // Without a counter icon there is no target to fly to; the reward has been handled by then
        // and only the flight is left out.
        if (platform::Transform* icon = HudCounters::GoldIcon())
            SpawnImageBuilder().BuildRewardWithTransform(from, icon->position(), 0);
    } else {
        HudCounters::ShowGem();
        if (paid)
            HudCounters::ShowGemAdded(numReward, 1);
        else
            HudCounters::AddGem(numReward, 1);
        if (platform::Transform* icon = HudCounters::GemIcon())
            SpawnImageBuilder().BuildRewardWithTransform(from, icon->position(), 1);
    }
}
