/*
 * Runs one board cell from empty to joined and back. InitSlot fixes the positions, FillSlot lays a
 * piece down, and CheckCombine slides two matching pieces together; when the slide ends, OnCombine
 * records the join in both slots and FillImage shows the pictures. ReleaseImage and FreeSlot undo
 * this. CardHold and combineWith carry the state between these calls, and the positions must be
 * set before a piece is placed.
 */
#include "minigames/picture/SlotCombine.h"

#include <algorithm>

#include "minigames/picture/CardCombine.h"
#include "minigames/picture/CombineCardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/world/Texture2D.h"

using namespace platform;

void SlotCombine::InitSlot(int index, Vector3 pos, Vector3 posCombineValue,
                           CombineCardController* controller) {
    Index = index;
    cardPos = pos;
    posCombine = posCombineValue;
    transform().SetPosition(cardPos);
    combineWith.clear();
    matOutLine = meshBoder ? meshBoder->material() : nullptr;
    const Vector3 local = transform().localPosition();
    // Only the slot's own local z is flattened; cardPos keeps the z it was given, and pieces are
    // placed by cardPos.
    transform().SetLocalPosition({local.x, local.y, 0});
    if (sprMask) sprMask->transform().SetPosition(posCombine);
    cardController = controller;
    // Comes last because it sends a piece already held here to the new cardPos.
    ReleaseImage();
}

void SlotCombine::FillSlot(CardCombine* cardInComing, bool isJump) {
    CardHold = cardInComing;
    // A null piece just empties CardHold; the picture and the joins stay as they were.
    if (!cardInComing) return;
    if (isJump)
        cardInComing->JumpAnim(cardPos, nullptr);
    else
        cardInComing->transform().SetPosition(cardPos);
    cardInComing->OnSlot = Index;
}

void SlotCombine::FreeSlot() {
    if (sprCard) {
        sprCard->sprite = nullptr;
        sprCard->gameObject().SetActive(false);
    }
    CardHold = nullptr;
    // Only this side of the joins goes: neighbours still list this slot until RemoveCombine is
    // called on them.
    combineWith.clear();
}

void SlotCombine::CombineWith(int index) {
    // No duplicates, because CombineDone counts entries: neighbour 1 stored twice would pass for
    // two joined sides.
    if (!CheckCacheCombine(index)) combineWith.push_back(index);
}

void SlotCombine::RemoveCombine(int index) {
    combineWith.erase(std::remove(combineWith.begin(), combineWith.end(), index),
                      combineWith.end());
}

bool SlotCombine::CheckCacheCombine(int index) const {
    return std::find(combineWith.begin(), combineWith.end(), index) != combineWith.end();
}

bool SlotCombine::RightPos() const {
    return CardHold && Index == CardHold->CardData().idCard;
}

void SlotCombine::CheckCombine(SlotCombine& nearSlot) {
    // RightPos is asked of both slots, so two matching quarters lying side by side in the wrong
    // cells don't join. A pair already joined stops here too, without a second sound or slide.
    if (!CardHold || !nearSlot.CardHold || !RightPos() || !nearSlot.RightPos() ||
        CheckCacheCombine(nearSlot.Index))
        return;
    const std::string pair =
        "check_compair_slot_" + std::to_string(Index) + "_n_slot_" + std::to_string(nearSlot.Index);
    if (!CardHold->CardData().IsPair(nearSlot.CardHold->CardData())) {
        Debug::Log(pair + " = FALSE");
        return;
    }
    Debug::Log(pair + " = TRUE");
    if (cardController) cardController->PlayEffect(cardController->sfxCardCombine.get());
    CardCombine* mine = CardHold.get();
    CardCombine* theirs = nearSlot.CardHold.get();
    mine->SetLayer("Default");
    theirs->SetLayer("Default");
    const Vector3 at = mine->transform().position();
    const Vector3 nearAt = theirs->transform().position();
    Ref<SlotCombine> self = this, near = &nearSlot;
    Ref<CardCombine> mineRef = mine, theirsRef = theirs;
    // Only x and z change; each piece keeps its own height. The join hangs on this piece's arrival
    // alone, so the other piece's move gets no callback. The callback holds Refs because a slot or
    // piece may be gone by then.
    mine->CombineAnim({posCombine.x, at.y, posCombine.z}, [self, near, mineRef, theirsRef] {
        // The join holds only while both pieces still lie where the move began.
        if (!self || !near || !mineRef || !theirsRef) return;
        if (self->CardHold.get() != mineRef.get() || near->CardHold.get() != theirsRef.get())
            return;
        self->OnCombine(*near);
    });
    theirs->CombineAnim({nearSlot.posCombine.x, nearAt.y, nearSlot.posCombine.z}, nullptr);
}

