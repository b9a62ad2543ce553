/*
 * Builds the card popup over a dark cover, which is switched off before the dialog component is
 * added so that the popup starts hidden.
 */
#include "battle/ModifyInfoCardDialog.h"
#include "cards/CardTilePrefabs.h"
#include "data/ECardRarity.h"
#include "ui/UiPrefabs.h"

using namespace platform;

ModifyInfoCardDialog* BuildModifyInfoCardDialog(Transform& dialogRoot) {
    Image* cover = UiPrefabs::Backdrop(dialogRoot, "ModifyInfoCardDialog", {0, 0, 0, 0.75f});
    cover->gameObject().SetActive(false);
    auto* popup = cover->gameObject().AddComponent<ModifyInfoCardDialog>();
    Image* window = UiPrefabs::Panel(cover->transform(), "Window", {0, 0}, {960, 1400},
                                     {0.15f, 0.15f, 0.2f, 1});
    window->SetRaycastTarget(true);
    Transform& w = window->transform();
    popup->_itemCardInforUI = BuildCardDetailView(w);
    // The effects are added in rarity order because SetInfo picks one by its index. With no steady
    // rate and no loop, each gives just its burst, which grows with the rarity: 20 particles for
    // 0, 40 for 2.
    for (int r = 0; r < kCardRarityCount; ++r) {
        RectTransform* at = CreateUIObject("ShowUp " + ToString(static_cast<ECardRarity>(r)), &w);
        auto* effect = at->gameObject().AddComponent<ParticleSystem>();
        effect->loop = false;
        effect->rateOverTime = 0;
        effect->bursts = {ParticleBurst(0, 20 + 10 * r)};
        at->gameObject().SetActive(false);
        popup->_vfxShowUp.emplace_back(effect);
    }
    popup->_btnEquip = UiPrefabs::MakeButton(w, "Equip", "Equip", {0, -560}, {420, 130});
    popup->_btnClose = UiPrefabs::MakeButton(w, "Close", "Close", {360, 620}, {180, 100});
    popup->Wire();
    return popup;
}
