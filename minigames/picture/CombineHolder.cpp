/*
 * Keeps the 2x2 board: it computes the slot positions, finds the slot nearest to a point, places
 * pieces and detects a finished card. GetPosSplit stores the chosen slot in nearestIndex, and both
 * the outline and HandleSlotCombine act on that stored value, so it must be called before them.
 * Each change of a linked slot or a placement ends in RefreshHolder, which looks for matching
 * neighbours again. CheckCompleteCard gates OnComplete, which shows the whole card, empties the
 * slots and reports progress to the controller.
 */
#include "minigames/picture/CombineHolder.h"

#include <string>

#include "cards/CardPicture.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ECardRarity.h"
#include "minigames/picture/CardCombine.h"
#include "minigames/picture/CombineCardController.h"
#include "minigames/picture/SlotCombine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/world/SpriteTextures.h"

using namespace platform;

namespace {

// Slot centres around `centre`, a quarter of `size` away on x and z and above it by a quarter
// of its height.
void Layout(std::vector<Vector3>& out, Vector3 centre, Vector3 size) {
    // The caller must pass a vector of four. For a centre of (175, 0.05, -51) and a size of (6,
    // 0.4, 8) the offsets are 1.5, 0.1 and 2: x is 173.5 or 176.5, y is 0.15, z is -53 or -49. The
    // order, near row first and left before right, is that of the picture's quarters.
    const float a = size.x / 4, b = size.y / 4, c = size.z / 4;
    out[0] = {centre.x - a, centre.y + b, centre.z - c};
    out[1] = {centre.x + a, centre.y + b, centre.z - c};
    out[2] = {centre.x - a, centre.y + b, centre.z + c};
    out[3] = {centre.x + a, centre.y + b, centre.z + c};
}

}  // namespace

SlotCombine* CombineHolder::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(slotCombines.size())) return nullptr;
    return slotCombines[static_cast<size_t>(index)].get();
}

void CombineHolder::Initialized() {
    const Vector3 centre = transform().position();
    // Layout writes four entries by index, so lists of another length are left as they are.
    if (posSplit.size() == kSlotCount) {
        Layout(posSplit, centre, boderSize);
        if (posCombine.size() == kSlotCount) Layout(posCombine, centre, combineSize);
    }
    for (int i = 0; i < static_cast<int>(slotCombines.size()); ++i) {
        SlotCombine* slot = Slot(i);
        if (!slot || i >= static_cast<int>(posSplit.size()) ||
            i >= static_cast<int>(posCombine.size()))
            continue;
        slot->InitSlot(i, posSplit[static_cast<size_t>(i)], posCombine[static_cast<size_t>(i)],
                       cardController.get());
    }
}

Vector3 CombineHolder::GetPosSplit(Vector3 point) {
    inputPos = point;
    GetNearestIndex();
    return GetPosSplitWithIndex(nearestIndex);
}

void CombineHolder::GetNearestIndex() {
    // The first slot seeds the minimum, and the strict comparison keeps the lower index on a tie.
    // With no positions nearestIndex stays unchanged.
    float best = 0;
    for (int i = 0; i < static_cast<int>(posSplit.size()); ++i) {
        const float d = Vector3::Distance(posSplit[static_cast<size_t>(i)], inputPos);
        if (i == 0 || d < best) {
            best = d;
            nearestIndex = i;
        }
    }
}

Vector3 CombineHolder::GetPosSplitWithIndex(int index) const {
    // An index outside the list falls back to the board's own position.
    if (index < 0 || index >= static_cast<int>(posSplit.size())) return transform().position();
    return posSplit[static_cast<size_t>(index)];
}

void CombineHolder::SetOutLinePos() {
    if (!outLine) return;
    outLine->gameObject().SetActive(true);
    outLine->SetPosition(GetPosSplitWithIndex(nearestIndex));
}

void CombineHolder::DeactiveOutLine() {
    if (outLine) outLine->gameObject().SetActive(false);
}

void CombineHolder::HandleSlotCombine(CardCombine* cardIncoming) {
    SlotCombine* target = Slot(nearestIndex);
    if (!target) return;
    if (target->CardHold) {
        // Looked up while the target still holds its piece, so the target itself can never be
        // returned as the empty slot.
        SlotCombine* empty = GetSlotEmpty();
        // The old piece is leaving, so links are cut in both directions: the target's own and
        // those the other slots have to it.
        target->ClearCombine();
        ClearCombine(target->Index);
        // With four pieces lying and a fifth coming from the table, the old piece is pushed off;
        // with a slot free, it moves there instead.
        if (!empty)
            target->ReleaseCurrentCard();
        else
            empty->FillSlot(target->CardHold.get(), true);
    }
    target->FillSlot(cardIncoming, false);
    RefreshHolder();
}

