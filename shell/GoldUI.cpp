/*
 * Changes the stored gold and plays the change on the HUD, and sends coins flying on request. The
 * add methods store first and then share Animate, which pops the amount, delays the particles and
 * counts the label, while ShowAdded starts from gold already stored. The coin flights do not touch
 * the balance: OnFillCoin keeps two callbacks for PlayFillCoinSfx and OnAction to run, and
 * OnFillCoin2 passes its callback straight to the image builder.
 */
#include "shell/GoldUI.h"

#include "data/DataManager.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"
#include "shell/CounterEffects.h"
#include "ui/SpawnImageBuilder.h"

using platform::Ref;

namespace {

// Needs the DataManager instance and its resData to exist before the first call.
ResData& Res() {
    return *DataManager::Instance()->resData;
}

}  // namespace

void GoldUI::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    UpdateUI(Res().Gold());
    if (VFXCoin && posIcon) VFXCoin->transform().SetPosition(posIcon->position());
}

void GoldUI::UpdateUI(int gold) {
    if (goldText) goldText->SetText(std::to_string(gold));
}

void GoldUI::AddGold(int gold, float delay, Action onCompleted) {
    Add(gold, delay, true, std::move(onCompleted));
}

void GoldUI::AddGold2(int gold, float delay, bool playVFX, Action onCompleted) {
    Add(gold, delay, playVFX, std::move(onCompleted));
}

void GoldUI::Add(int gold, float delay, bool playVFX, Action onCompleted) {
    ResData& res = Res();
    const int current = CounterEffects::StoreAdd([&res] { return res.Gold(); },
                                                 [&res](int v) { res.SetGold(v); }, gold);
    Animate(current, gold, delay, playVFX, std::move(onCompleted));
}

void GoldUI::ShowAdded(int gold, float delay) {
    // With 500 stored and gold 120, the count runs from 380 to 500.
    Animate(Res().Gold() - gold, gold, delay, true, nullptr);
}

void GoldUI::Animate(int current, int gold, float delay, bool playVFX, Action onCompleted) {
    CounterEffects::PopAmount(_uiUpdate.get(), transform().parent(), gold);
    if (playVFX && goldEffect) {
        Ref<platform::ParticleSystem> effect = goldEffect;
        platform::tweens::DelayedCall(delay, [effect] {
            if (effect) effect->Play();
        }).SetTarget(goldEffect.get());
    }
    Ref<GoldUI> self = this;
    auto done = [self, onCompleted = std::move(onCompleted)] {
        if (self) self->UpdateUI(Res().Gold());
        // Runs even if the counter is gone by then, so a caller waiting for the end is still told.
        if (onCompleted) onCompleted();
    };
    // A hidden counter cannot count; it shows the stored balance when it is shown again.
    if (!fillText || !fillText->isActiveAndEnabled()) {
        // Called at once, without the delay, so that a hidden counter does not lose the
        // completion.
        done();
        return;
    }
    // Floats hold whole numbers exactly up to 16777216; done writes the integer balance at the
    // end, whatever the count showed.
    fillText->FillFloatText(goldText.get(), static_cast<float>(current),
                            static_cast<float>(current + gold), delay, 0.5f, std::move(done));
}

void GoldUI::OnFillCoin(platform::Vector3 pos, Action fill, Action complete) {
    // Stored before Play so that they are in place when the effect starts. A second call replaces
    // them, and running them does not clear them.
    cb_Complete = std::move(complete);
    cb_Fill = std::move(fill);
    if (targetCoin) targetCoin->SetPosition(pos);
    if (VFXCoin) VFXCoin->Play();
}

void GoldUI::PlayFillCoinSfx() {
    if (cb_Fill) cb_Fill();
    AudioManager::Instance()->PlayOneShot("coin_collect_appear", 1, 1);
}

void GoldUI::OnAction() {
    if (cb_Complete) cb_Complete();
}

void GoldUI::OnFillCoin2(platform::Vector3 pos, Action /*fill*/, Action complete) {
    if (targetCoin) targetCoin->SetPosition(pos);
    // complete travels inside the builder's own callback, so overlapping flights each keep theirs,
    // unlike the single cb_Complete.
    SpawnImageBuilder()
        .SetIndexIcon(0)
        .SetStartTransform(VFXCoin ? &VFXCoin->transform() : nullptr)
        .SetEndPoint(targetCoin.get())
        .SetRandomX({-30, 30})
        .SetRandomY({-20, -30})
        .SetTimeDrop(0.15f)
        .SetSpeedDrop(1.5f)
        .SetTimeFly(1)
        .SetSpeedFly(3)
        .SetNumberOfCoins(10)
        .SetDelayMove(0.15f)
        .SetTimeDestroyed(1.25f)
        .SetOnCompleted(1,
                        [complete = std::move(complete)] {
                            if (complete) complete();
                        })
        .BuildWithTransform();
}
