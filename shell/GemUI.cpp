/*
 * Writes gem changes to the stored resource data and plays them on the HUD. AddGem stores first
 * and hands the value it got back to Animate, while ShowAdded skips the store and works out the
 * starting value from the balance already there. Both end in the same animation, whose finish
 * reads the store again, so the label ends on the real balance rather than on the counted sum.
 */
#include "shell/GemUI.h"

#include "data/DataManager.h"
#include "platform/tween/Tweens.h"
#include "shell/CounterEffects.h"

using platform::Ref;

namespace {

ResData& Res() {
    return *DataManager::Instance()->resData;
}

}  // namespace

void GemUI::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetGem(Res().Gem());
}

void GemUI::SetGem(int gem) {
    if (gemText) gemText->SetText(std::to_string(gem));
}

platform::Transform* GemUI::GetPosIcon() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void GemUI::AddGem(int gem, float delay) {
    ResData& res = Res();
    const int current = CounterEffects::StoreAdd([&res] { return res.Gem(); },
                                                 [&res](int v) { res.SetGem(v); }, gem);
    Animate(current, gem, delay);
}

void GemUI::ShowAdded(int gem, float delay) {
    // With 150 stored and gem 20, the label counts from 130 to 150.
    Animate(Res().Gem() - gem, gem, delay);
}

void GemUI::Animate(int current, int gem, float delay) {
    CounterEffects::PopAmount(_uiUpdate.get(), transform().parent(), gem);
    if (gemEffect) {
        Ref<platform::ParticleSystem> effect = gemEffect;
        platform::tweens::DelayedCall(delay, [effect] {
            if (effect) effect->Play();
        }).SetTarget(gemEffect.get());
    }
    Ref<GemUI> self = this;
    auto done = [self] {
        if (self) self->SetGem(Res().Gem());
    };
    // A hidden counter cannot count; it shows the stored balance when it is shown again.
    if (!fillText || !fillText->isActiveAndEnabled()) return;
    fillText->FillFloatText(gemText.get(), static_cast<float>(current),
                            static_cast<float>(current + gem), delay, 0.5f, std::move(done));
}
