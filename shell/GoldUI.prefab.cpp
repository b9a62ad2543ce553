/*
 * Builds the counter's object tree in code and fills the references that GoldUI works through:
 * icon, label, floating-text template, sparkles and coin stream. The stream's arrival and end
 * events are bound to the counter here, so each coin leads to PlayFillCoinSfx and the end of the
 * stream to OnAction without further setup.
 */
#include "shell/GoldUI.h"
#include "shell/CoinStreamData.h"
#include "shell/HudPrefabs.h"
#include "ui/UiPrefabs.h"

using namespace platform;

GoldUI* BuildGoldUI(Transform& dialogRoot) {
    using namespace UiPrefabs;
    // A display only: taps go through to the screen's buttons under it.
    Image* panel = Panel(dialogRoot, "GoldUI", {-330, 880}, {360, 110}, {0, 0, 0, 0.55f}, false);
    panel->gameObject().SetActive(false);  // hooks wait for the first show
    auto* gold = panel->gameObject().AddComponent<GoldUI>();
    Image* icon = Panel(panel->transform(), "GoldIcon", {-130, 0}, {90, 90}, {1, 0.8f, 0.1f, 1});
    // The panel gives up raycasts through its last argument; the icon is made without that
    // argument, so it has to be switched off separately.
    icon->SetRaycastTarget(false);
    gold->posIcon = &icon->transform();
    gold->goldText = Label(panel->transform(), "GoldText", "0", 60, {40, 0}, {240, 100});
    gold->fillText = panel->gameObject().AddComponent<Brask::FillText>();
    gold->_uiUpdate = HudPrefabs::FloatingAmount(panel->transform(), {1, 0.85f, 0.2f, 1});

    gold->goldEffect = HudPrefabs::Sparkles(icon->transform(), "GoldEffect");

    RectTransform* target = CreateUIObject("CoinTarget", &panel->transform());
    gold->targetCoin = target;
    auto* stream = CreateUIObject<UiParticleEmitter>("CoinStream", &panel->transform());
    CoinStreamData::Load().ApplyTo(*stream);
    stream->target = target;
    stream->onParticleArrived.AddPersistentListener(gold, &GoldUI::PlayFillCoinSfx);
    stream->onStreamEnded.AddPersistentListener(gold, &GoldUI::OnAction);
    gold->VFXCoin = stream;

    return gold;
}
