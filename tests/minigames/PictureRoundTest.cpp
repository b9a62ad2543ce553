/*
 * Exercises the card picture mini game, from cutting a texture into quarters to the events,
 * preferences and dialogs that follow the end of a round. The round tests run on engine time that
 * they advance themselves: they start a round, let the deal happen, move pieces with a simulated
 * pointer, then read slots, pieces and the log. Where only later events matter, MarkLog comes
 * after the deal and before the action under test. Delayed effects are checked from both sides,
 * once just before they are due and once just after. The texture split and the gravity component
 * are tested without a round.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardPicture.h"
#include "data/CardDataManager.h"
#include "data/ECardRarity.h"
#include "minigames/PictureFixture.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/picture/CustomGravityToPoint.h"
#include "minigames/picture/TutorialCombineCard.h"
#include "platform/core/Clock.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/world/SpriteTextures.h"
#include "platform/world/Texture2D.h"

using namespace platform;

namespace {

// A picture whose every pixel tells its own place.
Texture2D Numbered(int w, int h) {
    Texture2D t(w, h);
    // Red holds x and green holds y, so positions stay distinct while both sides are at most 256.
    // Blue wraps at 256: for x = 100 and y = 74 the sum is 774, stored as 6.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                               static_cast<uint8_t>(x * 7 + y), 255});
    return t;
}

// Compares the whole of quarter with the equally large area of source whose first pixel is (ox,
// oy). That area must lie inside source, and a quarter without pixels would count as equal.
bool SamePixels(const Texture2D& quarter, const Texture2D& source, int ox, int oy) {
    for (int y = 0; y < quarter.height(); ++y)
        for (int x = 0; x < quarter.width(); ++x)
            if (!(quarter.GetPixel32(x, y) == source.GetPixel32(ox + x, oy + y))) return false;
    return true;
}

}  // namespace

// Halving rounds down, so 101 x 75 gives quarters of 50 x 37, and column 100 and row 74 belong to
// none of them. Quarter i starts at x = (i % 2) * 50 and y = (i / 2) * 37, which puts quarter 3 at
// (50, 37). A null source gives an empty list.
TEST(PictureSplit, AnOddPictureSplitsIntoFourWholePixelQuartersAtTheirOrigins) {
    const Texture2D source = Numbered(101, 75);
    auto quarters = CombineCardController::SplitTexture(&source);
    ASSERT_EQ(quarters.size(), 4u);
    const int origins[4][2] = {{0, 0}, {50, 0}, {0, 37}, {50, 37}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quarters[i]->width(), 50);
        EXPECT_EQ(quarters[i]->height(), 37);
        EXPECT_TRUE(SamePixels(*quarters[i], source, origins[i][0], origins[i][1]));
        EXPECT_EQ(quarters[i]->applyCount(), 1);
    }
    EXPECT_TRUE(CombineCardController::SplitTexture(nullptr).empty());
}

class PictureRoundTest : public PictureTest {};

// The checkpoints add up from the start of the round: play begins at 2.0 s, all pieces are out by
// 2.2 s, the deal sound is still missing at 2.8 s and heard by 2.95 s, and the hint is there by
// 3.05 s.
TEST_F(PictureRoundTest, TheTimelineStartsDealsPlaysAndHints) {
    MarkLog();
    // Play counts run on across rounds, so the checks compare with the count taken before the
    // start.
    const int start = Plays("minigame_start"), deal = Plays("minigame_jigsaw_deal");
    const double t0 = engine.time().time;
    StartRound();
    EXPECT_EQ(Logged("level_start"),
              std::vector<LoggedEvent>{
                  Event("level_start", {{"level_id", "0001"}, {"game_mode", "combine_card"}})});
    EXPECT_EQ(Plays("minigame_start"), start + 1);
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGame", 0), 1);

    engine.Advance(1.95);
    EXPECT_EQ(round->GameState(), EGameState::MainMenu);
    EXPECT_TRUE(round->Pieces().empty());
    // Single steps find the frame in which play begins, so the time can be checked to within one
    // frame. The limit of six keeps a round that does not start from looping forever.
    for (int i = 0; i < 6 && round->GameState() != EGameState::GamePlay; ++i) engine.Step();
    EXPECT_NEAR(engine.time().time - t0, 2.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(round->GameState(), EGameState::GamePlay);
    EXPECT_EQ(round->cardNumber, 2);
    EXPECT_EQ(round->Pieces().size(), 2u) << "each card's first quarter at once";
    engine.Advance(0.2);
    // Two cards have three more quarters each. At 50 ms apart the last ones come 0.15 s after the
    // first, inside the 0.2 s just advanced.
    EXPECT_EQ(round->Pieces().size(), 8u) << "then one quarter every 50 ms";
    EXPECT_EQ(Plays("minigame_jigsaw_deal"), deal);
    engine.Advance(0.6);
    EXPECT_EQ(Plays("minigame_jigsaw_deal"), deal);
    engine.Advance(0.15);
    EXPECT_EQ(Plays("minigame_jigsaw_deal"), deal + 1) << "at 2.9 s";
    EXPECT_FALSE(round->BaseTutorial) << "the hint 1 s after the deal";
    engine.Advance(0.1);
    ASSERT_TRUE(round->BaseTutorial);
    EXPECT_TRUE(round->BaseTutorial->gameObject().activeSelf());
    EXPECT_NE(dynamic_cast<TutorialCombineCard*>(round->BaseTutorial.get()), nullptr);
    EXPECT_TRUE(round->BaseTutorial->transform().IsChildOf(Board().transform()));
}

TEST_F(PictureRoundTest, TheHintStopsAfterTwoDismissals) {
    // With one dismissal already stored, a single placement is enough to reach the limit of two.
    prefs.SetInt("tut_combine", 1);
    StartAndDeal();
    ASSERT_TRUE(round->BaseTutorial && round->BaseTutorial->gameObject().activeSelf());
    PlaceOnSlot(Piece(0, 0), 0);
    EXPECT_FALSE(round->BaseTutorial->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("tut_combine", 0), 2);
    PlaceOnSlot(Piece(0, 1), 1);
    EXPECT_EQ(prefs.GetInt("tut_combine", 0), 2) << "a hidden hint counts nothing";
    // The first round has to be over and cleared away before a second can show whether the stored
    // counter holds the hint back.
    round->EndGame([] {});
    engine.Advance(1);

    StartAndDeal();
    EXPECT_FALSE(round->BaseTutorial) << "no hint once the counter is at 2";
}

TEST_F(PictureRoundTest, TheBuiltInTablesDealTwoCardsOfTwoClassesInFourQuartersEach) {
    for (int level : {1, 5, 51}) {
        SCOPED_TRACE(level);
        // Ending a round raises the stored level, so the level is written again before each start.
        prefs.SetInt("combine_card_level", level);
        StartAndDeal();
        EXPECT_EQ(round->cardNumber, 2);
        EXPECT_EQ(round->classNumber, 2);
        ASSERT_EQ(Pieces().size(), 8u);
        const std::vector<std::string> cards = Cards();
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_NE(Piece(0, 0).CardData().CardDataSO.Class, Piece(1, 0).CardData().CardDataSO.Class);
        for (size_t c = 0; c < 2; ++c) {
            CardCombine& first = Piece(c, 0);
            EXPECT_EQ(first.gameObject().name(), first.CardData().CardDataSO.NameCard);
            std::set<int> quarters;
            // Collects the quarter numbers dealt for this card. With eight pieces and two cards,
            // finding all four numbers for both cards also proves that no quarter was dealt twice.
            for (CardCombine* p : Pieces())
                if (p->CardData().CardDataSO.ID == cards[c]) quarters.insert(p->CardData().idCard);
            EXPECT_EQ(quarters, (std::set<int>{0, 1, 2, 3}));
        }
        round->EndGame([] {});
        engine.Advance(1);
    }
}

// The upper bounds are exclusive: card bounds of 2 and 4 allow 2 or 3, and class bounds of 1 and 3
// allow 1 or 2. Comparing whole sets also demands that both allowed values turn up.
TEST_F(PictureRoundTest, TheTopOfEachRangeIsNeverDrawn) {
    SO_LvDiff_CombineCard& easy = DataMiniGameManager::Instance()->LvData_CombineCard->so_Easy;
    easy.minCard = 2;
    easy.maxCard = 4;
    easy.minClass = 1;
    easy.maxClass = 3;
    StartRound();
    engine.Advance(2.1);
    std::set<int> cards, classes;
    // Init draws both numbers anew on every call. If the two values are equally likely, the chance
    // that 40 draws miss one of them is about 1 in 2^39.
    for (int i = 0; i < 40; ++i) {
        round->Init();
        cards.insert(round->cardNumber);
        classes.insert(round->classNumber);
    }
    EXPECT_EQ(cards, (std::set<int>{2, 3}));
    EXPECT_EQ(classes, (std::set<int>{1, 2}));
}

TEST_F(PictureRoundTest, EachPieceShowsItsQuarterOfTheCardsPictureAndFallsOntoTheTable) {
    StartRound();
    // Just after play begins at 2 s, so the first piece is looked at while it is still loose and
    // has not had time to settle.
    engine.Advance(2.05);
    CardCombine& fresh = *Pieces().front();
    EXPECT_EQ(fresh.gameObject().layer(), LayerMask::NameToLayer("Card"));
    EXPECT_FALSE(fresh.Rigidbody()->isKinematic());
    EXPECT_EQ(fresh.OnSlot, -1);
    // Pieces are dealt turned by 90 to 270 degrees about the vertical axis. The small margin
    // absorbs rounding in the conversion from quaternion to angles.
    const float yaw = fresh.transform().localRotation().eulerAngles().y;
    EXPECT_GE(yaw, 90 - 0.01f);
    EXPECT_LE(yaw, 270 + 0.01f);
    // Long enough for the remaining quarters to be dealt and for the whole pile to come to rest.
    engine.Advance(3);

    CardDataManager& cards = *DataManager::Instance()->cardData;
    for (CardCombine* p : Pieces()) {
        const ::CardData& d = p->CardData();
        SCOPED_TRACE(d.CardDataSO.ID + "/" + std::to_string(d.idCard));
        Sprite* icon = CardPicture(cards, d.CardDataSO.ID, ECardRarity::Common, 1);
        ASSERT_NE(icon, nullptr);
        Texture2D* source = SpriteTexture(*icon);
        auto* quarter = dynamic_cast<Texture2D*>(d.textureForward.get());
        ASSERT_NE(quarter, nullptr);
        // Front and back share one texture object, so this compares pointers and not pixels.
        EXPECT_EQ(d.textureBackward.get(), quarter);
        EXPECT_EQ(quarter->width(), source->width() / 2);
        // Finds the quarter's origin from its number: idCard 2 gives column 0 and row 1, so the
        // comparison starts at x = 0 and y = one quarter height.
        EXPECT_TRUE(SamePixels(*quarter, *source, (d.idCard % 2) * quarter->width(),
                               (d.idCard / 2) * quarter->height()));
        EXPECT_EQ(p->matBackward->GetTexture("_MainTex"), quarter);
        EXPECT_EQ(p->matOutLine->GetTexture("_backcard"), round->GetColorClass(d.CardDataSO.Class));
        EXPECT_EQ(d.textureOutlineForward.get(), round->GetColorClass(d.CardDataSO.Class));
        EXPECT_LT(p->Rigidbody()->velocity().magnitude(), 0.05f) << "at rest";
        EXPECT_GE(p->transform().position().y, 0.1f - 0.02f) << "on the table or a piece";
        // The limit is 0.1 + 1.6 = 1.7, which leaves room for a pile of all eight pieces at 0.2
        // each.
        EXPECT_LE(p->transform().position().y, 0.1f + 0.2f * 8);
    }
}

TEST_F(PictureRoundTest, ADragOverTheBoardDropsInTheNearestSlotAndOverTheTableFalls) {
    StartAndDeal();
    CardCombine& piece = Piece(0, 2);
    // The target is deliberately off centre, so the exact position checked below can only come
    // from snapping to the slot.
    const Vector3 besideSlot3 = Board().posSplit[3] + Vector3{0.6f, 0, 0.4f};
    Drag(piece, ScreenOf(besideSlot3));
    EXPECT_EQ(piece.OnSlot, 3);
    EXPECT_EQ(Slot(3).CardHold.get(), &piece);
    EXPECT_EQ(piece.transform().position(), Board().posSplit[3]);
    EXPECT_EQ(piece.transform().localRotation(), Quaternion::identity());
    // A seated piece is kinematic and a trigger, so physics neither moves it nor lets it push
    // loose pieces away.
    EXPECT_TRUE(piece.Collider()->isTrigger());
    EXPECT_TRUE(piece.Rigidbody()->isKinematic());
    EXPECT_EQ(piece.gameObject().layer(), LayerMask::NameToLayer("Card"));
    EXPECT_FALSE(Board().outLine->gameObject().activeSelf());

    // Picked up again it leaves the slot at once and follows the pointer over the table.
    const Vector3 table{172, 0, -64};
    WorldTapAim aim = AimAtWorldObject(piece.gameObject());
    // Has to be fatal, because without a valid aim the pointer would press somewhere else and the
    // checks below would mean nothing.
    ASSERT_EQ(aim.status, WorldTapStatus::Ready);
    Input::SetPointerPosition(aim.screenPoint);
    Input::SetPointerDown(true);
    engine.Step();
    EXPECT_EQ(Slot(3).CardHold.get(), nullptr);
    // The piece leaves the Card layer while it is held. The drop above shows that it gets the
    // layer back on release.
    EXPECT_EQ(piece.gameObject().layer(), LayerMask::NameToLayer("Default"));
    // Passing over slot 0 first makes the outline visible, so its disappearance over the table is
    // a real change.
    Input::SetPointerPosition(ScreenOf(Board().posSplit[0]));
    engine.Advance(0.4);
    EXPECT_TRUE(Board().outLine->gameObject().activeSelf()) << "over the board";
    EXPECT_EQ(Board().outLine->position(), Board().posSplit[0]);
    Input::SetPointerPosition(ScreenOf(table));
    engine.Advance(0.6);
    EXPECT_FALSE(Board().outLine->gameObject().activeSelf());
    const Vector3 held = piece.transform().position();
    EXPECT_NEAR(held.y, 5, 0.2f) << "lifted above the table";
    EXPECT_NEAR(held.x, table.x, 0.2f);
    // A held piece floats 2 units further along z than the point under the pointer: aiming at
    // (172, 0, -64) holds it near (172, 5, -62).
    EXPECT_NEAR(held.z, table.z + 2, 0.2f);
    Input::SetPointerDown(false);
    engine.Step();
    EXPECT_EQ(piece.OnSlot, -1);
    // Dropped away from the board, the piece becomes an ordinary physics body again. Both flags
    // must be undone, or it would hang in the air or fall through the table.
    EXPECT_FALSE(piece.Rigidbody()->isKinematic());
    EXPECT_FALSE(piece.Collider()->isTrigger());
    engine.Advance(2);
    EXPECT_NEAR(piece.transform().position().y, 0.1f, 0.05f) << "fallen onto the table";
    EXPECT_NEAR(piece.transform().position().z, table.z + 2, 0.5f);
}

TEST_F(PictureRoundTest, TheCheckRunsAQuarterSecondAfterADropOnceTheMovesHaveEnded) {
    StartAndDeal();
    // Three quarters are seated in advance, so the next drop completes the card and its timing can
    // be followed alone.
    for (int q = 0; q < 3; ++q) PlaceOnSlot(Piece(0, q), q);
    const int complete = Plays("minigame_jigsaw_complete");
    DropOnSlot(Piece(0, 3), 3);
    // At 0.21 s the 0.2 s move is over but the check at 0.25 s is still to come. The next advance
    // reaches 0.26 s, just past it.
    engine.Advance(0.21);
    EXPECT_TRUE(Slot(3).CombineDone()) << "the moves took 0.2 s";
    EXPECT_EQ(Slot(0).CardHold.get() != nullptr, true) << "not checked yet";
    engine.Advance(0.05);
    EXPECT_EQ(Plays("minigame_jigsaw_complete"), complete + 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).CardHold.get(), nullptr) << i;
    EXPECT_TRUE(Board().CardComplete->gameObject().activeSelf());
    EXPECT_EQ(round->CurrentCardNumber, 0);
    // The check ran about 0.25 s after the drop, so the count is due near 1.0 s. The two advances
    // stop at 0.96 s and 1.02 s, one on each side.
    engine.Advance(0.7);
    EXPECT_EQ(round->CurrentCardNumber, 0);
    engine.Advance(0.06);
    EXPECT_EQ(round->CurrentCardNumber, 1) << "counted 0.75 s after the check";
    EXPECT_EQ(round->GameState(), EGameState::GamePlay);
}

TEST_F(PictureRoundTest, RebuildingEveryCardWinsOnceAndRaisesTheLevel) {
    const double t0 = engine.time().time;
    StartAndDeal();
    engine.Advance(1.3);
    MarkLog();
    for (size_t c = 0; c < 2; ++c) {
        Spread();
        for (int q = 0; q < 4; ++q) PlaceOnSlot(Piece(c, q), q);
        // Outlasts the 0.75 s between the check and the count, so the card is counted before the
        // next one is started.
        engine.Advance(0.8);
    }
    ASSERT_TRUE(Shown<RewardMiniGameDialog>());
    const auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    // The five parameters are exactly those read below, so an extra one would fail the test.
    EXPECT_EQ(completed[0].params.size(), 5u);
    EXPECT_EQ(completed[0].Param("level_id"), "0001");
    EXPECT_EQ(completed[0].Param("game_mode"), "combine_card");
    EXPECT_EQ(completed[0].Param("num_star"), std::to_string(hud->GetStarLevel()));
    EXPECT_EQ(completed[0].Param("status"), "win");
    const int seconds = std::stoi(completed[0].Param("time_duration"));
    const double now = engine.time().time - t0;
    // The win comes up to 0.8 s before this reading, so the lower bound allows for it: at now =
    // 12.5 the event may say 11 or 12.
    EXPECT_GE(seconds, static_cast<int>(now - 0.8)) << "whole seconds since the start";
    EXPECT_LE(seconds, static_cast<int>(now));
    EXPECT_EQ(prefs.GetInt("combine_card_level", 1), 2);
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), 1);
    // The finished round is taken out of the manager by the following frame.
    engine.Step();
    EXPECT_EQ(GameCollectionManager::Instance()->currentGame.get(), nullptr) << "removed";
}

TEST_F(PictureRoundTest, ASkipEndsWithItsStatusAndASecondEndDoesNothing) {
    StartAndDeal();
    MarkLog();
    int skipped = 0;
    round->EndGame([&] { ++skipped; });
    // The first call has already ended the round, so this one neither runs its callback nor logs,
    // and OnWinGame after it cannot turn the skip into a win or raise the level again.
    round->EndGame([&] { ++skipped; });
    round->OnWinGame();
    EXPECT_EQ(skipped, 1);
    const auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Param("status"), "skip");
    EXPECT_EQ(completed[0].Param("game_mode"), "combine_card");
    EXPECT_EQ(completed[0].Param("time_duration"), "3");
    // A skipped level counts as passed, so the stored level goes from 1 to 2 just as after a win.
    EXPECT_EQ(prefs.GetInt("combine_card_level", 1), 2);
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), 1);
    EXPECT_EQ(round->GameState(), EGameState::GameOver);
}

TEST_F(PictureRoundTest, TheDebugEndKeyEndsTheRoundAsAWinOnce) {
    StartAndDeal();
    MarkLog();
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    // The second press finds the round already over. A repeated win would show up as a second
    // event or as level 3.
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    const auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Param("status"), "win");
    EXPECT_EQ(prefs.GetInt("combine_card_level", 1), 2);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
}

TEST_F(PictureRoundTest, AClockSetBackDuringTheRoundCountsNoTime) {
    StartAndDeal();
    MarkLog();
    // The duration is measured against Clock, not engine time. Two hours back makes it about -7200
    // s, which has to be reported as 0.
    Clock::SetNow(round->timeStartGame.AddHours(-2));
    round->EndGame([] {});
    const auto completed = Logged("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Param("time_duration"), "0");
}

TEST_F(PictureRoundTest, ACardTableTooSmallDealsNothingButThePlayGoesOn) {
    auto& table = DataManager::Instance()->cardData->dataCardStatsSO->DataStatsBase;
    // The table is edited through a reference, so a full copy is kept to put back. The checks in
    // between are EXPECTs, which let the test reach the restore even when they fail.
    const auto kept = table;
    table.resize(1);
    StartRound();
    // Goes past 3 s, when the hint would be due after a normal deal.
    engine.Advance(3.2);
    EXPECT_EQ(round->GameState(), EGameState::GamePlay);
    EXPECT_TRUE(round->Pieces().empty());
    EXPECT_FALSE(round->BaseTutorial);
    table = kept;
}

// The pull is an acceleration, so mass does not matter: 2 * 9.81 gives 19.62 units per second
// after one second, even for a mass of 3. Built-in gravity is off, so it adds nothing to that
// speed.
TEST(PictureGravity, AddsItsPullEveryStepAndWantsABody) {
    Engine engine;
    GameObject* go = GameObject::Create("Falling");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(3);
    auto* pull = go->AddComponent<CustomGravityToPoint>();
    pull->rb = body;
    pull->multiplier = 2;
    engine.Advance(1);
    EXPECT_NEAR(body->velocity().y, -19.62f, 0.5f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);

    // Capturing starts before the component exists, so a warning is seen whether it comes on
    // creation or on the first step. It must come exactly once.
    LogCapture log;
    GameObject::Create("Loose")->AddComponent<CustomGravityToPoint>();
    engine.Step();
    EXPECT_EQ(log.Count("'Loose' has no Rigidbody"), 1);
}
