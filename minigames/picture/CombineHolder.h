#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/world/ParticleSystem.h"

class CardCombine;
class CombineCardController;
class SlotCombine;

// The picture puzzle's 2x2 board. Slot 0 is the bottom-left, 1 the bottom-right, 2 the top-left
// and 3 the top-right cell (z grows toward the top); quarter i of a picture fits slot i. Sides
// 0-1, 0-2, 1-3 and 2-3 join; diagonals never do. Four slots each joined on both sides rebuild
// the card.
class CombineHolder : public platform::Behaviour {
public:
    static constexpr int kSlotCount = 4;

    platform::Ref<CombineCardController> cardController;
    platform::Ref<platform::Transform> outLine;
    platform::Ref<CardCombine> CardComplete;
    std::vector<platform::Ref<SlotCombine>> slotCombines =
        std::vector<platform::Ref<SlotCombine>>(4);
    platform::Vector3 boderSize;    // slot centres a quarter of it from the board centre
    platform::Vector3 combineSize;  // joined pieces' centres a quarter of it from the centre
    platform::Ref<platform::ParticleSystem> VFXComplete;
    std::vector<platform::Vector3> posSplit = std::vector<platform::Vector3>(4);
    std::vector<platform::Vector3> posCombine = std::vector<platform::Vector3>(4);
    int nearestIndex = 0;
    platform::Vector3 inputPos;

    void Start() override { Initialized(); }
    // The layout from the board's position and the two sizes, then each slot set up; with
    // other than four entries in the arrays the layout is left as it is.
    void Initialized();
    // The centre of the slot nearest to `point` (which becomes inputPos and nearestIndex).
    platform::Vector3 GetPosSplit(platform::Vector3 point);
    // The strictly nearest slot centre wins; a tie keeps the lower index.
    void GetNearestIndex();
    platform::Vector3 GetPosSplitWithIndex(int index) const;
    void SetOutLinePos();
    void DeactiveOutLine();
    // A piece dropped on slot nearestIndex: an occupant moves to the first empty slot, or is
    // pushed off the board when none is empty; then the joins are looked at again.
    void HandleSlotCombine(CardCombine* cardIncoming);
    // The piece of that slot was picked up: its joins end on both sides.
    void RefreshSlot(int indexSlot);
    SlotCombine* GetSlotEmpty() const;
    // Removes `index` from the joins of every slot.
    void ClearCombine(int index);
    void RefreshHolder();
    std::vector<SlotCombine*> GetListSlotNoneEmpty() const;
    // Every slot joined on both sides (their effects then stop).
    bool CheckCompleteCard();
    // The card is rebuilt: it is shown whole, the pieces go back to the round's pool and the
    // slots are freed at once; the round counts the card 0.75 s later.
    void OnComplete();

private:
    SlotCombine* Slot(int index) const;
    platform::Routine Complete(float delay);
};
