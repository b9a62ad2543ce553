#pragma once

#include "minigames/BaseCard.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/world/Texture.h"

class SortCardController;

// A card of the sort puzzle: one copy of its class in a holder's stack. A lifted card floats
// above its slot out of the taps' reach; a moved card jumps to its new slot; a card of a
// gathered class breaks away in a burst and hides.
class CardSort : public BaseCard {
public:
    float distanceUp = 2.5f;
    float jumpPower = 10;
    int numJump = 1;
    float jumpDuration = 0.25f;
    Ease easeJump = Ease::Linear;
    int inHolder = 0;
    int indexInHolder = 0;  // 0 = bottom
    float cardSpacing = 0;
    int cardAmount = 0;  // copies of its class in the round: the run that breaks away
    platform::Ref<SortCardController> sortController;

    int InHolder() const { return inHolder; }
    int IndexInHolder() const { return indexInHolder; }
    float CardSpacing() const { return cardSpacing; }
    int CardAmount() const { return cardAmount; }
    void InitController(SortCardController* controller) { sortController = controller; }
    void SetCardSpacing(float spacing) { cardSpacing = spacing; }
    void SetHoler(int holder) { inHolder = holder; }
    void SetIndexInHolder(int index) { indexInHolder = index; }
    void SetRequireAmountCard(int value) { cardAmount = value; }

    // The base binding, then the face on the back too, with the back shown.
    void InitCard(const ::CardData& cardData, Vector3 targetMove = {0, 0, 0},
                  Action cb = nullptr) override;
    // The border on both of the outline's border slots.
    void SetColorBoder(platform::Texture* texture);
    // Lifted above its slot, on a layer taps do not reach.
    void CardUp();
    // Back in its slot, tappable again.
    void CardDown();
    // Jumps to a local goal after `delay` s, then cb; the move sound 0.1 s after the start.
    using BaseCard::TW_LocalJump;
    void TW_LocalJump(Vector3 targetPos, float delay, Action cb);
    // The break-away burst where the card lies; 0.1 s later its sound, and the card hides.
    void OnCompleteCard();

    // Plain motions of the card.
    using BaseCard::TW_LocalMove;
    using BaseCard::TW_Rotate;
    using BaseCard::TW_Scale;
    void TW_LocalMove(Vector3 target, float duration);
    // Height moves, each cycle continuing from the last.
    void TW_MoveUp(float endValue, float duration, float delay, int loopCount);
    // Rotations over jumpDuration / loopCount each, continuing from the last; the rotation is
    // reset to zero when the last one ends.
    void TW_Rotate(Vector3 endValue, Ease ease, float delay, int loopCount);
    void TW_Scale(Vector3 scale, float duration, Ease easeScale, float delay);

private:
    platform::Routine BreakAway();
};
