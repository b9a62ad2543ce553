/*
 * Plays memory rounds in the real scene by tapping cards on screen and advancing the clock by
 * hand. A test sets the pair count and starts the game through StartRound, usually waits in Deal
 * until the cards are face down, then taps cards by their index in the round's list. Partners are
 * looked up by comparing faces, so the tests do not rely on the order of the deal. The waits
 * follow the lengths of the deal, flip, shake and win delay, and have to change with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_MemCard.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MemorizeCardController.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/LayerMask.h"
#include "platform/world/WorldTaps.h"

using namespace platform;

namespace {

class MemoryGameTest : public MiniGameTest {
protected:
    // Set by StartRound. A finished round removes itself from the scene, so this must not be used
    // after that until a new round is started.
    MemorizeCardController* round = nullptr;

    // A round of exactly `pairs` pairs from two classes, started as the hub starts it.
    void StartRound(int pairs, std::vector<int> ignore = {}) {
        // Only the easy difficulty is changed, so the pair count holds only while the saved level
        // leads to an easy row, as levels 1 and 2 do.
        SO_LvDiff_MemCard& easy = DataMiniGameManager::Instance()->LvData_MemCard->so_Easy;
        easy.minPair = easy.maxPair = pairs;
        easy.minClass = easy.maxClass = 2;
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true);
        hud->InitMiniGame(60, 1.5f);
        round = GameCollectionManager::Create<MemorizeCardController>(
            MemorizeCardController::kResourcePath);
        ASSERT_NE(round, nullptr);
        // Has to be set before StartGame, because the deal skips these slots while laying out the
        // cards.
        round->listIgnore = std::move(ignore);
        round->StartGame();
    }
    // Until the round has dealt and every card lies face down.
    void Deal() {
        // The list size in the second wait is read after this first one has run. With six cards
        // listed by then, the second wait is 4.2 + 0.6 = 4.8 seconds.
        engine.Advance(2.3);
        engine.Advance(4.2 + 0.1 * static_cast<double>(round->_listMem.size()));
    }
    CardMemorize& Card(size_t i) { return *round->_listMem[i]; }
    // Reads the layer instead of tapping, so the question does not change the state of the round.
    bool Tappable(size_t i) {
        return Card(i).gameObject().layer() == LayerMask::NameToLayer("Card");
    }
    void TapCard(size_t i) {
        // The aim has to be Ready even for a card that is off the Card layer; that lets a test tap
        // such a card and show that nothing happens.
        WorldTapAim aim = AimAtWorldObject(Card(i).gameObject());
        ASSERT_EQ(aim.status, WorldTapStatus::Ready) << aim.message;
        TapAt(aim.screenPoint);
    }
    // The other card with the same face as card i, and one with a different face.
    size_t PairOf(size_t i) {
        for (size_t j = 0; j < round->_listMem.size(); ++j)
            if (j != i && Card(j).CardData().IsPair(Card(i).CardData())) return j;
        // Returning i itself means that no partner was found, which callers can test for.
        return i;
    }
    size_t OtherThan(size_t i) {
        for (size_t j = 0; j < round->_listMem.size(); ++j)
            if (!Card(j).CardData().IsPair(Card(i).CardData())) return j;
        return i;
    }
};

}  // namespace

// The holder moves 3.5 to the left for each added column, half of the 7 between columns, which
// keeps the grid centred. Five pairs are ten cards in four columns, so a third row appears and the
// holder's z goes from -60 to -70.
TEST_F(MemoryGameTest, TheGridFollowsThePairCount) {
    struct Case {
        int pairs, columns;
        Vector3 holder;
    };
    for (const Case& c : {Case{2, 2, {171.5f, 0.5f, -60}}, Case{3, 3, {168, 0.5f, -60}},
                          Case{4, 4, {164.5f, 0.5f, -60}}, Case{5, 4, {164.5f, 0.5f, -70}}}) {
        SCOPED_TRACE(c.pairs);
        StartRound(c.pairs);
        // Allows 0.1 seconds for each of the 2 * pairs cards.
        engine.Advance(2.3 + 0.1 * 2 * c.pairs);
        EXPECT_EQ(round->maxCollum, c.columns);
        EXPECT_EQ(round->CardHolder->localPosition(), c.holder);
        ASSERT_EQ(round->_listMem.size(), static_cast<size_t>(2 * c.pairs));
        engine.Advance(1.1);
        const size_t last = round->_listMem.size() - 1;
        // The remainder gives the column and the whole quotient the row. With five pairs the last
        // index is 9: column 1, row 2, so (7, 0, 20).
        EXPECT_EQ(Card(last).transform().localPosition(),
                  Vector3(7.0f * static_cast<float>(last % c.columns), 0,
                          10.0f * static_cast<float>(last / c.columns)));
        // The round is ended and given time to go before the next case creates its own.
        round->EndGame([] {});
        engine.Advance(4);
    }
}

TEST_F(MemoryGameTest, AnIgnoredSlotStaysEmpty) {
    StartRound(4, {1});
    engine.Advance(2.3 + 1.0 + 1.1);
    ASSERT_EQ(round->_listMem.size(), 8u);
    // Cards after the skipped slot move on by one. Card 1 lies in slot 2, x = 2 * 7; card 7 lies
    // in slot 8, which is column 0 of row 2.
    EXPECT_EQ(Card(1).transform().localPosition(), Vector3(14, 0, 0)) << "column 2 of row 0";
    EXPECT_EQ(Card(7).transform().localPosition(), Vector3(0, 0, 20)) << "column 0 of row 2";
}

TEST_F(MemoryGameTest, ACardIsTappableOnlyFaceDownAndNotTwiceInARow) {
    StartRound(3);
    engine.Advance(2.3 + 0.7);
    EXPECT_FALSE(Tappable(0)) << "face up while it is dealt";
    TapCard(0);
    EXPECT_EQ(round->currentCard.get(), nullptr);
    Deal();
    ASSERT_TRUE(Tappable(0));
    TapCard(0);
    EXPECT_EQ(round->currentCard.get(), &Card(0));
    EXPECT_FALSE(Tappable(0));
    TapCard(0);
    EXPECT_EQ(round->currentCard.get(), &Card(0)) << "a second tap on it does nothing";

    const size_t other = OtherThan(0);
    TapCard(other);
    EXPECT_EQ(round->currentCard.get(), nullptr) << "a pair is open";
    // The second card's partner cannot be card 0, since those two have different faces, so it is a
    // card that is still face down.
    const size_t third = PairOf(other) == other ? OtherThan(other) : PairOf(other);
    TapCard(third);
    EXPECT_EQ(round->currentCard.get(), &Card(third)) << "a third card starts a new pair";
}

TEST_F(MemoryGameTest, AMismatchShakesTurnsBackAndIsTappableAgainAfterTheShake) {
    StartRound(3);
    Deal();
    const size_t a = 0, b = OtherThan(0);
    TapCard(a);
    TapCard(b);
    engine.Advance(1.0);  // the second card's flip, then the check
    EXPECT_FALSE(Tappable(a));
    engine.Advance(0.55);  // the shake
    EXPECT_TRUE(Tappable(a));
    EXPECT_TRUE(Tappable(b));
    EXPECT_FALSE(Card(a).FaceUp()) << "turning face down again";
    // Lets the turn back finish before the card is tapped again.
    engine.Advance(1.1);
    TapCard(a);
    EXPECT_EQ(round->currentCard.get(), &Card(a));
}

TEST_F(MemoryGameTest, TheLastPairWinsTheRoundASecondAndAHalfLater) {
    // Fixes the level played, so that the logged id and the raised level can be checked as exact
    // values.
    prefs.SetInt("mem_card_level", 1);
    StartRound(2);
    Deal();
    MarkLog();
    std::vector<bool> done(4, false);
    for (size_t i = 0; i < 4; ++i) {
        // The partner was already taken together with an earlier card.
        if (done[i]) continue;
        const size_t j = PairOf(i);
        TapCard(i);
        TapCard(j);
        done[i] = done[j] = true;
        engine.Advance(1.1);
    }
    EXPECT_EQ(round->currentPair, 2);
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
    // The loop has already waited 1.1 seconds after the last taps. The reward is absent at 2.4
    // seconds and present at 2.7, which places the match itself 0.9 to 1.2 seconds after the taps.
    engine.Advance(1.3);
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
    engine.Advance(0.3);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
    auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    // The event carries the level just played, although the saved level is already 2 when the test
    // reads it.
    EXPECT_EQ(completed[0].Param("level_id"), "0001");
    EXPECT_EQ(completed[0].Param("game_mode"), "memorize_card");
    EXPECT_EQ(completed[0].Param("status"), "win");
    EXPECT_EQ(completed[0].Param("num_star"), std::to_string(hud->GetStarLevel()));
    EXPECT_EQ(prefs.GetInt("mem_card_level", 1), 2);
    EXPECT_EQ(reward->rewardAmount,
              DataMiniGameManager::Instance()->GetReward(hud->GetStarLevel()));
    engine.Step();
    EXPECT_FALSE(GameCollectionManager::Instance()->currentGame) << "the round removed itself";
}

TEST_F(MemoryGameTest, ASkipLogsSkipAndRaisesTheLevelOnce) {
    StartRound(2);
    Deal();
    MarkLog();
    round->EndGame([] {});
    // This second end has to be ignored; otherwise it would log another event and raise the level
    // again.
    round->EndGame();
    auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u) << "a round ends once";
    EXPECT_EQ(completed[0].Param("status"), "skip");
    EXPECT_EQ(completed[0].Param("num_star"), "3") << "no touch yet: the full time";
    EXPECT_EQ(prefs.GetInt("mem_card_level", 1), 2);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
}

TEST_F(MemoryGameTest, TheHintShowsInTheFirstRoundsAndHidesAtTheFirstPair) {
    // The counter is at 1, so this round still shows the hint; its first pair raises the counter
    // to 2 and the next round has none.
    prefs.SetInt("tut_mem", 1);
    StartRound(2);
    Deal();
    ASSERT_TRUE(round->BaseTutorial);
    EXPECT_TRUE(round->BaseTutorial->gameObject().activeSelf());
    TapCard(0);
    TapCard(PairOf(0));
    engine.Advance(1.1);
    EXPECT_FALSE(round->BaseTutorial->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("tut_mem", 0), 2);
    round->EndGame([] {});
    engine.Advance(1);

    StartRound(2);
    Deal();
    EXPECT_FALSE(round->BaseTutorial) << "from the third round on there is no hint";
}
