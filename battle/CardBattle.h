#pragma once

#include <functional>
#include <vector>

#include "battle/BoadCardBattle.h"
#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

class GameBattle;

// One card of the battle as a 3D object: its face with scaled attack and health, class and
// attack-type icons and star marks; the player's taps pick it or the opponent card to attack;
// it runs the attack and counter-attack motions, takes damage, dies, and jumps from its stack
// onto a board slot.
//
// An exchange: the attacker moves (melee lunge or ranged projectile); on arrival the target
// takes the attacker's attack; 0.5 s later a dead target is removed and the attacker's turn
// ends, while a living target strikes back once; 0.5 s after that hit a dead attacker is
// removed and the turn ends through the counter-attacker, or both return and the turn ends
// once.
class CardBattle : public Card {
public:
    using Action = std::function<void()>;

    platform::Ref<platform::SpriteRenderer> iconClass;
    platform::Ref<platform::SpriteRenderer> iconTypeAttack;
    platform::Ref<platform::TextMesh> attackText;
    // Its parent is the label that pulses on a hit.
    platform::Ref<platform::TextMesh> healthText;
    platform::Ref<platform::MeshRenderer> cardMeshRenderer;        // face, "_MainTex"
    platform::Ref<platform::MeshRenderer> cardBorderMeshRenderer;  // frame, "_Fontcard"
    platform::Ref<platform::Sprite> cardIcon;
    std::vector<platform::Ref<platform::GameObject>> starsIcon;
    platform::Ref<platform::GameObject> vfxSelectCard;
    platform::Ref<platform::GameObject> vfxDeselect;
    platform::Ref<platform::GameObject> shadow;

    bool cardIsSelected = false;
    bool isCardUser = false;
    bool isCardOnAttacking = false;
    bool isCardOnGround = false;
    int currentAtk = 0;
    int curentHp = 0;

    // Hides Card::Init: runs it, then fixes the scaled attack and health and fills the face.
    void Init(const CardDataSO& record);

    // The scaled attack and health of the record's id, rarity and star.
    int GetAtk() const;
    int GetHP() const;

    // Taps reach the card through its collider.
    void OnMouseDown() override;

    // Attacks `target` (nothing at all without one); onComplete runs only when the target dies.
    void Attack(CardBattle* target, Action onComplete);
    // The one strike back of a surviving target at its attacker.
    void CounterAttack(CardBattle* card);
    // Lowers the health (never below 0) with its sound, pulse, shakes and count; true when the
    // card died.
    bool TakeDamage(int damage);
    // The hit effect of this card on cardHurt, and cardHurt's flinch.
    void VfxHurt(CardBattle* cardHurt);
    void VfxDie(CardBattle* card);
    // The attack motion towards cardHurt; onComplete runs on arrival.
    void StartTypeAttack(CardBattle* cardHurt, bool isCounterAttack, Action onComplete);
    // Back onto the slot in 0.25 s and deselected, then onComplete.
    void EndTurn(Action onComplete);
    // Becomes a child of slot `index` at once; the jump onto it starts after ds + dj seconds.
    void CardMoveToPoint(BoadCardBattle& pointCardBoard, int index, float ds, float dj,
                         Action onComplete = nullptr);

    void CheckAttack();
    void OnSelectCard();
    void CancelSelectCard();
    void EnableDeselect();
    void DisableDeselect();

    // "NAME ATK a HP h" as the front end lists the card.
    std::string Summary() const;

private:
    static GameBattle* Battle();
    void RefreshDescription();
    void SetCollider(bool on);
};
