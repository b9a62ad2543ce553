/*
 * Builds the opponent search screen in code: two fighter panels under offset anchors, the VS
 * label, the fight effect and three buttons. The x values here and those in AnimationFight()
 * belong together, since the tweens end at the panels' resting places; changing one set without
 * the other makes the panels stop elsewhere.
 */
#include "battle/FindOpponentsPVPDialog.h"
#include "battle/BattleUiParts.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

// A fighter's panel, resting off its side of the screen until the slide-in.
RectTransform* Side(Transform& parent, const std::string& name, float restX, float y) {
    RectTransform* side = CreateUIObject(name, &parent);
    side->SetAnchoredPosition({restX, y});
    side->SetSizeDelta({420, 520});
    return side;
}

}  // namespace

FindOpponentsPVPDialog* BuildFindOpponentsPVPDialog(Transform& dialogRoot) {
    auto* dialog = UiPrefabs::Screen<FindOpponentsPVPDialog>(dialogRoot, "Find opponent");
    Transform& t = dialog->transform();
    // The panels' anchors put the resting places x -1334 and x 1220 at the screen's left and
    // right halves.
    RectTransform* userAnchor = CreateUIObject("UserAnchor", &t);
    // Anchor plus resting place gives 1084 - 1334 = -250 for the player and -970 + 1220 = 250 for
    // the opponent, so the panels end evenly to both sides of the VS label. At x 0, where the
    // slide begins, they stand at 1084 and -970.
    userAnchor->SetAnchoredPosition({1084, 0});
    RectTransform* opponentAnchor = CreateUIObject("OpponentAnchor", &t);
    opponentAnchor->SetAnchoredPosition({-970, 0});
    dialog->_user = Side(*userAnchor, "UserPanel", -1334, 250);
    dialog->_opponent = Side(*opponentAnchor, "OpponentPanel", 1220, 250);
    BattleUiParts::Fighter me = BattleUiParts::MakeFighter(*dialog->_user, "Player", {0, 0});
    BattleUiParts::Fighter them =
        BattleUiParts::MakeFighter(*dialog->_opponent, "Opponent", {0, 0});
    dialog->_avatarUser = me.avatar;
    dialog->_nameUser = me.name;
    dialog->_powerUser = me.power;
    dialog->_avatarOpponent = them.avatar;
    dialog->_nameOpponent = them.name;
    dialog->_powerOpponent = them.power;
    UiPrefabs::Label(t, "Versus", "VS", 90, {0, 250}, {200, 120});

    RectTransform* vfx = CreateUIObject("FightEffect", &t);
    auto* effect = vfx->gameObject().AddComponent<ParticleSystem>();
    // Nothing is emitted until AnimationFight() plays the effect; then a single burst of 30
    // particles comes out at time 0, with no steady emission and no loop.
    effect->playOnAwake = false;
    effect->loop = false;
    effect->rateOverTime = 0;
    effect->duration = 0.6f;
    effect->startLifetime = 0.6f;
    effect->bursts = {ParticleBurst(0, 30)};
    dialog->_vfxFight = effect;

    dialog->_fightButton = UiPrefabs::MakeButton(t, "Fight", "Fight", {0, -350}, {500, 170});
    dialog->_modifyButton =
        UiPrefabs::MakeButton(t, "Modify", "Modify deck", {0, -560}, {500, 140});
    dialog->_closeButton = UiPrefabs::MakeButton(t, "Close", "Back", {-400, 860}, {220, 110});
    // Wire() skips buttons that are not set, so it has to come after all three are assigned.
    dialog->Wire();
    return dialog;
}
