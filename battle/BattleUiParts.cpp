/*
 * Builds ready-made UI pieces for the battle screens in code. Each function creates a named object
 * under the given parent, adds its components and hands back the part that the caller goes on to
 * fill or drive. Positions inside a card or row are relative to its panel, and the text labels
 * start empty.
 */
#include "battle/BattleUiParts.h"

#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TweenTracks.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace BattleUiParts {

TweenPlayer* Reveal(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                    float duration) {
    RectTransform* group = CreateUIObject(name, &parent);
    group->SetAnchoredPosition(position);
    group->SetSizeDelta(size);
    auto* fade = group->gameObject().AddComponent<CanvasGroup>();
    auto* player = group->gameObject().AddComponent<TweenPlayer>();
    player->duration = duration;
    player->curve = tweens::EaseCurve(Ease::OutBack);
    // OutBack runs past its end value before settling, so the group grows from 0.6 to slightly
    // over full size and then back to 1.
    player->AddTrack<ScaleTrack>(&group->transform(), Vector3{0.6f, 0.6f, 1}, Vector3::one());
    player->AddTrack<AlphaTrack>(fade, 0.0f, 1.0f);
    return player;
}

// The panel itself is not returned; the caller gets plain pointers to the three children it has to
// fill.
Fighter MakeFighter(Transform& parent, const std::string& name, Vector2 position) {
    Image* panel = UiPrefabs::Panel(parent, name, position, {420, 520}, {0.2f, 0.2f, 0.3f, 1});
    Fighter f;
    f.avatar = UiPrefabs::Panel(panel->transform(), "Avatar", {0, 90}, {220, 220}, Color::white());
    f.name = UiPrefabs::Label(panel->transform(), "Name", "", 48, {0, -80}, {400, 70});
    f.power = UiPrefabs::Label(panel->transform(), "Power", "", 44, {0, -170}, {400, 70});
    return f;
}

UiParticleEmitter* RewardStream(Transform& parent, const std::string& name, int count) {
    RectTransform* at = CreateUIObject(name, &parent);
    auto* stream = at->gameObject().AddComponent<UiParticleEmitter>();
    stream->count = count;
    stream->emitDuration = 0.3f;
    stream->flightTime = 0.6f;
    return stream;
}

// Taking positions as centres, the 900 wide panel reaches from -450 to 450: the avatar covers -415
// to -305, the name -270 to 150 and the power 180 to 420, so a wider label would run into its
// neighbour.
BGRankItemUI* RankRow(Transform& parent, const std::string& name, Vector2 position) {
    Image* panel = UiPrefabs::Panel(parent, name, position, {900, 140}, {0.2f, 0.2f, 0.3f, 1});
    auto* row = panel->gameObject().AddComponent<BGRankItemUI>();
    row->_iconAvatar =
        UiPrefabs::Panel(panel->transform(), "Avatar", {-360, 0}, {110, 110}, Color::white());
    row->_nameText = UiPrefabs::Label(panel->transform(), "Name", "", 44, {-60, 0}, {420, 70});
    row->_powerText = UiPrefabs::Label(panel->transform(), "Power", "", 44, {300, 0}, {240, 70});
    return row;
}

}  // namespace BattleUiParts
