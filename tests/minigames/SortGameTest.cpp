/*
 * Plays the sorting mini-game through simulated taps and engine steps, from the dealt table to the
 * reward screen. The fixture starts a round, can replace its table with chosen stacks, and turns a
 * holder number into a screen point that the round itself reads as that holder. The tests then
 * follow picks, jumps and break-aways through the holders' card lists, layers and positions, and
 * check timing in simulated seconds. Round ends are read from saved preferences, logged events and
 * the dialogs shown. Taps count only after the opening three seconds, so most tables are advanced
 * past them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/sort/SortCardController.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldTaps.h"
#include "services/FakeAds.h"
#include "services/IAdsManager.h"

using namespace platform;

namespace {

using CardList = BaseMiniGame::CardList;

// Adds the sorting round and three sample cards to the shared mini-game fixture, which supplies
// the engine, HUD, preferences and event log used below.
class SortGameTest : public MiniGameTest {
protected:
    // Refers to the round created last. A round removes itself once its result screen is up, so a
    // new StartRound is needed before this is used again.
    SortCardController* round = nullptr;
    CardDataSO A, B, C;  // cards of three different classes

    SortGameTest() {
        // One pass is enough: an empty ID marks a card not yet picked, and B and C accept only a
        // class not taken before them.
        const auto& table = BaseMiniGame::CardTable();
        for (const CardDataSO& card : table) {
            if (A.ID.empty())
                A = card;
            else if (B.ID.empty() && card.Class != A.Class)
                B = card;
            else if (C.ID.empty() && card.Class != A.Class && card.Class != B.Class)
                C = card;
        }
    }

    // A round started as the hub starts it, with the HUD's countdown.
    void StartRound() {
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true);
        hud->InitMiniGame(60, 2.5f);
        round =
            GameCollectionManager::Create<SortCardController>(SortCardController::kResourcePath);
        ASSERT_NE(round, nullptr);
        round->StartGame();
    }
    // The same round on a table of these stacks (classes counted from them), ready for taps.
    void StartOn(const std::vector<CardList>& stacks, bool untilPlay = true) {
        StartRound();
        // The assertion in StartRound leaves only that function, so a null round has to be caught
        // here as well.
        if (!round) return;
        // The generated counts no longer fit the new table. They are rebuilt before the cards are
        // placed, because each card carries its class's amount; {{B, A}, {A}} gives B 1 and A 2.
        round->stackClasses.clear();
        for (const CardList& s : stacks)
            for (const CardDataSO& card : s) {
                bool known = false;
                for (StackClass& sc : round->stackClasses)
                    if (sc.eCardClass == card.Class) {
                        ++sc.amount;
                        known = true;
                    }
                if (!known) round->stackClasses.push_back({card.Class, 1});
            }
        round->cardNumber = static_cast<int>(round->stackClasses.size());
        round->PlaceHolders(stacks);
        // Just past the three seconds in which the round ignores taps.
        if (untilPlay) engine.Advance(3.05);
    }

    SortHolder& Holder(int h) { return *round->listSortHolder[static_cast<size_t>(h)]; }
    // Classes of the holder's cards, bottom first.
    std::vector<int> Classes(int h) {
        std::vector<int> out;
        for (const auto& card : Holder(h).listCurrentCard)
            out.push_back(card->CardData().CardDataSO.Class);
        return out;
    }
    // A screen point whose ray the round reads as holder h: a card's or the plate's centre.
    Vector2 PointOn(int h) {
        // Cards are tried from the top down and the plate last, so an empty holder still offers a
        // point.
        std::vector<GameObject*> candidates;
        for (auto it = Holder(h).listCurrentCard.rbegin(); it != Holder(h).listCurrentCard.rend();
             ++it)
            candidates.push_back(&(*it)->gameObject());
        candidates.push_back(&Holder(h).gameObject());
        for (GameObject* go : candidates) {
            WorldTapAim aim = AimAtWorldObject(*go);
            // A covered object is still worth trying, since what covers it may belong to the same
            // holder. The round's own hit test below decides.
            if (aim.status != WorldTapStatus::Ready && aim.status != WorldTapStatus::Covered)
                continue;
            if (round->GetHolder(Camera::main()->ScreenPointToRay(aim.screenPoint)) == h)
                return aim.screenPoint;
        }
        // This failure does not stop the test; the caller goes on with the zero point.
        ADD_FAILURE() << "holder " << h << " cannot be tapped";
        return {};
    }
    // Presses for one frame (the round reads the press in it) and releases.
    void PressOn(int h) {
        // The release is only set here and no frame has run with it yet. Tests that time a jump
        // use this directly, so their clock starts in the frame of the press.
        Input::SetPointerPosition(PointOn(h));
        Input::SetPointerDown(true);
        engine.Step();
        Input::SetPointerDown(false);
    }
    void TapHolder(int h) {
        PressOn(h);
        // The extra frame lets the release take effect, so the next tap counts as a new press.
        engine.Step();
    }
    static Vector3 Slot(int slot, float up = 0) {
        // Cards sit 0.75 apart, so slot 2 raised by 2.5 is at 1.5 + 2.5 = 4.
        return {0, 0.75f * static_cast<float>(slot) + up, 0};
    }
    // Allows for the small error a finished jump can leave; cards that were placed directly are
    // compared exactly.
    static bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }
    static int CardLayer() { return LayerMask::NameToLayer("Card"); }
};

}  // namespace

TEST_F(SortGameTest, GeneratedHoldersStandInRowsOfThreeAndGetTheirCardsAtTheEndOfTheFrame) {
    SO_LvDiff_SortCard& easy = DataMiniGameManager::Instance()->LvData_SortCard->so_Easy;
    // Equal bounds leave the draw one possible value. Five holders for four stacks guarantee one
    // empty holder, and holder 4 lands in column 1, row 1, at (8, 0, 14).
    easy.minHolder = easy.maxHolder = 5;
    easy.minStack = easy.maxStack = 4;
    StartRound();
    ASSERT_EQ(round->holder, 5);
    ASSERT_EQ(round->listSortHolder.size(), 5u);
    for (int h = 0; h < 5; ++h) {
        EXPECT_TRUE(Holder(h).listCurrentCard.empty()) << "not before the end of the frame";
        EXPECT_EQ(Holder(h).transform().localPosition(),
                  Vector3(8.0f * static_cast<float>(h % 3), 0, 14.0f * static_cast<float>(h / 3)));
    }
    // Completes the frame, at whose end the cards are made from listCardSO.
    engine.Step();
    int cards = 0;
    for (int h = 0; h < 5; ++h) {
        const SortHolder& holder = Holder(h);
        ASSERT_EQ(holder.listCurrentCard.size(), holder.listCardSO.size());
        cards += static_cast<int>(holder.listCurrentCard.size());
        for (size_t i = 0; i < holder.listCurrentCard.size(); ++i) {
            const CardSort& card = *holder.listCurrentCard[i];
            EXPECT_EQ(card.transform().localPosition(), Slot(static_cast<int>(i)));
            EXPECT_EQ(card.IndexInHolder(), static_cast<int>(i));
            EXPECT_EQ(card.InHolder(), h);
            EXPECT_EQ(card.gameObject().layer(), CardLayer());
            EXPECT_TRUE(card.gameObject().activeSelf());
            // Stays at -1 when the card's class has no record, which fails the comparison with the
            // card's own amount.
            int amount = -1;
            for (const StackClass& sc : round->stackClasses)
                if (sc.eCardClass == card.CardData().CardDataSO.Class) amount = sc.amount;
            EXPECT_EQ(card.CardAmount(), amount);
            EXPECT_EQ(card.matOutLine->GetTexture("_backcard"),
                      round->GetColorClass(card.CardData().CardDataSO.Class));
        }
    }
    EXPECT_TRUE(Holder(4).listCurrentCard.empty()) << "more holders than stacks: the last is empty";
    int total = 0;
    for (const StackClass& sc : round->stackClasses) total += sc.amount;
    // Equality here means the class records account for every card on the table, with no copies
    // left over.
    EXPECT_EQ(cards, total);
}

TEST_F(SortGameTest, SelectLowerAndMoveARunOntoAnotherHolder) {
    // Holder 0: A B B B; holder 1: A; holder 2: empty; holder 3: the fourth B.
    StartOn({{A, B, B, B}, {A}, {}, {B}});
    TapHolder(2);
    EXPECT_FALSE(round->currentSortHolder) << "an empty holder is not selected";

    TapHolder(0);
    ASSERT_EQ(round->currentSortHolder.get(), &Holder(0));
    // The run stops at the first change of class, so the three B rise and the A below them stays.
    ASSERT_EQ(Holder(0).listHighestCard.size(), 3u);
    for (const auto& card : Holder(0).listHighestCard) {
        EXPECT_EQ(card->transform().localPosition(), Slot(card->IndexInHolder(), 2.5f));
        EXPECT_EQ(card->gameObject().layer(), LayerMask::NameToLayer("Default"));
    }
    EXPECT_EQ(Holder(0).listCurrentCard[0]->transform().localPosition(), Slot(0)) << "A stays";

    TapHolder(0);
    EXPECT_FALSE(round->currentSortHolder) << "a second tap lowers the run";
    for (const auto& card : Holder(0).listCurrentCard) {
        EXPECT_EQ(card->transform().localPosition(), Slot(card->IndexInHolder()));
        EXPECT_EQ(card->gameObject().layer(), CardLayer());
    }

    // The run of three onto holder 1 (no class rule): jumps at 0, 25 and 50 ms, a quarter
    // second each; the top card first, so it ends lowest.
    TapHolder(0);
    // Remembered before the move, to prove that the run is turned over: the old top card must end
    // in slot 1, directly on the A.
    const CardSort* top = Holder(0).listHighestCard[0].get();
    PressOn(1);
    const double start = engine.time().time;
    EXPECT_FALSE(round->currentSortHolder);
    EXPECT_TRUE(Holder(1).OnTransfer());
    // Both lists change in the frame of the press, while the cards are still in the air. Contents
    // can therefore be checked at once, positions only after landing.
    ASSERT_EQ(Holder(0).listCurrentCard.size(), 1u);
    ASSERT_EQ(Holder(1).listCurrentCard.size(), 4u);
    EXPECT_EQ(Holder(1).listCurrentCard[1].get(), top);
    // -1 means not landed yet. A landing shows as the card's return to the Card layer, which it
    // left when it was picked.
    std::vector<double> landed(3, -1);
    Input::SetPointerDown(false);
    while (engine.time().time - start < 0.5) {
        // Steps of 2 ms keep the measured times well inside the 5 ms tolerance.
        engine.Step(0.002);
        for (int k = 0; k < 3; ++k) {
            const CardSort& card = *Holder(1).listCurrentCard[static_cast<size_t>(k + 1)];
            if (landed[static_cast<size_t>(k)] < 0 && card.gameObject().layer() == CardLayer())
                landed[static_cast<size_t>(k)] = engine.time().time - start;
        }
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The expected landings are 0.25, 0.275 and 0.3 s, in order from the lowest new slot up.
        EXPECT_NEAR(landed[static_cast<size_t>(k)], 0.25 + 0.025 * k, 0.005);
        const CardSort& card = *Holder(1).listCurrentCard[static_cast<size_t>(k + 1)];
        EXPECT_EQ(card.IndexInHolder(), k + 1) << "above the target's top card";
        EXPECT_EQ(card.InHolder(), 1);
        EXPECT_TRUE(Near(card.transform().localPosition(), Slot(k + 1)));
        EXPECT_EQ(card.transform().parent(), &Holder(1).transform());
    }
    EXPECT_FALSE(Holder(1).OnTransfer()) << "three of four B: nothing breaks away";
    EXPECT_EQ(round->currentStackComplete, 0);

    // Onto an empty holder: from slot 0 up.
    TapHolder(1);
    TapHolder(2);
    // Longer than the 0.3 s in which the last of three cards lands.
    engine.Advance(0.4);
    ASSERT_EQ(Holder(2).listCurrentCard.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(
            Near(Holder(2).listCurrentCard[static_cast<size_t>(k)]->transform().localPosition(),
                 Slot(k)));
    EXPECT_EQ(Classes(1), (std::vector<int>{A.Class}));
}

TEST_F(SortGameTest, TapsWaitForTheStartAndSkipAHolderThatIsReceiving) {
    StartOn({{A, B}, {B}, {A}, {}}, false);
    // Leaves room for the tap's own frames before the three seconds are over; the 0.2 s afterwards
    // crosses that limit.
    engine.Advance(2.9);
    TapHolder(0);
    EXPECT_FALSE(round->currentSortHolder) << "no taps in the first three seconds";
    engine.Advance(0.2);

    TapHolder(0);
    TapHolder(3);  // B onto the empty holder
    ASSERT_TRUE(Holder(3).OnTransfer());
    // The jump takes a quarter of a second, so the B is still in the air during these taps.
    TapHolder(3);
    EXPECT_FALSE(round->currentSortHolder) << "a receiving holder cannot be selected";
    TapHolder(0);  // the source is not blocked
    EXPECT_EQ(round->currentSortHolder.get(), &Holder(0));
    // The refused move must also keep the selection and the A on holder 0, so the player can
    // choose another target.
    TapHolder(3);
    EXPECT_EQ(round->currentSortHolder.get(), &Holder(0)) << "nor can it receive";
    EXPECT_EQ(Holder(0).listCurrentCard.size(), 1u);
    engine.Advance(0.3);
    EXPECT_FALSE(Holder(3).OnTransfer()) << "free once the last card has landed";
    // Holder 0 is still selected, so this tap moves its A. It lands on a B, which is allowed
    // because a move needs no matching class.
    TapHolder(3);
    EXPECT_EQ(Classes(3), (std::vector<int>{B.Class, A.Class}));
}

TEST_F(SortGameTest, AGatheredClassBreaksAwayTopFirstAndTheLastOneWins) {
    // The level is set and the log marked before the round starts, so that level_start is captured
    // with level 4.
    prefs.SetInt("sort_card_level", 4);
    MarkLog();
    // Three A and three B; the A on holder 0 waits for the two on holder 1.
    StartOn({{B, A}, {A, A}, {B, B}, {}});
    // Lifts the two A; the press on holder 0 then makes it B A A A, which gathers the class above
    // a card of another one.
    TapHolder(1);
    PressOn(0);
    Input::SetPointerDown(false);
    const double start = engine.time().time;
    // Taken right after the press, since cards that break away leave the holder's list. The loop
    // relies on the holder having at least three cards, and it has four.
    std::vector<const CardSort*> run;  // top first
    for (auto it = Holder(0).listCurrentCard.rbegin(); run.size() < 3; ++it)
        run.push_back(it->get());
    std::vector<double> hidden(3, -1);
    double freed = -1, counted = -1;
    while (engine.time().time - start < 1.0) {
        engine.Step(0.002);
        const double t = engine.time().time - start;
        for (size_t k = 0; k < 3; ++k)
            if (hidden[k] < 0 && !run[k]->gameObject().activeSelf()) hidden[k] = t;
        if (freed < 0 && !Holder(0).OnTransfer()) freed = t;
        if (counted < 0 && round->currentStackComplete == 1) counted = t;
    }
    // The last card lands at 0.275 s; each breaks 50 ms after the one above and hides 0.1 s
    // later; the holder is free a further 3 x 50 ms on, and the count rises then.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(hidden[k], 0.275 + 0.1 + 0.05 * k, 0.006) << k;
    // The cards hide at 0.375, 0.425 and 0.475 s, and the holder is free at 0.575 s.
    EXPECT_NEAR(freed, 0.275 + 0.3, 0.006);
    // The tighter tolerance ties the count to the moment of release instead of checking two
    // separate times.
    EXPECT_NEAR(counted, freed, 0.003);
    EXPECT_EQ(Classes(0), (std::vector<int>{B.Class}));
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());

    // The two B onto the B left on holder 0: the whole top run counts.
    TapHolder(2);
    TapHolder(0);
    // Covers the whole sequence: the second B lands at 0.275 s and the holder is free 0.3 s later.
    engine.Advance(0.6);
    EXPECT_EQ(round->currentStackComplete, 2);
    EXPECT_EQ(round->GameState(), EGameState::GameOver);
    EXPECT_EQ(prefs.GetInt("sort_card_level", 1), 5);
    auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Param("status"), "win");
    // The event names the level that was played, although the saved level has already moved on to
    // 5.
    EXPECT_EQ(completed[0].Param("level_id"), "0004");
    EXPECT_EQ(completed[0].Param("game_mode"), "sort_card");
    // A little over 4.6 s pass from the start to the win: 3.05 s of waiting, 1 s in the loop,
    // 0.575 s for the last move and the frames of the taps. The event carries whole seconds.
    EXPECT_EQ(completed[0].Param("time_duration"), "4");
    EXPECT_EQ(completed[0].Param("num_star"), std::to_string(hud->GetStarLevel()));
    auto started = Logged("level_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].Param("level_id"), "0004") << "the same level id at both ends";
    EXPECT_EQ(Property("level_num_completed").size(), 1u);

    // The win came about 0.025 s before the last advance ended. This brings the wait to about
    // 1.925 s, and the next 0.15 s takes it past two.
    engine.Advance(1.9);
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
    engine.Advance(0.15);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>()) << "two seconds after the win";
    EXPECT_EQ(reward->rewardAmount,
              DataMiniGameManager::Instance()->GetReward(hud->GetStarLevel()));
    engine.Step();
    EXPECT_FALSE(GameCollectionManager::Instance()->currentGame) << "the round removed itself";
}

TEST_F(SortGameTest, ASkipOrTheDebugKeyAfterTheWinChangesNothing) {
    // Kept to show that the win raises the counter by one and the later skip does not raise it
    // again.
    const int ended = prefs.GetInt("CountPlayMiniGameEnd", 0);
    StartOn({{B, A}, {A}, {B}});
    MarkLog();
    TapHolder(1);
    TapHolder(0);  // A onto A: breaks away
    // Holder 0 must be free again before its remaining B can be picked.
    engine.Advance(0.9);
    TapHolder(0);
    TapHolder(2);  // B onto B: the win
    ASSERT_TRUE(RunUntil([&] { return round->GameState() == EGameState::GameOver; }, 1));
    const double won = engine.time().time;

    engine.Advance(1);
    round->EndGame([] {});  // the HUD's skip
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    EXPECT_FALSE(Shown<RewardMiniGameDialog>()) << "no early result screen";
    EXPECT_EQ(Logged("level_completed").size(), 1u);
    EXPECT_EQ(Logged("level_completed")[0].Param("status"), "win");
    // The unset level counts as 1, so 2 means one step forward for the win and none for the skip.
    EXPECT_EQ(prefs.GetInt("sort_card_level", 1), 2);
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), ended + 1);
    EXPECT_EQ(Property("level_num_completed").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Shown<RewardMiniGameDialog>(); }, 2));
    // The skip came a second after the win. Had it restarted the wait, the screen would appear
    // about three seconds after the win.
    EXPECT_NEAR(engine.time().time - won, 2, 0.02) << "at the win's own time";
}

// In the 2 s between the win and the reward screen the HUD's Skip is still on screen; a tap on
// it neither ends the round again nor shows a rewarded ad.
TEST_F(SortGameTest, SkipAfterTheWinShowsNoAd) {
    auto* ads = GameObject::Create("Ads")->AddComponent<FakeAds>();
    IAdsManager::Register(ads);
    StartOn({{B, A}, {A}, {B}});
    TapHolder(1);
    TapHolder(0);
    engine.Advance(0.9);
    TapHolder(0);
    TapHolder(2);  // the win
    ASSERT_TRUE(RunUntil([&] { return round->GameState() == EGameState::GameOver; }, 1));
    // Marked after the win, so the win's own completion event is left out and an empty log means
    // the skip added none.
    MarkLog();
    engine.Advance(1);
    hud->OnClickSkips();
    engine.Step();
    EXPECT_TRUE(ads->rewardeds.empty()) << "no ad for a round that is over";
    EXPECT_TRUE(Logged("level_completed").empty());
    ASSERT_TRUE(RunUntil([&] { return Shown<RewardMiniGameDialog>(); }, 2));
    // The registration is made through a static call, so the fake is taken out again before its
    // object goes away with the test.
    IAdsManager::Register(nullptr);
}

TEST_F(SortGameTest, ASkipEndsTheRoundAsSkippedAndALateBreakAwayIsNotCounted) {
    StartOn({{B, A}, {A}, {B}});
    MarkLog();
    TapHolder(1);
    TapHolder(0);
    // The A needs a quarter of a second to land, so the round ends while it is still in the air.
    engine.Advance(0.1);
    round->EndGame([] {});
    engine.Advance(0.6);
    EXPECT_EQ(round->currentStackComplete, 0) << "the break-away finished after the end";
    auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Param("status"), "skip");
    // A skipped round moves the saved level on just as a win does.
    EXPECT_EQ(prefs.GetInt("sort_card_level", 1), 2);
    TapHolder(2);
    EXPECT_FALSE(round->currentSortHolder) << "no taps after the end";
    // Together with the 0.6 s above this passes the two seconds between the end and the reward
    // screen.
    engine.Advance(1.5);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
}

TEST_F(SortGameTest, AClassGatheredAtTheStartBreaksAwayOnlyWhenMoved) {
    StartOn({{B, A, A}, {B}, {}});
    // Both A already lie together, yet nothing happens while they rest: gathering is acted on when
    // moved cards arrive. Moving them to the empty holder sets it off.
    engine.Advance(1);
    EXPECT_EQ(Holder(0).listCurrentCard.size(), 3u);
    TapHolder(0);
    TapHolder(2);
    engine.Advance(0.8);
    EXPECT_EQ(round->currentStackComplete, 1);
    EXPECT_TRUE(Holder(2).listCurrentCard.empty());
}

TEST_F(SortGameTest, TheHintLooksForAPairAcrossTheHalves) {
    struct Case {
        const char* name;
        std::vector<int> tops;  // class letter per holder: 0 = A, 1 = B, 2 = C, -1 = empty
        int expected;
    };
    // Holders 0 to 2 form the first half and 3 to 5 the second; the result is the holder from the
    // first half. In the second case the C on holder 0 finds no partner, then the B on holder 1
    // matches holder 3.
    const std::vector<Case> cases = {
        {"first half scanned first", {0, 1, 2, 1, -1, 0}, 0},
        {"second half from its end", {2, 1, -1, 1, 0, -1}, 1},
        {"pairs within a half do not count", {0, 0, 1, 2, 2, -1}, -1},
        {"empty holders match nothing", {-1, 0, 1, -1, 2, 2}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRound();
        std::vector<CardList> stacks;
        const CardDataSO cards[] = {A, B, C};
        for (int top : c.tops) stacks.push_back(top < 0 ? CardList{} : CardList{cards[top]});
        // The class counts of the generated round are left as they are, since this test looks only
        // at which top cards match.
        round->PlaceHolders(stacks);
        engine.Step();
        SortHolder* found = round->GetPairSortHolder();
        EXPECT_EQ(found ? found->Index() : -1, c.expected);
        round->EndGame([] {});
        // Gives the ended round time to show its result and remove itself before the next case
        // starts another.
        engine.Advance(2.1);
    }
}

TEST_F(SortGameTest, TheHintPointsAtTheMatchingTopAndGoesWithTheFirstMove) {
    // The stored value decides whether a hint appears: 1 still shows it, and the first move saves
    // 2, with which the next round has none.
    prefs.SetInt("tut_sort", 1);
    StartOn({{A}, {B}, {C}, {B}, {A, A}, {C, B}}, false);
    engine.Advance(0.2);
    ASSERT_TRUE(round->BaseTutorial);
    EXPECT_TRUE(round->BaseTutorial->gameObject().activeSelf());
    // Holder 0 pairs with holder 4 (the second half scanned from its end), and the hint
    // stands over the last other holder with an A on top: holder 4.
    const Vector3 above = Holder(4).HighestCard()->transform().position() + Vector3{0, 1, 0};
    EXPECT_TRUE(Near(round->BaseTutorial->transform().position(), above));
    engine.Advance(3);
    // With holder 4 picked, holder 0 is the one other holder with an A on top, so the hint has to
    // move there.
    TapHolder(4);
    const Vector3 aboveA = Holder(0).HighestCard()->transform().position() + Vector3{0, 1, 0};
    EXPECT_TRUE(Near(round->BaseTutorial->transform().position(), aboveA)) << "follows the pick";
    // The target's top is a B, so the hint goes away even when the player does not follow it.
    TapHolder(3);  // any move hides it
    EXPECT_FALSE(round->BaseTutorial->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("tut_sort", 0), 2);
    round->EndGame([] {});
    engine.Advance(2.1);

    StartOn({{A}, {B}, {C}, {B}, {A, A}, {C, B}}, false);
    engine.Advance(0.2);
    EXPECT_FALSE(round->BaseTutorial) << "from the third round on there is no hint";
}

TEST_F(SortGameTest, AnEmptyTableTakesNoTapsAndEndsOnlyBySkip) {
    SO_LvDiff_SortCard& easy = DataMiniGameManager::Instance()->LvData_SortCard->so_Easy;
    // Too few classes to choose from makes generation fail, which leaves the round running without
    // holders or class records.
    easy.minClass = easy.maxClass = 13;  // more classes than the card table has
    StartRound();
    engine.Advance(3.2);
    EXPECT_TRUE(round->listSortHolder.empty());
    EXPECT_TRUE(round->stackClasses.empty());
    EXPECT_EQ(round->GameState(), EGameState::GamePlay);
    // Aims at a fixed screen position, because PointOn needs a holder to aim at.
    TapAt({540, 960});
    EXPECT_FALSE(round->currentSortHolder);
    MarkLog();
    round->EndGame([] {});
    ASSERT_EQ(Logged("level_completed").size(), 1u);
    EXPECT_EQ(Logged("level_completed")[0].Param("status"), "skip");
}

TEST_F(SortGameTest, SoundsFollowThePicksTheJumpsAndTheBreakAway) {
    StartOn({{B, A, A}, {A}, {B}});
    AudioRecorder& audio = AudioRecorder::Current();
    audio.Clear();
    TapHolder(1);
    EXPECT_EQ(audio.PlayCount("sort_stack_select"), 1);
    TapHolder(1);
    EXPECT_EQ(audio.PlayCount("sort_stack_down"), 1);
    TapHolder(0);
    PressOn(2);
    Input::SetPointerDown(false);
    // Sound events are compared on the real-time clock, unlike the jump tests above, which use
    // game time.
    const double start = engine.time().realtime;
    engine.Advance(0.8, 0.002);
    std::vector<double> moves, breaks;
    for (const AudioEvent& e : audio.events()) {
        if (e.clip == "sort_card_move") moves.push_back(e.time - start);
        if (e.clip == "sort_card_break") breaks.push_back(e.time - start);
    }
    // The two A jump 25 ms apart, each heard 0.1 s into its jump; nothing breaks away.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[0], 0.1, 0.004);
    EXPECT_NEAR(moves[1], 0.125, 0.004);
    EXPECT_TRUE(breaks.empty());

    audio.Clear();
    // Moves the two A onto the single one. Only the cards that jump make a move sound, two here,
    // while the break sound comes from all three.
    TapHolder(2);
    TapHolder(1);  // the three A together: one break sound per card
    engine.Advance(0.8);
    EXPECT_EQ(audio.PlayCount("sort_card_move"), 2);
    EXPECT_EQ(audio.PlayCount("sort_card_break"), 3);
}
