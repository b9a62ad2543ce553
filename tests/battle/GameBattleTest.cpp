/*
 * Runs whole and staged matches on a simulated clock and checks the deal, the refills, the turns,
 * the opponent's choices, the end of a match and the hint and status text. A match waits in None
 * during its opening, enters Start when a turn opens and Playing when a card attacks, then returns
 * to Start for the other side or ends in Win or Lose. Full matches come from Begin; staged ones
 * start from EmptyBattle and hold just the cards a test places. Times are compared with a
 * tolerance, since the clock moves in steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Adds card and stack builders and banner queries to the shared battle fixture.
class GameBattleTest : public BattleTest {
protected:
    // Repeats one card, so a test of timing or counts does not depend on which card is dealt,
    // drawn or attacked.
    std::vector<CardDataSO> Deck(const CardDataSO& card, int count = 6) const {
        return std::vector<CardDataSO>(static_cast<size_t>(count), card);
    }
    // Strong melee cards that kill any weak card in one hit and survive its counter.
    CardDataSO Strong() const { return Row("1", ECardRarity::Ultimate, 5); }
    // The plain card with its base values, 7 attack and 20 health.
    CardDataSO Weak() const { return Row("1"); }

    // The stack of one side filled with `count` cards, as the set-up deals them.
    void Stack(GameBattle& battle, bool isUser, const CardDataSO& card, int count) {
        // The spawn point and the list must belong to the same side; both are picked from the one
        // flag.
        Transform& point = isUser ? *battle._pointCardUserSpawn : *battle._pointCardEnemySpawn;
        auto& stack = isUser ? battle.listCardUserOnHolder : battle.listCardEnemyOnHolder;
        for (int i = 0; i < count; ++i)
            stack.emplace_back(battle.CreateCard(point, card, isUser, 0.25f * (i + 1), 0));
        // Lets 0.3 s pass here, so that a test which times a refill starts its measurement after
        // the stack has been filled.
        engine.Advance(0.3, 0.01);
    }
    bool BannerShown(int i) const {
        return banners->ObjNotify[static_cast<size_t>(i)]->activeSelf();
    }
    // Covers indices 0 to 2, so it is false only when none of the three banners is active.
    bool AnyBanner() const {
        for (int i = 0; i < 3; ++i)
            if (BannerShown(i)) return true;
        return false;
    }
};

}  // namespace

TEST_F(GameBattleTest, SetUpDealsBothDecksFaceDownIntoTheirStacks) {
    AudioRecorder::Current().Clear();
    GameBattle* battle = Begin(Deck(Weak()), Deck(Weak()));
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(GameCollectionManager::Instance()->IsGame<GameBattle>());
    EXPECT_EQ(battle->listCardUserOnHolder.size(), 6u);
    EXPECT_EQ(battle->listCardEnemyOnHolder.size(), 6u);
    EXPECT_TRUE(battle->listCardUserOnBoard.empty());
    // The deal alone opens no turn: the state stays None although the turn flag already names the
    // player.
    EXPECT_EQ(battle->battleState, EBattleState::None);
    EXPECT_TRUE(battle->isTurnPlayer);
    // Six cards for each side, one sound per card.
    EXPECT_EQ(Played("card_arrange"), 12);
    // Six stacked cards are above the range in which a counter is shown.
    EXPECT_FALSE(battle->_textPlayerDeckCards->gameObject().activeSelf());
    EXPECT_FALSE(battle->_textEnemyDeckCards->gameObject().activeSelf());
    // The top card is the last dealt, highest in the stack.
    auto& stack = battle->listCardUserOnHolder;
    EXPECT_GT(stack.back()->transform().localPosition().y,
              stack.front()->transform().localPosition().y);
    for (auto& card : stack) EXPECT_FALSE(card->isCardOnGround);
    EXPECT_EQ(scene.rig.controller->_camera->transform().position(),
              CameraController::kBattlePosition);
}

// The opening has fixed steps after Begin: the player banner at 4.75 s, the start banner with its
// announcer 1.5 s later at 6.25 s, and the first turn another 1.5 s later at 7.75 s. The refills
// are complete by the first of these, so both boards already hold three cards when the banner
// shows.
TEST_F(GameBattleTest, TheFirstTurnOpensAtTheOpeningsEndWithThreeCardsASide) {
    AudioRecorder::Current().Clear();
    double start = Now();
    GameBattle* battle = Begin(Deck(Weak()), Deck(Weak()));
    // The opening: both refills, banner 1, then the start banner with the announcer.
    StepUntil([&] { return BannerShown(IngamePVPDialog::kPlayerTurnBanner); });
    EXPECT_NEAR(Now() - start, 4.75, 0.01);
    EXPECT_EQ(battle->listCardUserOnBoard.size(), 3u);
    EXPECT_EQ(battle->listCardEnemyOnBoard.size(), 3u);
    StepUntil([&] { return Played("battle_start_announcer") > 0; });
    EXPECT_NEAR(Now() - start, 6.25, 0.01);
    EXPECT_TRUE(BannerShown(IngamePVPDialog::kStartBanner));
    EXPECT_FALSE(BannerShown(IngamePVPDialog::kPlayerTurnBanner));
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    EXPECT_NEAR(Now() - start, 7.75, 0.01);
    EXPECT_TRUE(battle->isTurnPlayer);
    // Banners must be gone by the time the player may act.
    EXPECT_FALSE(AnyBanner());
    EXPECT_EQ(battle->listCardUserOnHolder.size(), 3u);
    EXPECT_EQ(battle->listCardEnemyOnHolder.size(), 3u);
    for (TextMesh* counter :
         {battle->_textPlayerDeckCards.get(), battle->_textEnemyDeckCards.get()}) {
        EXPECT_TRUE(counter->gameObject().activeSelf());
        EXPECT_EQ(counter->text, "3");
    }
    // Three cards a side reach the board, with one sound each.
    EXPECT_EQ(Played("battle_card_appear"), 6);
    for (auto& card : battle->listCardUserOnBoard) {
        EXPECT_TRUE(card->isCardOnGround);
        // A zero local position means the card sits exactly on its slot, its parent, and has
        // finished moving.
        EXPECT_EQ(card->transform().localPosition(), Vector3::zero());
    }
}

// One refill moves no more cards than there are free slots, and no more than half the stack,
// rounded up. Six stacked cards give three; two stacked cards give one even with two slots free. A
// refill that moves nothing still takes time: 0.85 s with an empty stack, 0.925 s with a full
// board and three stacked cards. Turn timing builds on these durations, so a change here shifts
// the turns as well.
TEST_F(GameBattleTest, RefillDurationsAndHowManyCardsMove) {
    struct Case {
        const char* name;
        int stacked;
        int occupied;  // slots filled from slot 0 on
        double duration;
        int moved;
    };
    for (Case c : {Case{"three onto an empty board from a full stack", 6, 0, 2.125, 3},
                   Case{"one into the only free slot from three", 3, 2, 1.275, 1},
                   Case{"no free slot with three stacked", 3, 3, 0.925, 0},
                   Case{"an empty stack", 0, 2, 0.85, 0},
                   Case{"two free slots and two stacked", 2, 1, 1.25, 1}}) {
        SCOPED_TRACE(c.name);
        GameBattle* battle = EmptyBattle();
        for (int s = 0; s < c.occupied; ++s) Place(*battle, Weak(), true, s);
        Stack(*battle, true, Weak(), c.stacked);
        bool emptyBoard = false;
        bool done = false;
        double start = Now();
        // The first callback reports the end of the refill. The second must stay silent in each
        // case, even in the first one, where the board starts out empty.
        battle->FillCardGoToBoardUser([&](bool) { done = true; }, [&] { emptyBoard = true; });
        double took = StepUntil([&] { return done; });
        EXPECT_NEAR(took, c.duration, 0.01);
        EXPECT_EQ(battle->listCardUserOnBoard.size(), static_cast<size_t>(c.occupied + c.moved));
        EXPECT_EQ(battle->listCardUserOnHolder.size(), static_cast<size_t>(c.stacked - c.moved));
        EXPECT_FALSE(emptyBoard);
        (void)start;
        // The old battle goes, and a frame runs, before the next case builds its own, so that
        // cases do not share a board.
        Destroy(&battle->gameObject());
        engine.Step();
    }
}

// The text is kept up to date while the counter is hidden. With five cards stacked it reads "4"
// but stays hidden, appears at 3, and ends at "2" because half of five, rounded up, is three cards
// moved.
TEST_F(GameBattleTest, ACounterShowsOnlyWhileOneToThreeCardsAreStacked) {
    GameBattle* battle = EmptyBattle();
    Stack(*battle, true, Weak(), 5);
    TextMesh* counter = battle->_textPlayerDeckCards.get();
    bool done = false;
    battle->FillCardGoToBoardUser([&](bool) { done = true; }, nullptr);
    StepUntil([&] { return battle->listCardUserOnHolder.size() == 4; });
    EXPECT_FALSE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->text, "4");
    StepUntil([&] { return battle->listCardUserOnHolder.size() == 3; });
    EXPECT_TRUE(counter->gameObject().activeSelf());
    StepUntil([&] { return done; });
    EXPECT_EQ(counter->text, "2");
    // The last two: two free slots after two deaths; the counter hides at 0.
    for (int i = 0; i < 2; ++i) {
        // Holds its own reference to the card, which is still needed for Destroy after the board
        // list has dropped it. The list shrinks each time, so front() gives a different card on
        // the second pass.
        Ref<CardBattle> card = battle->listCardUserOnBoard.front();
        battle->RemoveCardOnBoard(card.get());
        Destroy(&card->gameObject());
    }
    engine.Step();
    // Two rounds are needed although two slots are free: the first refill takes one of the two
    // stacked cards, the second takes the last one.
    for (int round = 0; round < 2; ++round) {
        done = false;
        battle->FillCardGoToBoardUser([&](bool) { done = true; }, nullptr);
        StepUntil([&] { return done; });
    }
    EXPECT_TRUE(battle->listCardUserOnHolder.empty());
    EXPECT_FALSE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->text, "0");
}

TEST_F(GameBattleTest, TheOpponentsTurnOpensAtTheNominalTimeAfterAKill) {
    GameBattle* battle = Begin(Deck(Strong()), Deck(Weak()));
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    AudioRecorder::Current().Clear();
    // An attack takes two taps: first the player's own card, then its target.
    battle->listCardUserOnBoard[1]->OnMouseDown();
    battle->listCardEnemyOnBoard[0]->OnMouseDown();
    double start = Now();
    // Playing has to be awaited first. The state may still be Start from the player's own turn,
    // and the next wait would then end at once and measure nothing.
    StepUntil([&] { return battle->battleState == EBattleState::Playing; });
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    EXPECT_NEAR(Now() - start, 3.625, 0.01);
    EXPECT_FALSE(battle->isTurnPlayer);
    EXPECT_EQ(Played("battle_opponent_turn"), 1);
    EXPECT_EQ(Played("battle_your_turn"), 0);
    EXPECT_EQ(battle->listCardEnemyOnBoard.size(), 3u);
    // The opponent drew one card to replace the dead one, so its stack falls from 3 to 2. The
    // player lost no card, and that stack stays at 3.
    EXPECT_EQ(battle->listCardEnemyOnHolder.size(), 2u);
    EXPECT_EQ(battle->listCardUserOnHolder.size(), 3u);
    // The opponent attacks in the first frame of its turn.
    engine.Step(0.001);
    EXPECT_EQ(battle->battleState, EBattleState::Playing);
    ASSERT_NE(battle->currentCardEnemy.get(), nullptr);
    EXPECT_TRUE(battle->currentCardEnemy->isCardOnAttacking);
}

TEST_F(GameBattleTest,
       TheOpponentPlaysStrongestBaseAttackOnWeakestBaseHealthUnlessTheRowSaysRandom) {
    // Any row value but 1 is expected to use the ranked choice; this test covers 0 and the next
    // one covers 2.
    Table()[0].DefineWinLose = 0;
    GameBattle* battle = EmptyBattle();
    // Opponent: base attack 12 (a Legendary: 59 in battle) and base attack 20 (a Common: 20).
    // Player: base health 15 (a Legendary: 74) and base health 30 (a Common: 30).
    CardDataSO hardHitter = Row("11", ECardRarity::Legendary);   // Drum Apprentice 12/16
    CardDataSO baseStrongest = WithBase(20, 45);                 // Blaze Duelist 20/45
    CardDataSO baseWeakest = Row("14", ECardRarity::Legendary);  // Reed Fisher 10/15
    CardDataSO tough = Row("5");                                 // Pebble Golem 7/24
    CardBattle* hitter = Place(*battle, hardHitter, false, 0);
    CardBattle* strongest = Place(*battle, baseStrongest, false, 1);
    Place(*battle, tough, true, 0);
    CardBattle* weakest = Place(*battle, baseWeakest, true, 1);
    // These two checks guard the set-up: the scaled values must rank the cards the other way round
    // from the base values. Otherwise a choice made by scaled values would pass the test too.
    ASSERT_GT(hitter->currentAtk, strongest->currentAtk);
    // The inner Place also leaves a third player card in slot 2. It stays a candidate target but
    // does not have the lowest base health.
    ASSERT_GT(weakest->curentHp, Place(*battle, tough, true, 2)->curentHp);
    OpenTurn(*battle, false);
    engine.Step(0.001);
    EXPECT_EQ(battle->battleState, EBattleState::Playing);
    EXPECT_EQ(battle->currentCardEnemy.get(), strongest);
    EXPECT_EQ(battle->currentCardUser.get(), weakest);
    EXPECT_TRUE(strongest->isCardOnAttacking);
}

TEST_F(GameBattleTest, EqualBaseValuesGoToTheCardThatArrivedFirst) {
    Table()[0].DefineWinLose = 2;
    GameBattle* battle = EmptyBattle();
    // Placed first but in slot 2, ahead of a card in slot 0. Ties follow the order of the board
    // list, not the slot numbers, so a search has to replace its best card only on a strictly
    // better value.
    CardBattle* first = Place(*battle, Weak(), false, 2);
    Place(*battle, Weak(), false, 0);
    CardBattle* target = Place(*battle, Weak(), true, 1);
    Place(*battle, Weak(), true, 0);
    OpenTurn(*battle, false);
    engine.Step(0.001);
    EXPECT_EQ(battle->currentCardEnemy.get(), first);
    EXPECT_EQ(battle->currentCardUser.get(), target);
}

// The test draws from a seeded generator, seeds it again and lets the battle draw. Both agree only
// if the battle draws the attacker first, then the target, with nothing else drawn in between. An
// extra draw, or the two in reverse order, would break the match between them.
TEST_F(GameBattleTest, ARandomRowDrawsTheAttackerAndTheTargetFromTheGenerator) {
    Table()[0].DefineWinLose = 1;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        GameBattle* battle = EmptyBattle();
        for (int s = 0; s < 3; ++s) Place(*battle, Row("1", ECardRarity::Common, 1 + s), false, s);
        for (int s = 0; s < 3; ++s) Place(*battle, Row("5", ECardRarity::Common, 1 + s), true, s);
        // Seeded after the cards are placed, so draws made during the set-up cannot shift the
        // sequence.
        Random::InitState(seed);
        // The upper bound is exclusive for integers, so this gives 0, 1 or 2, a valid index into
        // three cards.
        int attacker = Random::Range(0, 3);
        int target = Random::Range(0, 3);
        Random::InitState(seed);
        OpenTurn(*battle, false);
        engine.Step(0.001);
        EXPECT_EQ(battle->currentCardEnemy.get(), battle->listCardEnemyOnBoard[attacker].get());
        EXPECT_EQ(battle->currentCardUser.get(), battle->listCardUserOnBoard[target].get());
        EXPECT_EQ(battle->battleState, EBattleState::Playing);
        Destroy(&battle->gameObject());
        engine.Step();
    }
}

// The searches start from limits of 0 attack and 1000 health and accept only strictly better
// cards, so these two cards match neither. The opponent must still choose a pair, or the match
// would stop in its turn.
TEST_F(GameBattleTest, AnOpponentWhoseSearchesFindNothingStillAttacks) {
    Table()[0].DefineWinLose = 0;
    GameBattle* battle = EmptyBattle();
    CardDataSO blunt = Weak();
    blunt.ATK = 0;  // no base attack above 0
    CardDataSO wall = Row("5");
    wall.HP = 1000;  // no base health below 1000
    Place(*battle, blunt, false, 0);
    Place(*battle, wall, true, 0);
    OpenTurn(*battle, false);
    engine.Step(0.001);
    EXPECT_EQ(battle->battleState, EBattleState::Playing);
    ASSERT_NE(battle->currentCardEnemy.get(), nullptr);
    ASSERT_NE(battle->currentCardUser.get(), nullptr);
    EXPECT_TRUE(battle->currentCardEnemy->isCardOnAttacking);
    // Reaching Start again with the player to move shows that the attack ran to its end and handed
    // the turn over.
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    EXPECT_TRUE(battle->isTurnPlayer);
}

TEST_F(GameBattleTest, ThePlayersLastCardDyingOnACounterLosesTheMatchOnce) {
    GameBattle* battle = EmptyBattle();
    // The weak attacker does not kill the strong card and dies to its counter, which empties the
    // player's board during the player's own turn.
    CardBattle* mine = Place(*battle, Weak(), true, 0);
    CardBattle* theirs = Place(*battle, Strong(), false, 0);
    OpenTurn(*battle, true);
    AudioRecorder::Current().Clear();
    MarkLog();
    mine->OnMouseDown();
    theirs->OnMouseDown();
    StepUntil([&] { return battle->battleState == EBattleState::Lose; });
    double lost = Now();
    EXPECT_TRUE(battle->listCardUserOnBoard.empty());
    StepUntil([&] { return AudioRecorder::Current().PlayCount("battle_lose") > 0; });
    EXPECT_NEAR(Now() - lost, 0.2, 0.005);
    EXPECT_EQ(Played("battle_win"), 0);
    StepUntil([&] { return !Logged("pvp_lose").empty(); });
    EXPECT_NEAR(Now() - lost, 0.5, 0.005);
    // Runs well past the point where another turn could open, so a turn still pending would show
    // as a sound, a banner or a changed state.
    engine.Advance(3, 0.01);
    EXPECT_EQ(battle->battleState, EBattleState::Lose);
    EXPECT_EQ(Logged("pvp_lose").size(), 1u);
    EXPECT_TRUE(Logged("pvp_win").empty());
    EXPECT_EQ(Played("battle_your_turn") + Played("battle_opponent_turn"), 0);
    EXPECT_FALSE(AnyBanner());
    EXPECT_EQ(scene.data->CountPlayPVP(), 1);
    // A later end of the same match (the host's key, say) changes nothing.
    battle->EndGame(nullptr);
    engine.Advance(1, 0.01);
    EXPECT_EQ(Logged("pvp_lose").size(), 1u);
    EXPECT_EQ(scene.data->CountPlayPVP(), 1);
}

// Follows the same timing as a loss: jingle after 0.2 s, logged result after 0.5 s.
TEST_F(GameBattleTest, TheOpponentsLastCardDyingWinsWithTheWinJingle) {
    GameBattle* battle = EmptyBattle();
    CardBattle* mine = Place(*battle, Strong(), true, 0);
    CardBattle* theirs = Place(*battle, Weak(), false, 0);
    OpenTurn(*battle, true);
    MarkLog();
    mine->OnMouseDown();
    theirs->OnMouseDown();
    StepUntil([&] { return battle->battleState == EBattleState::Win; });
    double won = Now();
    StepUntil([&] { return Played("battle_win") > 0; });
    EXPECT_NEAR(Now() - won, 0.2, 0.005);
    EXPECT_TRUE(battle->vfxWin->isPlaying());
    StepUntil([&] { return !Logged("pvp_win").empty(); });
    EXPECT_NEAR(Now() - won, 0.5, 0.005);
    EXPECT_EQ(scene.data->CountWinPVP(), 1);
}

TEST_F(GameBattleTest, TheHostsEndDuringAMatchIsALoss) {
    GameBattle* battle = Begin(Deck(Weak()), Deck(Weak()));
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    MarkLog();
    GameCollectionManager::Instance()->EndGame();
    // Checked with no frame in between: the state changes within the call, while the sound and the
    // log entry come later.
    EXPECT_EQ(battle->battleState, EBattleState::Lose);
    // 0.6 s covers both the jingle at 0.2 s and the logged result at 0.5 s.
    engine.Advance(0.6, 0.01);
    EXPECT_EQ(Logged("pvp_lose").size(), 1u);
    EXPECT_EQ(Played("battle_lose"), 1);
}

// The debug key ends a match as a loss wherever it finds it: in the opening, or with the next
// turn's banner due. No turn opens after it and no card attacks again.
TEST_F(GameBattleTest, AMatchEndedByTheDebugKeyTakesNoFurtherTurn) {
    // The two cases hit different pending work: in the opening the refills and banners are still
    // to come, at the first turn only the banner requested below.
    struct Case {
        const char* when;
        bool opened;  // the first turn is open
    };
    for (const Case& c : {Case{"in the opening", false}, Case{"at the first turn", true}}) {
        GameBattle* battle = Begin(Deck(Weak()), Deck(Strong()));
        if (c.opened)
            StepUntil([&] { return battle->battleState == EBattleState::Start; });
        else
            engine.Advance(0.6, 0.01);
        ASSERT_EQ(battle->battleState, c.opened ? EBattleState::Start : EBattleState::None)
            << c.when;
        // The player's turn passes to the opponent: its banner is due when the key comes.
        battle->isTurnPlayer = true;
        battle->SetNewTurn(false);
        Input::PressKey(KeyCode::Alpha0);
        engine.Step(0.01);
        EXPECT_EQ(battle->battleState, EBattleState::Lose) << c.when;
        AudioRecorder::Current().Clear();
        // Longer than the whole opening of 7.75 s, so any step of it left running would have had
        // its effect by now.
        engine.Advance(8, 0.01);
        EXPECT_EQ(battle->battleState, EBattleState::Lose) << c.when;
        EXPECT_FALSE(battle->currentCardEnemy) << c.when << ": the opponent picked no attacker";
        // Every card of the player is whole: none was attacked.
        ASSERT_FALSE(battle->listCardUserOnHolder.empty());
        // A stacked card has never been on the board, and the player's cards are all alike, so its
        // health is the full health to compare with. The check above keeps front() from being
        // called on an empty list.
        const int whole = battle->listCardUserOnHolder.front()->Hp();
        for (const auto& card : battle->listCardUserOnBoard) EXPECT_EQ(card->Hp(), whole) << c.when;
        EXPECT_EQ(Played("battle_your_turn") + Played("battle_opponent_turn"), 0) << c.when;
        EXPECT_FALSE(Shown<RewardMiniGameDialog>()) << c.when << ": no mini-game screen";
        EXPECT_TRUE(Shown<DefeatPVPDialog>()) << c.when;
        Destroy(&battle->gameObject());
        engine.Step();
    }
}

TEST_F(GameBattleTest, AShortDeckBattlesWithStacksOfItsSize) {
    std::vector<CardDataSO> four = Deck(Weak(), 4);
    GameBattle* battle = Begin(four, four);
    EXPECT_EQ(battle->listCardUserOnHolder.size(), 4u);
    EXPECT_EQ(battle->listCardEnemyOnHolder.size(), 4u);
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    // The first refill is limited by the stack here, not by the three slots.
    EXPECT_EQ(battle->listCardUserOnBoard.size(), 2u);  // half of four
    EXPECT_EQ(battle->listCardEnemyOnBoard.size(), 2u);
}

// The hint has two stages, and each release moves it on by one: pick up a card, attack, hidden. It
// does not check what was tapped, so a tap on an empty spot counts as well.
TEST_F(GameBattleTest, TheTapHintPointsAtTheStrongestCardsAndTwoReleasesHideIt) {
    GameBattle* battle = Begin(Deck(Weak()), Deck(Weak()));
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    TutorialCardBattle* hint = battle->TutSelectCard.get();
    ASSERT_TRUE(hint->gameObject().activeSelf());
    EXPECT_EQ(hint->tmpMessage->text,
              "<color=green>Tap</color> to <color=red>Pick Up</color> your card !");
    EXPECT_EQ(hint->transform().position(), battle->GetStrongestCard()->transform().position());
    EXPECT_FLOAT_EQ(hint->tmpMessage->transform().position().x, 116);
    // The terminal reads the hint without its colour tags.
    auto hinted = [&](const std::string& line) {
        auto lines = battle->StatusLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(hinted("hint: Tap to Pick Up your card !"));
    TapAt({100, 100});  // any release, anywhere
    EXPECT_EQ(hint->tmpMessage->text,
              "<color=green>Tap</color> on enemy card to <color=red>Attack !</color>");
    EXPECT_TRUE(hinted("hint: Tap on enemy card to Attack !"));
    // In its second stage the hint moves over to the opponent's side.
    EXPECT_EQ(hint->transform().position(), battle->GetWeakestCard()->transform().position());
    EXPECT_TRUE(hint->gameObject().activeSelf());
    TapAt({100, 100});
    EXPECT_FALSE(hint->gameObject().activeSelf());
}

// Both getters rank by attack after rarity scaling, each on its own side. GetWeakestCard therefore
// returns the opponent card with the highest attack, not the one with the least health.
TEST_F(GameBattleTest, TheHintsTargetsAreTheHighestScaledAttackOnEachSide) {
    GameBattle* battle = EmptyBattle();
    Place(*battle, Row("20"), true, 0);
    CardBattle* strong = Place(*battle, Row("11", ECardRarity::Epic), true, 1);
    Place(*battle, Row("11", ECardRarity::Epic), true, 2);  // equal: the first stays
    Place(*battle, Row("1"), false, 0);
    CardBattle* theirs = Place(*battle, Row("3", ECardRarity::Rare), false, 1);
    EXPECT_EQ(battle->GetStrongestCard(), strong);
    EXPECT_EQ(battle->GetWeakestCard(), theirs);
}

// A delayed banner callback belongs to the match that asked for it. Carried over, it would open
// the opponent's turn in the second match, so the test looks for an unchanged state and turn flag.
TEST_F(GameBattleTest, ABannerDueAfterTheMatchIsGoneDoesNotTouchTheNextMatch) {
    GameBattle* first = EmptyBattle();
    first->SetNewTurn(false);
    engine.Advance(0.5, 0.01);  // the banner shows; its end is due 1 s later
    Destroy(&first->gameObject());
    engine.Step();
    GameBattle* second = EmptyBattle();
    // 2 s is past the moment when the first match's banner would have ended.
    engine.Advance(2, 0.01);
    EXPECT_EQ(second->battleState, EBattleState::None);
    EXPECT_TRUE(second->isTurnPlayer);
}

TEST_F(GameBattleTest, TheFrontEndLinesShowTheTurnBoardsAndStacks) {
    GameBattle* battle = Begin(Deck(Row("2", ECardRarity::Rare, 2)), Deck(Weak()));
    StepUntil([&] { return battle->battleState == EBattleState::Start; });
    auto lines = battle->StatusLines();
    // A minimum, not an exact count, since further lines such as the tap hint may follow these
    // five.
    ASSERT_GE(lines.size(), 5u);
    // The order is fixed: the turn, the opponent's board and stack, then the player's board and
    // stack. The values are the scaled ones, so the two-star Rare shows its battle attack and
    // health.
    EXPECT_EQ(lines[0], "battle: your turn");
    EXPECT_EQ(
        lines[1],
        "opponent board: Tin Squire ATK 7 HP 20 | Tin Squire ATK 7 HP 20 | Tin Squire ATK 7 HP 20");
    EXPECT_EQ(lines[2], "opponent stack: 3");
    EXPECT_EQ(lines[3],
              "your board: Puddle Sprite ATK 26 HP 46 | Puddle Sprite ATK 26 HP 46 | "
              "Puddle Sprite ATK 26 HP 46");
    EXPECT_EQ(lines[4], "your stack: 3");
}
