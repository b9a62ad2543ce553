#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/picture/RunTimeOwned.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteMask.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Texture.h"

class CardCombine;
class CombineCardController;

// One cell of the picture puzzle's 2x2 board: holds at most one piece, and while it is joined
// with a neighbouring cell shows the piece's quarter picture and its class border.
class SlotCombine : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> sprCard;
    platform::Ref<platform::SpriteMask> sprMask;
    platform::Ref<platform::ParticleSystem> VFXCombine;  // optional
    platform::Ref<platform::MeshRenderer> meshBoder;
    platform::Ref<CombineCardController> cardController;
    platform::Ref<platform::Material> matOutLine;
    int Index = 0;
    platform::Ref<CardCombine> CardHold;
    platform::Vector3 cardPos;     // where a piece lies in the slot (world)
    platform::Vector3 posCombine;  // x and z a joined piece slides to (world)
    std::vector<int> combineWith;  // the neighbouring slots joined with this one

    bool IsCombine() const { return !combineWith.empty(); }
    bool CombineDone() const { return combineWith.size() == 2; }
    int CacheCombineCount() const { return static_cast<int>(combineWith.size()); }

    // Index and positions; the slot moves to pos with local z 0, takes its border's own
    // material, places the mask and shows no picture.
    void InitSlot(int index, platform::Vector3 pos, platform::Vector3 posCombineValue,
                  CombineCardController* controller);
    // The piece lies here from now: jumping to cardPos, or placed there at once.
    void FillSlot(CardCombine* cardInComing, bool isJump);
    // No picture, no piece, no joins.
    void FreeSlot();
    void ClearCombine() { combineWith.clear(); }
    void CombineWith(int index);
    void RemoveCombine(int index);
    bool CheckCacheCombine(int index) const;
    // A piece lies here and it is this slot's quarter.
    bool RightPos() const;
    // Joins this slot with `nearSlot` when both hold their own quarter of the same card: both
    // pieces slide to their joined places and the join is made when this slot's piece arrives.
    void CheckCombine(SlotCombine& nearSlot);
    void OnCombine(SlotCombine& nearSlot);
    // A slot left without joins shows no picture.
    void CheckCombineWith();
    // No picture; the piece (when any) back to the slot's centre.
    void ReleaseImage();
    // Shows the piece's quarter picture and its border.
    void FillImage();
    // Pushes the piece off the board with the round's sound; the slot still names it.
    void ReleaseCurrentCard();
    void StopVFX();
    void SetColorBoder(platform::Texture* texture);
    static void SetTexture(platform::Material* material, const std::string& property,
                           platform::Texture* texture);

private:
    RunTimeOwned<platform::Sprite> picture_;  // the last picture shown
    platform::Ref<platform::Sprite> shown_;
};