void SlotCombine::OnCombine(SlotCombine& nearSlot) {
    if (CardHold) CardHold->SetLayer("Card");
    if (nearSlot.CardHold) nearSlot.CardHold->SetLayer("Card");
    // Stored on both sides, so that either slot can tell it is joined.
    CombineWith(nearSlot.Index);
    nearSlot.CombineWith(Index);
    FillImage();
    nearSlot.FillImage();
}

void SlotCombine::CheckCombineWith() {
    if (!IsCombine()) ReleaseImage();
}

void SlotCombine::ReleaseImage() {
    if (sprCard) {
        sprCard->sprite = nullptr;
        sprCard->gameObject().SetActive(false);
    }
    if (!CardHold) return;
    Transform& piece = CardHold->transform();
    // A piece nearer than 0.1 is snapped into place, and one farther off jumps back: 0.04 away
    // snaps, 0.5 away jumps.
    if (Vector3::Distance(piece.position(), cardPos) < 0.1f) {
        piece.SetPosition(cardPos);
        CardHold->SetLayer("Card");
    } else {
        CardHold->JumpAnim(cardPos, nullptr);
    }
}

void SlotCombine::FillImage() {
    if (!CardHold) return;
    // The effect plays only while the renderer has no sprite, so a slot gaining its second join
    // doesn't replay it; ReleaseImage clears the sprite and so arms it again.
    if (sprCard && !sprCard->sprite) {
        Debug::Log("check_fill_Image_" + gameObject().name());
        if (VFXCombine) VFXCombine->Play();
    }
    auto* texture = dynamic_cast<Texture2D*>(CardHold->CardData().textureForward.get());
    // The sprite is rebuilt only when the piece's texture differs from the one shown. Clearing
    // first keeps picture_ at one sprite at most, and the renderer is pointed at the new one
    // below.
    if (texture && (!shown_ || shown_->texture.get() != texture)) {
        const Rect whole{0, 0, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height())};
        picture_.Clear();
        shown_ = picture_.Keep(
            std::make_unique<Sprite>(texture->name, whole, Vector2{0.5f, 0.5f}, 100.0f));
        shown_->texture = texture;
    }
    if (sprCard) {
        sprCard->sprite = texture ? shown_.get() : nullptr;
        sprCard->gameObject().SetActive(true);
    }
    SetColorBoder(CardHold->CardData().textureOutlineForward.get());
}

void SlotCombine::ReleaseCurrentCard() {
    if (cardController) cardController->PlayEffect(cardController->sfxCardForceBack.get());
    if (!CardHold) return;
    // CardHold isn't cleared here, so the caller has to fill or free the slot afterwards.
    CardHold->OnReleaseGround();
    CardHold->OnReleaseCard(cardPos);
}

void SlotCombine::StopVFX() {
    if (VFXCombine) VFXCombine->Stop();
}

void SlotCombine::SetColorBoder(Texture* texture) {
    SetTexture(matOutLine.get(), "_Fontcard", texture);
}

void SlotCombine::SetTexture(Material* material, const std::string& property, Texture* texture) {
    if (material) material->SetTexture(property, texture);
}
