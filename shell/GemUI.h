#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "ui/FillText.h"

// The HUD's gem counter: the add path of gems for every screen that pays or charges them.
// An add stores the new balance at once (never below 0), then animates as the gold counter.
class GemUI : public Brask::Dialog {
public:
    platform::Ref<platform::Text> gemText;
    platform::Ref<platform::ParticleSystem> gemEffect;
    platform::Ref<Brask::FillText> fillText;
    platform::Ref<platform::GameObject> _uiUpdate;  // template of the floating add text

    // The base Show, then the label shows the stored gems.
    void Show(Action onShow) override;
    void SetGem(int gem);
    // The add sequence, always with the particle after `delay` seconds of real time.
    void AddGem(int gem, float delay);
    // The same sequence for gems already stored: it counts up to the stored balance.
    void ShowAdded(int gem, float delay);
    // The gem icon: the counter's first child.
    platform::Transform* GetPosIcon() const;

private:
    void Animate(int from, int gem, float delay);
};

// The counter as authored, hidden, at the top right under the dialog root.
GemUI* BuildGemUI(platform::Transform& dialogRoot);