void CombineHolder::RefreshSlot(int indexSlot) {
    SlotCombine* slot = Slot(indexSlot);
    if (!slot) return;
    // A linked slot is removed from its neighbours first, and then the remaining pairs are checked
    // again. Without links there is nothing to recompute and the slot is simply freed.
    if (slot->IsCombine()) {
        ClearCombine(indexSlot);
        slot->FreeSlot();
        RefreshHolder();
    } else {
        slot->FreeSlot();
    }
}

SlotCombine* CombineHolder::GetSlotEmpty() const {
    for (const auto& slot : slotCombines)
        if (slot && !slot->CardHold) return slot.get();
    return nullptr;
}

void CombineHolder::ClearCombine(int index) {
    for (const auto& slot : slotCombines)
        if (slot) slot->RemoveCombine(index);
}

void CombineHolder::RefreshHolder() {
    for (int k = 0; k < static_cast<int>(slotCombines.size()); ++k) {
        SlotCombine* slot = Slot(k);
        if (!slot) continue;
        // Slots 0 and 3 are diagonal and each borders both 1 and 2, so the pairs 0-1, 0-2, 3-1 and
        // 3-2 cover the four shared edges once each. Diagonal pairs are not compared.
        if (k == 0 || k == 3) {
            if (SlotCombine* one = Slot(1)) slot->CheckCombine(*one);
            if (SlotCombine* two = Slot(2)) slot->CheckCombine(*two);
        }
        slot->CheckCombineWith();
    }
}

std::vector<SlotCombine*> CombineHolder::GetListSlotNoneEmpty() const {
    std::vector<SlotCombine*> out;
    for (const auto& slot : slotCombines) out.push_back(slot.get());
    return out;
}

bool CombineHolder::CheckCompleteCard() {
    int done = 0;
    for (const auto& slot : slotCombines)
        if (slot && slot->CombineDone()) ++done;
    // All four slots must be done; an unset slot counts as not done. Only then are the slots'
    // effects stopped, so this check has a side effect.
    if (done == kSlotCount)
        for (const auto& slot : slotCombines)
            if (slot) slot->StopVFX();
    return done == kSlotCount;
}

void CombineHolder::OnComplete() {
    SlotCombine* first = Slot(0);
    // The name is read now because Complete empties the slots.
    const std::string name =
        first && first->CardHold ? first->CardHold->CardData().CardDataSO.NameCard : "";
    Debug::Log("check_complete_card_" + name);
    StartCoroutine(Complete(0.75f));
}

Routine CombineHolder::Complete(float delay) {
    if (VFXComplete) VFXComplete->Play();
    SlotCombine* first = Slot(0);
    if (CardComplete && first && first->CardHold) {
        CardComplete->gameObject().SetActive(true);
        ::CardData whole = first->CardHold->CardData();
        Texture* picture = nullptr;
        if (CardDataManager* cards = DataManager::Instance()->cardData.get())
            if (Sprite* icon = CardPicture(*cards, whole.CardDataSO.ID, ECardRarity::Common, 1))
                picture = SpriteTexture(*icon);
        // The copied data still carries slot 0's quarter; the full picture replaces it on both
        // sides.
        whole.textureForward = picture;
        whole.textureBackward = picture;
        Ref<CardCombine> shown = CardComplete.get();
        CardComplete->InitCard(whole, Vector3::zero(), [shown] {
            if (!shown) return;
            // Starts at 2.5, then settles through 2.25 to 2 before it shrinks away.
            shown->transform().SetLocalScale(Vector3::one() * 2.5f);
            shown->OnCompleteCardAnim(2.25f, 2, 0.75f);
            if (shown->Rigidbody()) shown->Rigidbody()->SetIsKinematic(true);
        });
    }
    for (const auto& slot : slotCombines) {
        if (!slot) continue;
        // The piece must be read, hidden and handed back before FreeSlot empties the slot.
        if (CardCombine* piece = slot->CardHold.get()) {
            piece->Hide();
            if (cardController) cardController->DespawnCard(piece);
        }
        slot->FreeSlot();
    }
    // The slots are already free here, so new pieces can be placed during the wait. The display
    // needs 1.2 s in all and is still shown when the default 0.75 s end.
    co_await WaitForSeconds{delay};
    // Checked again because the controller may have gone during the wait.
    if (!cardController) co_return;
    // Counted after the wait, so the last card stays in view before the round ends: with
    // cardNumber 3, the third rebuilt card raises 2 to 3 and wins.
    ++cardController->CurrentCardNumber;
    if (cardController->IsCompleteLevel()) cardController->EndGame(nullptr);
}
