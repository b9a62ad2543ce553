#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardTilt.h"
#include "data/ECardRarity.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Animator.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

// A card dealt from a pack onto the opening grid. It lies face down; a tap reveals it (a
// quick flip up to Epic, a long spin in front of a dark backdrop for Legendary and Ultimate)
// with a new-card or duplicate badge. Once the pack's four cards are revealed, a tap files
// it: a new card flies to the shelf, a duplicate turns into gems. The fourth filing closes the
// opening view or opens the next pack of a multi-pack reward.
//
// The card's object holds the collider that takes the taps (and the front end's marker);
// the tilt sits on a child, and the card hands it the drag and release hooks.
class PromoCard : public Card {
public:
    platform::Ref<platform::TextMesh> nameText;
    platform::Ref<platform::SpriteRenderer> iconClass;
    platform::Ref<platform::TextMesh> attackText;
    platform::Ref<platform::TextMesh> healthText;
    platform::Ref<platform::TextMesh> desText;
    platform::Ref<platform::Transform> dulicateNotify;
    platform::Ref<platform::Transform> cardNewNotify;
    platform::Ref<platform::Transform> cardGraphic;  // what the reveal tweens turn
    platform::Ref<platform::MeshRenderer> cardMeshRenderer;
    // 0: border of Common to Legendary, 1: border of Ultimate; 0 and 2 carry the card back.
    std::vector<platform::Ref<platform::MeshRenderer>> cardBorderMeshRenderer;
    platform::Ref<CardTilt> cardTilt;
    bool isOpenCard = false;
    bool canOpenCard = false;
    platform::Ref<platform::Sprite> cardIcon;
    std::vector<platform::Ref<platform::GameObject>> starsIcon;
    platform::Ref<platform::GameObject> maskCard;
    platform::Ref<platform::GameObject> handTutorialOpenCard;
    int indexOpen = 0;  // event-table number raised at the start of the reveal
    int indexEnd = 0;   // and at its end
    platform::Ref<platform::AudioClip> card_common_flip;
    platform::Ref<platform::AudioClip> card_rare_flip;
    platform::Ref<platform::AudioClip> card_unique_flip;
    platform::Ref<platform::AudioClip> card_epic_flip;
    platform::Ref<platform::AudioClip> card_epic_appear;  // not played
    platform::Ref<platform::AudioClip> card_legendary_flip;
    platform::Ref<platform::AudioClip> card_legendary_appear;
    platform::Ref<platform::AudioClip> card_ultimate_flip;
    platform::Ref<platform::AudioClip> card_ultimate_appear;
    bool isClickFill = false;  // the shelf flight was started
    bool isDrag = false;       // not read
    platform::Ref<platform::Animator> animator;
    platform::Vector2 pointDown;  // not read
    float direct = 0;             // not read
    float valScreen = 0;          // set by Init; not read
    bool isClick = false;         // not read
    platform::Ref<platform::ParticleSystem> VFXFill;

    int idSelect() const { return idSelect_; }
    void SetidSelect(int value) { idSelect_ = value; }

    // Fills the card from the record: the base Card::Init first, then texts, stars, pictures,
    // the face hidden under the mask, and the reveal's event numbers. A slot of its own: a call
    // through Card runs only the base.
    virtual void Init(const CardDataSO& record);
    // The card back shows the pack's rarity.
    void InitBackwardCard(ECardRarity rarityPack);

    // A tap on the card: reveal it, or file it once all four are revealed.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void OpenCard();
    // Shows the duplicate's gems (paid when its pack was recorded), counts the card as filed
    // and destroys it.
    void CheckDuplicateCard();
    // The fill-all button's filing of this card (cards already flying or filed are left).
    void FillToShelf();
    // Counts a filed card; the fourth closes the pack 0.5 s later.
    void CheckFullAllCards();
    // Gems for a duplicate: 5, 10, 15, 25, 40, 80 by the first store row of the current
    // collection not bought out, 0 once all six are.
    static int GetRewardByRarityUnlock();
    // The landing effect on the shelf.
    void PlayVfxFillCard();
    void SetCanDragTile(bool value);

    // True once the card was turned into gems or landed (or started its flight).
    bool filed() const { return filed_; }
    // Pays a duplicate's gems in the commit that records its pack's cards, so a stop or a quit
    // before it is filed loses none. Nothing for a new card.
    void PayDuplicateOnLanding();

private:
    void FileTap();
    void FileCard();
    void RevealEnd();
    void RotationEnd();
    void ShowRevealedFace();
    void RaiseEvents(int number);
    platform::Routine DisableColliderAtEndOfFrame();
    platform::Routine ShrinkAtEndOfFrame();
    void Describe(const std::string& text);
    platform::AudioClip* FlipClip() const;

    int idSelect_ = 0;
    bool filed_ = false;
    int duplicateGems_ = 0;  // paid on landing
    platform::Vector3 premiumStart_;
};
