#pragma once

#include <functional>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleEmitter.h"
#include "platform/world/ParticleSystem.h"
#include "ui/FillText.h"

// The HUD's gold counter, a dialog that stays open over other screens. An add stores the new
// balance at once (never below 0) and only then animates: a floating "+N", the particle after
// the caller's delay, and the label counting from the old balance to the new one. It also
// plays the store's coin stream, whose per-coin and end events call the latest callbacks.
class GoldUI : public Brask::Dialog {
public:
    platform::Ref<platform::Text> goldText;
    platform::Ref<platform::ParticleSystem> goldEffect;
    platform::Ref<Brask::FillText> fillText;
    platform::Ref<platform::Transform> posIcon;          // the gold icon
    platform::Ref<platform::GameObject> _uiUpdate;       // template of the floating add text
    platform::Ref<platform::UiParticleEmitter> VFXCoin;  // the coin stream
    platform::Ref<platform::Transform> targetCoin;       // where the coin stream flies
    Action cb_Complete;
    Action cb_Fill;

    // The base Show, then the label shows the stored gold and the coin stream moves to the
    // gold icon.
    void Show(Action onShow) override;
    void UpdateUI(int gold);
    platform::Transform* GetPosIcon() const { return posIcon.get(); }

    // The add sequence with the particle after `delay` seconds of real time; onCompleted runs
    // when the label has finished counting.
    void AddGold(int gold, float delay, Action onCompleted);
    // The same; the particle only with playVFX.
    void AddGold2(int gold, float delay, bool playVFX, Action onCompleted);
    // The add sequence for gold already stored: it counts up to the stored balance.
    void ShowAdded(int gold, float delay);

    // Starts the coin stream toward the world position `pos`. The callbacks (either may be
    // empty) replace those of any earlier stream, whose remaining coins then call these.
    void OnFillCoin(platform::Vector3 pos, Action cb_Fill, Action cb_Complete);
    // The coin stream's per-coin arrival: cb_Fill, then "coin_collect_appear".
    void PlayFillCoinSfx();
    // The coin stream's end: cb_Complete.
    void OnAction();
    // A stream of ten flying gold icons from the coin stream's place to `pos`; cb_Complete
    // runs 1 s after the last icon, cb_Fill is not used.
    void OnFillCoin2(platform::Vector3 pos, Action cb_Fill, Action cb_Complete);

private:
    void Add(int gold, float delay, bool playVFX, Action onCompleted);
    void Animate(int from, int gold, float delay, bool playVFX, Action onCompleted);
};

// The counter as authored, hidden, at the top left under the dialog root.
GoldUI* BuildGoldUI(platform::Transform& dialogRoot);
