#pragma once

#include "minigames/BaseCard.h"
#include "platform/tween/Tween.h"
#include "platform/world/Texture.h"

// A quarter piece of the picture puzzle (and the whole-card display of its board): dealt onto
// the table under physics, dragged by the player, dropped into a board slot or onto the table,
// slid together with a matching neighbour and pushed off the board when replaced.
class CardCombine : public BaseCard {
public:
    float forceRelease = 750;
    float jumpDuration = 0.15f;
    float jumpPower = 1;
    Ease easeJump = Ease::Linear;
    float combineDuration = 0.2f;
    Ease easeCombine = Ease::Linear;
    Tween sq_jump;     // the running jump, when any
    Tween tw_combine;  // the last combine move; set by the first one and kept
    int OnSlot = -1;   // the board slot holding the piece, -1 for none

    // The base binding, then the back face shows the front picture and is visible, the piece
    // lies in no slot, its body is under physics, its collider solid, and cb runs.
    void InitCard(const ::CardData& cardData, Vector3 targetMove = {0, 0, 0},
                  Action cb = nullptr) override;
    // The border texture on the outline's "_backcard" and "_Fontcard".
    void SetColorBoder(platform::Texture* texture);
    // Pushed off the board: an impulse forward (plus a little sideways and up), a random turn
    // about the up axis, no slot. `target` is not used.
    void OnReleaseCard(Vector3 target);
    // Dropped on the table: under physics again, no slot.
    void OnReleaseGround() override;
    // Ends a running jump and moves to targetMove (world); cb when it arrives.
    void CombineAnim(Vector3 targetMove, Action cb);
    // A jump to targetMove (world), cb when it lands; a piece that has ever made a combine move
    // is placed there at once instead, without cb.
    void JumpAnim(Vector3 targetMove, Action cb);
    // Scale to scaleOut, then scaleIn, then after delayFade to 0 (0.15 s each, linear).
    void OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade);
};
