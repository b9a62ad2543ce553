/*
 * Runs one battle card from filling its face, through landing on a slot and being picked, to
 * striking, being hit and returning or being destroyed. Taps record the chosen card or enemy on
 * the shared GameBattle. Motions are chains of tweens and delayed calls in which one step starts
 * the next from its callback, so the methods return before their effect is over. Init has to come
 * first, since it sets the attack and health that the fight uses. Once a card is a child of its
 * slot, local position zero is its resting place.
 */
#include "battle/CardBattle.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/GameBattle.h"
#include "battle/GameBattleManager.h"
#include "battle/VFXManager.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/GameBattleData.h"
#include "framework/kit/CustomDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/SpriteTextures.h"
#include "platform/world/Tappable.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"

using namespace platform;

namespace {

Texture2D* TextureOf(Sprite* sprite) {
    return sprite ? SpriteTexture(*sprite) : nullptr;
}

// An index outside the table gives null, so a record with an unknown type or rarity shows no
// picture instead of reading past the end.
Sprite* At(const std::vector<Ref<Sprite>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

CardDataManager* Cards() {
    DataManager* data = DataManager::Instance();
    return data ? data->cardData.get() : nullptr;
}

void Play(std::string_view clip) {
    AudioManager::Instance()->PlayBattle(clip);
}

void Shake(float duration, float strength) {
    if (CameraController* cam = CameraManager::Instance()->Cam.get())
        cam->ShakeCamera(duration, strength);
}

// Calls fn after `seconds` of game time while `owner` lives.
void After(const Object& owner, float seconds, std::function<void()> fn) {
    tweens::DelayedCall(seconds, std::move(fn), false).SetTarget(&owner);
}

void DestroyLater(GameObject* effect, float seconds) {
    if (effect) Destroy(effect, seconds);
}

Vector3 WithY(Vector3 p, float y) {
    p.y = y;
    return p;
}

}  // namespace

GameBattle* CardBattle::Battle() {
    return GameBattleManager::Instance()->gameBattle.get();
}

// Card::Init runs before the stats are read because GetAtk and GetHP look at cardData, not at the
// record passed in.
void CardBattle::Init(const CardDataSO& record) {
    Card::Init(record);
    currentAtk = GetAtk();
    curentHp = GetHP();
    if (attackText) attackText->text = std::to_string(currentAtk);
    if (healthText) healthText->text = std::to_string(curentHp);
    if (CardDataManager* cards = Cards()) {
        if (iconTypeAttack) iconTypeAttack->sprite = At(cards->iconTypeAttacks, record.TypeAttack);
        if (iconClass) iconClass->sprite = cards->GetIconClass(record.Class);
        cardIcon =
            cards->GetIconCard(record.ID, static_cast<ECardRarity>(record.Rarity), record.Star);
    }
    // The first Star marks are lit and the rest switched off: with Star 3, indexes 0 to 2 show.
    // Switching both ways lets the same object be filled again with another record.
    for (size_t i = 0; i < starsIcon.size(); ++i)
        if (starsIcon[i]) starsIcon[i]->SetActive(static_cast<int>(i) < record.Star);
    if (cardMeshRenderer) cardMeshRenderer->material()->SetMainTexture(TextureOf(cardIcon.get()));
    if (cardBorderMeshRenderer) {
        Sprite* frame = nullptr;
        if (GameBattleData* battleData = DataManager::Instance()->gameBattleData.get())
            frame = At(battleData->bgRarityCards, record.Rarity);
        cardBorderMeshRenderer->material()->SetTexture("_Fontcard", TextureOf(frame));
    }
    Brask::CustomDebug::Log("_card.IsNewCard " + std::string(isNewCard() ? "True" : "False") +
                            " -> Name: " + CardName());
    // The shadow stays off until the card has landed in CardMoveToPoint.
    if (shadow) shadow->SetActive(false);
    RefreshDescription();
}

// The record's ID is text, so atoi turns it into the number the stats table is asked for: "12"
// becomes 12, and text that doesn't start with a number becomes 0. Without card data the attack is
// 0.
int CardBattle::GetAtk() const {
    CardDataManager* cards = Cards();
    if (!cards) return 0;
    return cards
        ->GetDataStats(std::atoi(cardData.ID.c_str()), static_cast<ECardRarity>(cardData.Rarity),
                       cardData.Star)
        .ATK;
}

int CardBattle::GetHP() const {
    CardDataManager* cards = Cards();
    if (!cards) return 0;
    return cards
        ->GetDataStats(std::atoi(cardData.ID.c_str()), static_cast<ECardRarity>(cardData.Rarity),
                       cardData.Star)
        .HP;
}

std::string CardBattle::Summary() const {
    return CardName() + " ATK " + std::to_string(currentAtk) + " HP " + std::to_string(curentHp);
}

// Has to be called again after a change to the pick or the health, because the description is a
// stored text and not computed when read.
void CardBattle::RefreshDescription() {
    auto* tap = GetComponent<Tappable>();
    if (!tap) return;
    tap->description = Summary() + (cardIsSelected ? " (picked)" : "");
}

void CardBattle::SetCollider(bool on) {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(on);
}

void CardBattle::OnMouseDown() {
    GameBattle* battle = Battle();
    if (!battle || battle->battleState != EBattleState::Start) return;
    // A tap on an opponent card just records it as the target, whoever's turn it is; starting the
    // attack is not done here.
    if (!isCardUser) {
        battle->currentCardEnemy = this;
        return;
    }
    if (battle->isTurnPlayer) CheckAttack();
}

void CardBattle::CheckAttack() {
    // Neither a card still off the board nor one in the middle of an attack can be picked, so a
    // tap can't break into a running motion.
    if (!isCardUser || !isCardOnGround || isCardOnAttacking) return;
    cardIsSelected = !cardIsSelected;
    if (cardIsSelected) {
        OnSelectCard();
    } else {
        // CancelSelectCard leaves currentCardUser alone, so it is cleared here; otherwise the
        // battle would still hold the card that was just put down.
        if (GameBattle* battle = Battle()) battle->currentCardUser = nullptr;
        CancelSelectCard();
    }
}

void CardBattle::OnSelectCard() {
    if (vfxSelectCard) vfxSelectCard->SetActive(true);
    Play("battle_card_select");
    GameBattle* battle = Battle();
    if (battle) battle->currentCardUser = this;
    tweens::LocalMove(transform(), {0, 1, -1}, 0.15f);
    // Puts down the other selected cards. This doesn't undo the currentCardUser set above, as
    // CancelSelectCard never touches it.
    if (battle)
        for (auto& other : GameBattle::CardList(battle->GetCurrentListCardSelected()))
            if (other && other.get() != this) other->CancelSelectCard();
    // Must follow the loop above: each CancelSelectCard there hides the deselect marks of all the
    // user's board cards, which would wipe out the marks shown here.
    if (isCardUser) EnableDeselect();
    RefreshDescription();
}

// Shows the mark on the user's other board cards and hides it on this one, told apart by Id().
void CardBattle::EnableDeselect() {
    if (vfxDeselect) vfxDeselect->SetActive(false);
    GameBattle* battle = Battle();
    if (!battle) return;
    for (auto& card : battle->listCardUserOnBoard)
        if (card && card->Id() != Id() && card->vfxDeselect) card->vfxDeselect->SetActive(true);
}

void CardBattle::DisableDeselect() {
    GameBattle* battle = Battle();
    if (!battle) return;
    for (auto& card : battle->listCardUserOnBoard)
        if (card && card->vfxDeselect) card->vfxDeselect->SetActive(false);
}

// Serves both for dropping a pick and for the end of a turn. Clearing isCardOnAttacking makes the
// card pickable again, and the move to local zero takes it back from its raised position to the
// slot.
void CardBattle::CancelSelectCard() {
    DisableDeselect();
    if (vfxSelectCard) vfxSelectCard->SetActive(false);
    cardIsSelected = false;
    isCardOnAttacking = false;
    tweens::LocalMove(transform(), Vector3::zero(), 0.15f);
    RefreshDescription();
}

void CardBattle::Attack(CardBattle* target, Action onComplete) {
    if (!target) return;
    if (vfxSelectCard) vfxSelectCard->SetActive(false);
    DisableDeselect();
    isCardOnAttacking = true;
    // The callbacks run later, when either card may be gone, so both are held as Ref and tested
    // again before use.
    Ref<CardBattle> victim = target;
    Ref<CardBattle> self = this;
    StartTypeAttack(target, false, [this, self, victim, onComplete = std::move(onComplete)] {
        if (!self || !victim) return;
        VfxHurt(victim.get());
        bool dead = victim->TakeDamage(currentAtk);
        // The 0.5 s wait equals the length of the health count in TakeDamage, so the number has
        // run down before the target dies or strikes back.
        After(*this, 0.5f, [this, victim, dead, onComplete] {
            if (!victim) return;
            if (dead) {
                // The order matters: onComplete runs before the victim is taken off the board, and
                // VfxDie needs the victim's position, so Destroy comes last. EndTurn is not called
                // in this branch.
                if (onComplete) onComplete();
                if (GameBattle* battle = Battle()) battle->RemoveCardOnBoard(victim.get());
                Play("battle_card_attack");
                VfxDie(victim.get());
                Destroy(&victim->gameObject());
            } else {
                victim->CounterAttack(this);
            }
        });
    });
}

void CardBattle::CounterAttack(CardBattle* card) {
    if (!card) return;
    isCardOnAttacking = true;
    Ref<CardBattle> attacker = card;
    Ref<CardBattle> self = this;
    StartTypeAttack(card, true, [this, self, attacker] {
        if (!self || !attacker) return;
        VfxHurt(attacker.get());
        bool dead = attacker->TakeDamage(currentAtk);
        // The attacker is checked again inside because another 0.5 s passes. If it died, EndTurnD
        // gets this card and its side, since the attacker can't return any more.
        After(*this, 0.5f, [this, attacker, dead] {
            GameBattle* battle = Battle();
            if (dead) {
                if (attacker) {
                    if (battle) battle->RemoveCardOnBoard(attacker.get());
                    VfxDie(attacker.get());
                    Destroy(&attacker->gameObject());
                }
                if (battle) battle->EndTurnD(this, isCardUser);
                return;
            }
            // Both return together; the turn ends once, through the attacker's return.
            EndTurn(nullptr);
            if (attacker && battle) battle->EndTurnD(attacker.get(), attacker->isCardUser);
        });
    });
}

void CardBattle::StartTypeAttack(CardBattle* cardHurt, bool isCounterAttack, Action onComplete) {
    // The target's position is read once at the start, so the strike goes to where it stood then.
    // Without a target the card's own position is used.
    Vector3 hurtAt = cardHurt ? cardHurt->transform().position() : transform().position();
    // TypeAttack 0 is the melee lunge, where the card itself moves; any other value sends a
    // projectile and leaves the card in place.
    if (cardData.TypeAttack != 0) {
        Play(isCounterAttack ? "battle_card_counterattack" : "battle_card_attack_ranged");
        GameObject* projectile = VFXManager::Instance()->PlayVFXProjectileBattle(
            cardData.Class, WithY(transform().position(), 0.5f));
        if (!projectile) {
            // Without its effect the hit still lands when the flight would have.
            After(*this, 0.5f, std::move(onComplete));
            return;
        }
        projectile->transform().SetLocalScale(Vector3::one() * 3.0f);
        // The projectile is tested through a Ref on arrival, as it may have been destroyed during
        // its flight.
        Ref<GameObject> flying = projectile;
        tweens::Jump(projectile->transform(), hurtAt, 3, 1, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([flying, onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
                if (flying) Destroy(flying.get());
            });
        return;
    }
    Play(isCounterAttack ? "battle_card_counterattack" : "battle_card_attack");
    Vector3 to;
    float duration;
    // A counter-attack is a short push of 2 along z from the card's own place, while an attack
    // travels to 10 short of the target. For a user card attacking a target at (0, 0, 12) the goal
    // is (0, 1, 2); an opponent card stops on the other side, at z 22. The card stays there until
    // EndTurn or CancelSelectCard moves it home.
    if (isCounterAttack) {
        to = transform().position() + Vector3{0, 1, isCardUser ? 2.0f : -2.0f};
        duration = 0.1f;
    } else {
        to = hurtAt + Vector3{0, 1, isCardUser ? -10.0f : 10.0f};
        duration = 0.25f;
    }
    // InBack draws the card back a little before it shoots forward.
    tweens::Move(transform(), to, duration).SetEase(Ease::InBack).OnComplete(std::move(onComplete));
}

void CardBattle::VfxHurt(CardBattle* cardHurt) {
    if (!cardHurt) return;
    Vector3 at = WithY(cardHurt->transform().position(), 3);
    VFXManager* vfx = VFXManager::Instance();
    GameObject* effect = nullptr;
    // The striking card's attack type and class choose the effect, not those of the card being
    // hit.
    if (cardData.TypeAttack != 0) {
        effect = vfx->PlayVFXImpactProjectileBattle(cardData.Class, at);
        if (effect) effect->transform().SetLocalScale(Vector3::one() * 4.0f);
    } else {
        effect = vfx->PlayVFXHitMeleeBattle(cardData.Class, at);
        if (effect) effect->transform().SetLocalScale(Vector3::one() * 5.0f);
    }
    DestroyLater(effect, 1.25f);
    Transform& hurt = cardHurt->transform();
    // The hit card shrinks to half size in 0.2 s and grows back to full size in 0.1 s.
    tweens::Scale(hurt, 0.5f, 0.2f).SetEase(Ease::OutFlash).OnComplete([&hurt] {
        tweens::Scale(hurt, 1.0f, 0.1f);
    });
}

bool CardBattle::TakeDamage(int damage) {
    int before = curentHp;
    // The health drops at once and only the label counts down afterwards. With 30 health and 45
    // damage the result is 0, not -15, the label runs from 30 to 0 and the method returns true.
    curentHp = std::max(0, curentHp - damage);
    // The upper bound of the integer Range is exclusive, so the clip number is 1, 2 or 3.
    Play("battle_card_voice_attack_" + std::to_string(Random::Range(1, 4)));
    if (healthText) {
        if (Transform* label = healthText->transform().parent()) {
            tweens::Scale(*label, 2.5f, 0.1f).SetEase(Ease::OutFlash).OnComplete([label] {
                tweens::Scale(*label, 1.0f, 0.1f).SetEase(Ease::InFlash).SetDelay(0.3f);
            });
        }
    }
    Shake(0.1f, 0.5f);
    Ref<TextMesh> label = healthText;
    // The count can report 0 more than once, and this flag lets the strong shake happen just the
    // first time. It sits behind a shared pointer so that the lambda can change it and its copies
    // share it.
    auto shaken = std::make_shared<bool>(false);
    tweens::Value<int>(before, curentHp, 0.5f, [label, shaken](int shown) {
        if (label) label->text = std::to_string(shown);
        if (shown <= 0 && !*shaken) {
            *shaken = true;
            Shake(0.2f, 1);
        }
    }).SetTarget(this);
    RefreshDescription();
    return curentHp <= 0;
}

// Reads the dying card's position, so it has to be called before that card is destroyed. The
// explosion is a separate object and removes itself after 1 s.
void CardBattle::VfxDie(CardBattle* card) {
    if (!card) return;
    GameObject* effect =
        VFXManager::Instance()->PlayVFXExplosionBattle(WithY(card->transform().position(), 1));
    if (effect) effect->transform().SetLocalScale(Vector3::one() * 7.0f);
    DestroyLater(effect, 1);
}

// The selection and attack flags are cleared on arrival, not at the start, so the card can't be
// picked while it is still travelling back.
void CardBattle::EndTurn(Action onComplete) {
    tweens::LocalMove(transform(), Vector3::zero(), 0.25f)
        .SetEase(Ease::InExpo)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            CancelSelectCard();
            if (onComplete) onComplete();
        });
}

