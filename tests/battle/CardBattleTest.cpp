/*
 * Checks how battle cards scale their stats, attack, counter, take taps and land on slots, in a
 * match with nothing dealt. Each test places the cards it needs, then either calls Attack
 * directly, which leaves the turn out of it, or opens a turn and taps the cards, so that the
 * battle starts the attack on its next step. Time moves only when the engine is stepped, mostly by
 * StepUntil in steps of 1 ms, which is why the tolerances are a few milliseconds. Sounds are
 * counted from the recorder's last Clear, so the tests that count them clear it before the first
 * tap or attack.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/core/Objects.h"
#include "platform/world/Tappable.h"

using namespace platform;

namespace {

class CardBattleTest : public BattleTest {
protected:
    // The base fixture is built first, so the scene and its manager exist when the match is made.
    // EmptyBattle also shows the banner dialog and steps the engine once.
    CardBattleTest() { battle = EmptyBattle(); }

    // A strong melee card, a weak melee card and a ranged card.
    CardDataSO Strong() const { return Row("1", ECardRarity::Ultimate, 5); }
    CardDataSO Weak() const { return Row("1"); }
    CardDataSO Ranged(ECardRarity r = ECardRarity::Common, int star = 1) const {
        return Row("2", r, star);
    }

    // The match the manager holds too. The hit-time test builds further ones and leaves this
    // pointer on the first.
    GameBattle* battle = nullptr;
};

}  // namespace

// The cards come straight from the template with no board or match, so the numbers are Init's own
// work. The common one-star case keeps the base values, and the epic three-star case multiplies
// both by 8.5: 10 becomes 85 and 18 becomes 153.
TEST_F(CardBattleTest, StatsAreScaledByRarityAndStarAndStarMarksShowBelowTheCount) {
    struct Case {
        ECardRarity rarity;
        int star;
        int atk, hp;
    };
    // Puddle Sprite: base attack 10, health 18.
    for (Case c : {Case{ECardRarity::Rare, 2, 26, 46}, Case{ECardRarity::Common, 1, 10, 18},
                   Case{ECardRarity::Epic, 3, 85, 153}, Case{ECardRarity::Ultimate, 5, 311, 560}}) {
        SCOPED_TRACE(ToString(c.rarity) + " " + std::to_string(c.star));
        CardBattle* card = Instantiate(*BattleTemplates::Card());
        card->Init(Ranged(c.rarity, c.star));
        EXPECT_EQ(card->currentAtk, c.atk);
        EXPECT_EQ(card->curentHp, c.hp);
        EXPECT_EQ(card->attackText->text, std::to_string(c.atk));
        EXPECT_EQ(card->healthText->text, std::to_string(c.hp));
        EXPECT_EQ(card->Atk(), 10);  // the record's base value stays on the card
        // Asserted because the loop below indexes five marks. With two stars, marks 0 and 1 are on
        // and 2 to 4 are off.
        ASSERT_EQ(card->starsIcon.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(card->starsIcon[i]->activeSelf(), i < c.star) << i;
        // A card starts without a shadow; the landing test at the end of these tests sees it
        // switched on.
        EXPECT_FALSE(card->shadow->activeSelf());
    }
}

// The battle card's Init hides the base card's instead of overriding it. Through a base reference
// only the record is set, so the id is there while attack stays 0 and its text empty. Were Init
// one virtual function, attack would be 26 after the first call already.
TEST_F(CardBattleTest, TheCardsInitHasASlotOfItsOwn) {
    CardBattle* card = Instantiate(*BattleTemplates::Card());
    static_cast<Card&>(*card).Init(Ranged(ECardRarity::Rare, 2));
    EXPECT_EQ(card->Id(), 2);
    EXPECT_EQ(card->currentAtk, 0);
    EXPECT_EQ(card->attackText->text, "");
    card->Init(Ranged(ECardRarity::Rare, 2));
    EXPECT_EQ(card->currentAtk, 26);
}

// Attack is called directly with a completion. The order checked is the hit at 0.25 s, the
// completion half a second later while the target is still listed, its removal from the list, then
// its destruction.
TEST_F(CardBattleTest, AKillRunsTheAttackersCompletionThenRemovesTheTargetWithoutACounter) {
    CardBattle* attacker = Place(*battle, Strong(), true, 0);
    CardBattle* target = Place(*battle, Weak(), false, 0);
    int attackerHp = attacker->curentHp;
    AudioRecorder::Current().Clear();
    bool targetOnBoardAtCompletion = false;
    int completions = 0;
    double start = Now();
    double completedAt = -1;
    // The handle turns false once the card is destroyed. The raw pointer would dangle by then, so
    // what follows the attack reads the target through this.
    Ref<CardBattle> victim = target;
    attacker->Attack(target, [&] {
        ++completions;
        completedAt = Now() - start;
        targetOnBoardAtCompletion = battle->listCardEnemyOnBoard.size() == 1;
        EXPECT_EQ(Played("battle_card_attack"), 1);  // the lunge's sound only, so far
    });
    EXPECT_TRUE(attacker->isCardOnAttacking);
    double hit = StepUntil([&] { return victim->curentHp == 0; });
    EXPECT_NEAR(hit, 0.25, 0.002);
    StepUntil([&] { return completions > 0; });
    EXPECT_NEAR(completedAt, 0.75, 0.003);
    EXPECT_TRUE(targetOnBoardAtCompletion);
    // StepUntil stops right after the step that ran the completion, so the removal happened within
    // that same step.
    EXPECT_TRUE(battle->listCardEnemyOnBoard.empty());
    EXPECT_EQ(Played("battle_card_attack"), 2);  // and the kill's, at the removal
    engine.Step(0.001);
    EXPECT_FALSE(victim);  // destroyed at the end of that frame
    // Goes well past 0.85 s, when a melee counter would have landed. Unchanged health then shows
    // there was no counter, and the count of 1 that the completion did not run again.
    engine.Advance(1.5, 0.01);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(attacker->curentHp, attackerHp);  // no counter-attack
    EXPECT_EQ(Played("battle_card_counterattack"), 0);
    EXPECT_EQ(attacker->healthText->text, std::to_string(attackerHp));
}

// The attack is started by taps here, so the turn's end is the battle's own work. The weak
// attacker leaves the strong defender alive and dies of its counter.
TEST_F(CardBattleTest, ACounterKillRemovesTheAttackerAndEndsTheTurnOnceThroughTheCounter) {
    CardBattle* attacker = Place(*battle, Weak(), true, 0);
    Place(*battle, Weak(), true, 1);  // the player keeps a card, so the match goes on
    CardBattle* defender = Place(*battle, Strong(), false, 0);
    OpenTurn(*battle, true);
    Ref<CardBattle> gone = attacker;
    AudioRecorder::Current().Clear();
    // The taps only record the pair; the following step starts the attack. The clock is read after
    // that step, so the 1.35 s count from the attack's start.
    attacker->OnMouseDown();
    defender->OnMouseDown();
    engine.Step(0.001);
    ASSERT_EQ(battle->battleState, EBattleState::Playing);
    double start = Now();
    StepUntil([&] { return !gone; });
    // Hit at 0.25, the counter 0.5 later lunges for 0.1 s, the attacker gone 0.5 after that hit.
    EXPECT_NEAR(Now() - start, 1.35, 0.005);
    EXPECT_EQ(battle->listCardUserOnBoard.size(), 1u);
    // Only the attack, counter and voice sounds: no kill sound for a counter kill.
    EXPECT_EQ(Played("battle_card_attack"), 1);
    EXPECT_EQ(Played("battle_card_counterattack"), 1);
    // The counter-attacker returns in 0.25 s; the refills run (the player's has nothing to move:
    // 0.85 s) and the turn passes to the opponent once.
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    // One sound for the opponent's turn and none for the player's show that the turn was handed
    // over a single time.
    EXPECT_FALSE(battle->isTurnPlayer);
    EXPECT_EQ(Played("battle_opponent_turn"), 1);
    EXPECT_EQ(Played("battle_your_turn"), 0);
    // Local zero is the middle of the card's own slot, so the defender is back from its lunge.
    EXPECT_EQ(defender->transform().localPosition(), Vector3::zero());
    EXPECT_FALSE(defender->isCardOnAttacking);
}

// Neither card dies, so the turn must end once although both cards have to travel back.
TEST_F(CardBattleTest, WhenBothSurviveBothReturnTogetherAndTheTurnEndsOnce) {
    CardBattle* attacker = Place(*battle, Ranged(ECardRarity::Legendary, 1), true, 0);
    CardBattle* defender = Place(*battle, Row("5", ECardRarity::Legendary, 1), false, 0);
    OpenTurn(*battle, true);
    AudioRecorder::Current().Clear();
    attacker->OnMouseDown();
    defender->OnMouseDown();
    engine.Step(0.001);
    // Ranged hit at 0.5, the melee counter-lunge lands 0.1 after the following 0.5 s, and both
    // return 0.5 + 0.25 s after that.
    double start = Now();
    // Read before the blow lands, so the first value below it marks the moment of the hit. The
    // attacker's value further down is read the same way, before the counter.
    int defenderFull = defender->GetHP();
    StepUntil([&] { return defender->curentHp < defenderFull; });
    EXPECT_NEAR(Now() - start, 0.5, 0.003);
    int attackerFull = attacker->GetHP();
    StepUntil([&] { return attacker->curentHp < attackerFull; });
    EXPECT_NEAR(Now() - start, 1.1, 0.005);
    // Both must live, or what follows would be timing a kill instead of a joint return.
    ASSERT_GT(attacker->curentHp, 0);
    ASSERT_GT(defender->curentHp, 0);
    // At the counter's hit the defender is still out of its slot; it goes home only with the
    // attacker.
    EXPECT_NE(defender->transform().localPosition(), Vector3::zero());
    StepUntil([&] { return attacker->isCardOnAttacking == false && !defender->isCardOnAttacking; });
    EXPECT_NEAR(Now() - start, 1.85, 0.005);
    EXPECT_EQ(attacker->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(defender->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(battle->currentCardUser.get(), nullptr);
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    EXPECT_EQ(Played("battle_opponent_turn"), 1);
    EXPECT_EQ(Played("battle_your_turn"), 0);
    EXPECT_EQ(Played("battle_card_counterattack"), 1);
}

TEST_F(CardBattleTest, HitTimesOfMeleeRangedAndCounterAttacks) {
    struct Case {
        const char* name;
        bool rangedAttacker, rangedDefender;
        // The counter lands 0.5 s after the hit plus its own travel, 0.1 s for a melee defender
        // and 0.5 s for a ranged one. Melee on ranged gives 0.25 + 0.5 + 0.5 = 1.25, ranged on
        // melee 0.5 + 0.5 + 0.1 = 1.1.
        double hit, counterHit;  // from the attack's start
    };
    for (Case c : {Case{"melee on melee", false, false, 0.25, 0.85},
                   Case{"melee on ranged", false, true, 0.25, 1.25},
                   Case{"ranged on melee", true, false, 0.5, 1.1},
                   Case{"ranged on ranged", true, true, 0.5, 1.5}}) {
        SCOPED_TRACE(c.name);
        GameBattle* b = EmptyBattle();
        // Both cards have to survive the first blow, since a killed defender never counters and
        // the second wait would run to its limit.
        auto tough = [&](bool ranged) {
            return ranged ? Ranged(ECardRarity::Ultimate, 1) : Row("5", ECardRarity::Ultimate, 1);
        };
        CardBattle* attacker = Place(*b, tough(c.rangedAttacker), true, 0);
        CardBattle* defender = Place(*b, tough(c.rangedDefender), false, 0);
        int a = attacker->curentHp, d = defender->curentHp;
        double start = Now();
        // The completion may be null.
        attacker->Attack(defender, nullptr);
        StepUntil([&] { return defender->curentHp < d; });
        EXPECT_NEAR(Now() - start, c.hit, 0.003);
        StepUntil([&] { return attacker->curentHp < a; });
        EXPECT_NEAR(Now() - start, c.counterHit, 0.005);
        // Lets the cards finish their way home before the match is destroyed. The step after
        // Destroy carries the destruction out, so the next case starts without this match's cards.
        engine.Advance(2, 0.01);
        Destroy(&b->gameObject());
        engine.Step();
    }
}

// The two cards stand in different slots, and x staying at 0 shows that the lunge goes straight
// ahead and not across to the attacker.
TEST_F(CardBattleTest, AMeleeCounterOnlyLungesInPlaceAndARangedOneFliesAtTheAttacker) {
    CardBattle* attacker = Place(*battle, Row("5", ECardRarity::Ultimate, 1), true, 0);
    CardBattle* defender = Place(*battle, Row("5", ECardRarity::Ultimate, 1), false, 2);
    Vector3 home = defender->transform().position();
    int a = attacker->curentHp;
    attacker->Attack(defender, nullptr);
    StepUntil([&] { return attacker->curentHp < a; });
    // An opponent card lunges 2 units towards the player's side, one up.
    Vector3 lunge = defender->transform().position() - home;
    EXPECT_NEAR(lunge.x, 0, 1e-3);
    EXPECT_NEAR(lunge.y, 1, 1e-3);
    EXPECT_NEAR(lunge.z, -2, 1e-3);
}

// TakeDamage returns whether the card is at zero health, also for a card that was there already.
// From 20, a hit of 19 leaves 1, a hit of 1 leaves 0, and a further 50 is cut off at 0.
TEST_F(CardBattleTest, HealthNeverDropsBelowZeroAndAnExactHitKills) {
    CardBattle* card = Place(*battle, Weak(), false, 0);  // 20 health
    EXPECT_FALSE(card->TakeDamage(19));
    EXPECT_EQ(card->curentHp, 1);
    EXPECT_TRUE(card->TakeDamage(1));
    EXPECT_EQ(card->curentHp, 0);
    EXPECT_TRUE(card->TakeDamage(50));
    EXPECT_EQ(card->curentHp, 0);
    engine.Advance(0.6, 0.01);
    // The number drops at once, but its text is compared only after 0.6 s have passed.
    EXPECT_EQ(card->healthText->text, "0");
}

// Goes through the tap rules in turn: a closed turn, a pick and its release on the player's turn,
// then the opponent's turn.
TEST_F(CardBattleTest, TapsPickAndReleaseTheCardAndSetTheTarget) {
    CardBattle* mine = Place(*battle, Weak(), true, 0);
    CardBattle* other = Place(*battle, Ranged(), true, 1);
    CardBattle* theirs = Place(*battle, Weak(), false, 0);

    // Outside an open turn a tap does nothing.
    for (EBattleState state : {EBattleState::None, EBattleState::Playing, EBattleState::Win}) {
        battle->battleState = state;
        mine->OnMouseDown();
        theirs->OnMouseDown();
        EXPECT_FALSE(mine->cardIsSelected);
        EXPECT_EQ(battle->currentCardUser.get(), nullptr);
        EXPECT_EQ(battle->currentCardEnemy.get(), nullptr);
    }

    OpenTurn(*battle, true);
    AudioRecorder::Current().Clear();
    TapCard(mine->gameObject().name());  // a real tap through the camera
    EXPECT_TRUE(mine->cardIsSelected);
    EXPECT_EQ(battle->currentCardUser.get(), mine);
    EXPECT_TRUE(mine->vfxSelectCard->activeSelf());
    // Picking a card marks the player's other cards as not chosen; the picked one carries only the
    // selection effect.
    EXPECT_TRUE(other->vfxDeselect->activeSelf());
    EXPECT_FALSE(mine->vfxDeselect->activeSelf());
    EXPECT_EQ(Played("battle_card_select"), 1);
    engine.Advance(0.2, 0.01);
    // A picked card is raised one unit and moved one unit along negative z from its slot, and is
    // there within 0.2 s.
    EXPECT_EQ(mine->transform().localPosition(), Vector3(0, 1, -1));
    EXPECT_NE(mine->GetComponent<Tappable>()->description.find("(picked)"), std::string::npos);

    // A second tap on it releases it: it sinks back in 0.15 s.
    TapCard(mine->gameObject().name());
    EXPECT_FALSE(mine->cardIsSelected);
    EXPECT_EQ(battle->currentCardUser.get(), nullptr);
    EXPECT_FALSE(other->vfxDeselect->activeSelf());
    EXPECT_FALSE(mine->vfxSelectCard->activeSelf());
    engine.Advance(0.2, 0.01);
    EXPECT_EQ(mine->transform().localPosition(), Vector3::zero());

    // On the opponent's turn the player's cards ignore taps; an opponent card is still taken.
    OpenTurn(*battle, false);
    battle->listCardEnemyOnBoard.clear();  // keeps the opponent from moving
    mine->OnMouseDown();
    EXPECT_FALSE(mine->cardIsSelected);
    theirs->OnMouseDown();
    EXPECT_EQ(battle->currentCardEnemy.get(), theirs);
}

// The mark for cards not chosen goes by id, so a second copy of the picked card stays unmarked.
// The pick itself goes by the card object, so tapping the second copy moves the pick to it and
// releases the first.
TEST_F(CardBattleTest, TwoCopiesOfOneCardArePickedAndReleasedIndependently) {
    CardBattle* first = Place(*battle, Weak(), true, 0);
    CardBattle* second = Place(*battle, Weak(), true, 1);
    CardBattle* third = Place(*battle, Ranged(), true, 2);
    OpenTurn(*battle, true);
    first->OnMouseDown();
    EXPECT_FALSE(second->vfxDeselect->activeSelf());  // the same id is not marked
    EXPECT_TRUE(third->vfxDeselect->activeSelf());
    second->OnMouseDown();
    EXPECT_FALSE(first->cardIsSelected);
    EXPECT_TRUE(second->cardIsSelected);
    EXPECT_EQ(battle->currentCardUser.get(), second);
    EXPECT_FALSE(first->vfxSelectCard->activeSelf());
    second->OnMouseDown();
    EXPECT_FALSE(second->cardIsSelected);
    EXPECT_FALSE(first->cardIsSelected);
    EXPECT_EQ(battle->currentCardUser.get(), nullptr);
}

TEST_F(CardBattleTest, ATargetTappedFirstIsAttackedOnceAnOwnCardIsPicked) {
    CardBattle* mine = Place(*battle, Strong(), true, 0);
    CardBattle* theirs = Place(*battle, Weak(), false, 0);
    OpenTurn(*battle, true);
    theirs->OnMouseDown();
    // Gives the battle a step in which it could act. With a target alone it stays in Start, and
    // the attack begins on the first step with both cards set.
    engine.Step(0.001);
    EXPECT_EQ(battle->battleState, EBattleState::Start);
    mine->OnMouseDown();
    engine.Step(0.001);
    EXPECT_EQ(battle->battleState, EBattleState::Playing);
    EXPECT_TRUE(mine->isCardOnAttacking);
}

TEST_F(CardBattleTest, AnAttackWithoutATargetDoesNothing) {
    CardBattle* mine = Place(*battle, Strong(), true, 0);
    bool ran = false;
    mine->Attack(nullptr, [&] { ran = true; });
    // Two seconds exceed the longest hit time measured above, 1.5 s, so a late start of the attack
    // or its completion would show.
    engine.Advance(2, 0.01);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(mine->isCardOnAttacking);
    EXPECT_EQ(mine->transform().localPosition(), Vector3::zero());
}

TEST_F(CardBattleTest, ACardSentToASlotIsItsChildAtOnceAndLandsFaceUpAfterItsDelay) {
    CardBattle* card = battle->CreateCard(*battle->_pointCardUserSpawn, Weak(), true, 0.5f, 0);
    // Lets the new card come to rest, so that the position read next is a fixed starting point.
    engine.Advance(0.3, 0.01);
    EXPECT_TRUE(battle->_pointCardUserBoard->CheckSlotOnGround(1));
    Vector3 start = card->transform().position();
    bool landed = false;
    card->CardMoveToPoint(*battle->_pointCardUserBoard, 1, 0.05f, 0.35f, [&] { landed = true; });
    // The card is bound to its slot as soon as it is sent, long before it arrives.
    // CheckSlotOnGround returns true for a free slot, so it turns false here and no other card can
    // be given the same place.
    EXPECT_TRUE(card->isCardOnGround);
    EXPECT_EQ(card->transform().parent(), battle->_pointCardUserBoard->GetPointCardSpawn(1));
    EXPECT_FALSE(battle->_pointCardUserBoard->CheckSlotOnGround(1));
    EXPECT_EQ(card->transform().position(), start);  // keeps its world position
    engine.Advance(0.39, 0.001);
    EXPECT_EQ(card->transform().position(), start);  // waits ds + dj
    double t = StepUntil([&] { return landed; });
    // The wait is 0.05 + 0.35 = 0.4 s, of which 0.39 s are over. The remaining 0.36 s are the last
    // 0.01 s of waiting and 0.35 s of flight.
    EXPECT_NEAR(t, 0.36, 0.005);
    EXPECT_EQ(card->transform().localPosition(), Vector3::zero());
    EXPECT_TRUE(card->shadow->activeSelf());
    EXPECT_NEAR(Quaternion::Angle(card->transform().localRotation(), Quaternion::identity()), 0,
                0.01);
}