void CardBattle::CardMoveToPoint(BoadCardBattle& pointCardBoard, int index, float ds, float dj,
                                 Action onComplete) {
    Transform* slot = pointCardBoard.GetPointCardSpawn(index);
    // With an index that has no slot the card stays as it was and onComplete is not called.
    if (!slot) return;
    isCardOnGround = true;
    // Keeping the world position leaves the card where it is on screen while the slot already
    // counts as taken, so the next check for a free slot skips it although the jump hasn't begun.
    transform().SetParent(slot, true);
    SetCollider(true);
    tweens::LocalJump(transform(), Vector3::zero(), 10, 1, 0.35f)
        .SetDelay(ds + dj)
        .SetEase(Ease::InSine)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (CardRarity() == ECardRarity::Ultimate) Debug::Log(CardName() + " Ultimate");
            if (onComplete) onComplete();
            if (shadow) shadow->SetActive(true);
        });
    // The card is turned over at once and flips back during the jump. With ds + dj = 0.3 the jump
    // lasts from 0.3 to 0.65 s and the flip from 0.425 to 0.625 s, so the card lies flat just
    // before it lands.
    transform().SetLocalEulerAngles({0, 180, -180});
    tweens::LocalRotate(transform(), Vector3::zero(), 0.2f)
        .SetDelay(ds + dj + 0.125f)
        .SetEase(Ease::InCirc);
    RefreshDescription();
}
