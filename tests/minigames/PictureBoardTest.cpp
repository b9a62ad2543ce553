/*
 * Drags puzzle pieces onto the four-slot board and checks where the slots lie, which pieces join,
 * what a joined slot shows and how a full card is completed. A piece is one quarter, 0 to 3, of a
 * dealt card, and its own slot has the same number. Joins are recorded on both slots, so the tests
 * compare the lists of all four together. PlaceOnSlot waits for the move and the check after a
 * drop, while DropOnSlot returns right after the release; the choice decides which of the two
 * states a test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/PictureFixture.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/world/SpriteTextures.h"

using namespace platform;

namespace {

class PictureBoardTest : public PictureTest {
protected:
    // The joins of every slot, sorted.
    std::vector<std::vector<int>> Joins() {
        std::vector<std::vector<int>> out;
        for (int i = 0; i < 4; ++i) {
            std::vector<int> j = Slot(i).combineWith;
            // Sorts a copy, so the result does not depend on the order in which the joins were
            // made and the slot's own list stays untouched.
            std::sort(j.begin(), j.end());
            out.push_back(j);
        }
        return out;
    }
    bool PictureShown(int slot) {
        SlotCombine& s = Slot(slot);
        // An active renderer without a sprite does not count as a shown picture.
        return s.sprCard->gameObject().activeSelf() && s.sprCard->sprite;
    }
};

}  // namespace

TEST_F(PictureBoardTest, TheSlotsLieAQuarterOfTheBoardFromItsCentreAndTiesKeepTheLowerSlot) {
    StartAndDeal();
    CombineHolder& board = Board();
    const Vector3 p = board.transform().position();
    // A quarter of the full size from the centre is the middle of each quadrant. Separate pieces
    // use the border size and joined pieces the combine size, so every slot has two positions.
    const Vector3 b = board.boderSize / 4, c = board.combineSize / 4;
    // Slots 0 and 1 are the row with the lower z, 2 and 3 the row with the higher z; odd slots lie
    // to the right.
    const std::vector<Vector3> split{{p.x - b.x, p.y + b.y, p.z - b.z},
                                     {p.x + b.x, p.y + b.y, p.z - b.z},
                                     {p.x - b.x, p.y + b.y, p.z + b.z},
                                     {p.x + b.x, p.y + b.y, p.z + b.z}};
    const std::vector<Vector3> combine{{p.x - c.x, p.y + c.y, p.z - c.z},
                                       {p.x + c.x, p.y + c.y, p.z - c.z},
                                       {p.x - c.x, p.y + c.y, p.z + c.z},
                                       {p.x + c.x, p.y + c.y, p.z + c.z}};
    EXPECT_EQ(board.posSplit, split);
    EXPECT_EQ(board.posCombine, combine);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(i).Index, i);
        EXPECT_EQ(Slot(i).cardPos, split[static_cast<size_t>(i)]);
        EXPECT_EQ(Slot(i).transform().localPosition().z, 0);
        // The mask sits at the joined position, not at the position of a separate piece.
        EXPECT_NEAR(Slot(i).sprMask->transform().position().x, combine[static_cast<size_t>(i)].x,
                    1e-4f);
    }

    struct Case {
        Vector3 point;
        int slot;
    };
    // A midpoint is equally far from two slots and the lower index has to win; the board's centre
    // is equally far from all four and gives 0. Moving 0.01 to the right of the first midpoint is
    // enough to give slot 1.
    const Vector3 mid01 = (split[0] + split[1]) * 0.5f, mid23 = (split[2] + split[3]) * 0.5f;
    for (const Case& k :
         {Case{split[3] + Vector3{0.4f, 0, 0.4f}, 3}, Case{mid01, 0}, Case{mid23, 2},
          Case{(split[1] + split[3]) * 0.5f, 1}, Case{board.transform().position(), 0},
          Case{mid01 + Vector3{0.01f, 0, 0}, 1}}) {
        SCOPED_TRACE(k.slot);
        EXPECT_EQ(board.GetPosSplit(k.point), split[static_cast<size_t>(k.slot)]);
        // The lookup also stores the index of the slot it found, which must match the position it
        // returns.
        EXPECT_EQ(board.nearestIndex, k.slot);
    }
}

// A join needs two slots that share a side, both pieces in their own slots, and the same card. The
// log shows how far a pair got: when one of the first two conditions fails nothing is compared,
// and only a difference in card is logged as FALSE.
TEST_F(PictureBoardTest, OnlyOwnQuartersOfOneCardOnASideJoin) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cardQuarterInSlot;  // per slot 0..3; card -1: empty
        std::vector<std::vector<int>> joins;
        std::vector<std::string> log;
    };
    // The second case has neighbouring quarters of one card, but swapped, so they are not even
    // compared. In the last case slots 1 and 2 both join slot 0 but not each other, because they
    // lie on a diagonal.
    const std::vector<Case> cases{
        {"diagonal", {{0, 0}, {-1, 0}, {-1, 0}, {0, 3}}, {{}, {}, {}, {}}, {}},
        {"both out of their own slots", {{0, 1}, {0, 0}, {-1, 0}, {-1, 0}}, {{}, {}, {}, {}}, {}},
        {"two cards in their own slots",
         {{0, 0}, {1, 1}, {-1, 0}, {-1, 0}},
         {{}, {}, {}, {}},
         {"check_compair_slot_0_n_slot_1 = FALSE"}},
        {"a side",
         {{0, 0}, {0, 1}, {-1, 0}, {-1, 0}},
         {{1}, {0}, {}, {}},
         {"check_compair_slot_0_n_slot_1 = TRUE"}},
        {"three of a card",
         {{0, 0}, {0, 1}, {0, 2}, {-1, 0}},
         {{1, 2}, {0}, {0}, {}},
         {"check_compair_slot_0_n_slot_1 = TRUE", "check_compair_slot_0_n_slot_2 = TRUE"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StartAndDeal();
        LogCapture log;
        std::vector<Vector3> before(4);
        for (int s = 0; s < 4; ++s) {
            const auto [card, quarter] = k.cardQuarterInSlot[static_cast<size_t>(s)];
            if (card < 0) continue;
            // Slots are filled from 0 upwards, and the expected log lines are listed in the order
            // this produces.
            PlaceOnSlot(Piece(static_cast<size_t>(card), quarter), s);
        }
        EXPECT_EQ(Joins(), k.joins);
        std::vector<std::string> compared;
        // Searching backwards from position 0 can match only at the start of the message, so this
        // is a prefix test.
        for (const std::string& m : log.Messages())
            if (m.rfind("check_compair_slot_", 0) == 0) compared.push_back(m);
        EXPECT_EQ(compared, k.log);
        for (int s = 0; s < 4; ++s) {
            SlotCombine& slot = Slot(s);
            if (!slot.CardHold) continue;
            const Vector3 at = slot.CardHold->transform().position();
            // A joined piece moves in x and z to the joined position but keeps the height of the
            // separate one.
            const Vector3 expected =
                slot.IsCombine() ? Vector3{slot.posCombine.x, slot.cardPos.y, slot.posCombine.z}
                                 : slot.cardPos;
            EXPECT_LT(Vector3::Distance(at, expected), 1e-4f) << "slot " << s;
            EXPECT_EQ(PictureShown(s), slot.IsCombine()) << "slot " << s;
        }
        // Ends the round so that the next case deals onto an empty board.
        round->EndGame([] {});
        engine.Advance(1);
    }
}

TEST_F(PictureBoardTest, AJoinedSlotShowsItsQuarterAndTheClassBorder) {
    StartAndDeal();
    LogCapture log;
    PlaceOnSlot(Piece(0, 0), 0);
    PlaceOnSlot(Piece(0, 1), 1);
    ASSERT_TRUE(PictureShown(0));
    EXPECT_EQ(SpriteTexture(*Slot(0).sprCard->sprite), Piece(0, 0).CardData().textureForward.get());
    // The sprite is as wide as the piece's whole texture, so each piece brings its own quarter as
    // a separate texture.
    EXPECT_EQ(Slot(1).sprCard->sprite->rect().width,
              static_cast<float>(Piece(0, 1).CardData().textureForward->width()));
    EXPECT_EQ(Slot(0).matOutLine->GetTexture("_Fontcard"),
              Piece(0, 0).CardData().textureOutlineForward.get());
    // The capture covers both drops, so filling slot 0 a second time would show here as 2.
    EXPECT_EQ(log.Count("check_fill_Image_Slot0"), 1);
    EXPECT_EQ(log.Count("check_fill_Image_Slot1"), 1);
    EXPECT_EQ(Slot(0).VFXCombine->isPlaying(), true);
}

TEST_F(PictureBoardTest, ADropOnAnOccupiedSlotMovesTheOccupantOrPushesItOff) {
    StartAndDeal();
    CardCombine& a = Piece(0, 0);
    CardCombine& b = Piece(1, 2);
    PlaceOnSlot(a, 2);
    PlaceOnSlot(Piece(1, 1), 1);
    // This piece comes from the table and frees no slot, so the occupant has to look for one; 0
    // and 3 are empty and 0 is taken.
    PlaceOnSlot(b, 2);
    EXPECT_EQ(Slot(2).CardHold.get(), &b);
    EXPECT_EQ(Slot(0).CardHold.get(), &a) << "the first empty slot";
    EXPECT_EQ(a.OnSlot, 0);
    EXPECT_LT(Vector3::Distance(a.transform().position(), Slot(0).cardPos), 1e-4f)
        << "it jumped there";

    // From the board onto another occupied slot: the occupant takes the freed slot.
    PlaceOnSlot(b, 1);
    EXPECT_EQ(Slot(1).CardHold.get(), &b);
    // Slot 3 is empty as well, but the slot just left by the dropped piece comes first.
    EXPECT_EQ(Slot(2).CardHold.get(), &Piece(1, 1));

    // With every slot full the occupant is pushed off the board with its sound.
    PlaceOnSlot(Piece(0, 3), 3);
    // Counted just before the drop, so plays from earlier moves do not matter.
    const int pushed = Plays("minigame_jigsaw_force_back");
    CardCombine& last = Piece(0, 2);
    // Does not wait after the drop, so that the starting point of the push can be read below.
    DropOnSlot(last, 0);
    EXPECT_EQ(Slot(0).CardHold.get(), &last);
    EXPECT_EQ(Plays("minigame_jigsaw_force_back"), pushed + 1);
    EXPECT_EQ(a.OnSlot, -1);
    // Off the board the piece goes back to physics: it has to be non-kinematic for the push to
    // move it, and a solid collider rather than a trigger to rest on the table.
    EXPECT_FALSE(a.Rigidbody()->isKinematic());
    EXPECT_FALSE(a.Collider()->isTrigger());
    const Vector3 from = a.transform().position();
    engine.Advance(2);
    EXPECT_GT(a.transform().position().z, from.z + 1) << "pushed forward, off the board";
    // 0.1 is also the height at which the fixture lays pieces on the table.
    EXPECT_NEAR(a.transform().position().y, 0.1f, 0.05f);
    for (int i = 0; i < 4; ++i)
        if (Slot(i).CardHold.get() == &a) ADD_FAILURE() << "still in slot " << i;
}

TEST_F(PictureBoardTest, PickingUpAJoinedPieceBreaksBothJoinsAndTheNeighbourLosesItsPicture) {
    StartAndDeal();
    PlaceOnSlot(Piece(0, 0), 0);
    PlaceOnSlot(Piece(0, 1), 1);
    ASSERT_EQ(Joins(), (std::vector<std::vector<int>>{{1}, {0}, {}, {}}));
    WorldTapAim aim = AimAtWorldObject(Piece(0, 1).gameObject());
    ASSERT_EQ(aim.status, WorldTapStatus::Ready);
    // The press is made by hand because Drag would also release, and the joins have to be read
    // while the piece is still held.
    Input::SetPointerPosition(aim.screenPoint);
    Input::SetPointerDown(true);
    engine.Step();
    EXPECT_EQ(Joins(), (std::vector<std::vector<int>>{{}, {}, {}, {}})) << "before any drop";
    EXPECT_EQ(Slot(1).CardHold.get(), nullptr);
    EXPECT_FALSE(PictureShown(0));
    EXPECT_FALSE(PictureShown(1));
    // The neighbour returns from the joined position to its separate one in the same frame as the
    // pick-up.
    EXPECT_EQ(Piece(0, 0).transform().position(), Slot(0).cardPos) << "back to the centre";
    Input::SetPointerDown(false);
    engine.Step();
}

TEST_F(PictureBoardTest, AWrongPieceBlocksTheCardUntilTheRightOneReplacesIt) {
    StartAndDeal();
    for (int q = 0; q < 3; ++q) PlaceOnSlot(Piece(0, q), q);
    // This is quarter 3 in its own slot but from the other card, so the board is full without
    // being complete. The check has to return false and leave the pieces and their joins in place.
    PlaceOnSlot(Piece(1, 3), 3);
    EXPECT_FALSE(Board().CheckCompleteCard());
    EXPECT_EQ(Slot(0).CardHold.get(), &Piece(0, 0));
    EXPECT_EQ(Joins(), (std::vector<std::vector<int>>{{1, 2}, {0}, {0}, {}}));

    DropOnSlot(Piece(0, 3), 3);
    // Read before time advances, because completing the card then empties the slots.
    EXPECT_EQ(Piece(1, 3).OnSlot, -1) << "pushed off";
    engine.Advance(0.3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i).CardHold.get(), nullptr) << i;
        EXPECT_TRUE(Slot(i).combineWith.empty()) << i;
        EXPECT_FALSE(PictureShown(i)) << i;
    }
    for (int q = 0; q < 4; ++q) {
        EXPECT_FALSE(Piece(0, q).gameObject().activeSelf());
        // Exactly one entry: a piece returned twice would be counted as 2.
        EXPECT_EQ(std::count(round->listCard.begin(), round->listCard.end(), &Piece(0, q)), 1)
            << "back in the pool";
    }
    // The finished card is an object of its own, shown in place of the four pieces that were
    // switched off.
    CardCombine& whole = *Board().CardComplete;
    EXPECT_TRUE(whole.gameObject().activeSelf());
    EXPECT_TRUE(whole.Rigidbody()->isKinematic());
    EXPECT_NE(whole.CardData().textureForward.get(), Piece(0, 0).CardData().textureForward.get());
    EXPECT_EQ(whole.CardData().textureForward->width(),
              2 * Piece(0, 0).CardData().textureForward->width())
        << "the whole picture";
    // Together with the wait before, 0.55 seconds after the drop the card has grown to about twice
    // its size.
    engine.Advance(0.25);
    EXPECT_NEAR(whole.transform().localScale().x, 2, 0.05f);

    // The next card's pieces may go on the board during the wait.
    PlaceOnSlot(Piece(1, 0), 0);
    EXPECT_EQ(Slot(0).CardHold.get(), &Piece(1, 0));
    // PlaceOnSlot has already used 22 frames for the drag and 0.3 seconds after it, so the wait
    // for the finished card is longer than the two short advances suggest.
    engine.Advance(0.3);
    EXPECT_EQ(round->CurrentCardNumber, 1);
    engine.Advance(1);
    // The finished card shrinks away after it has been counted.
    EXPECT_NEAR(whole.transform().localScale().x, 0, 1e-4f);
}

TEST_F(PictureBoardTest, APiecePickedUpWhileItSlidesLeavesNoJoinBehind) {
    StartAndDeal();
    PlaceOnSlot(Piece(0, 0), 0);
    // No wait here: the piece is still sliding into slot 1 when the press below catches it, before
    // the check after the drop has run.
    DropOnSlot(Piece(0, 1), 1);
    WorldTapAim aim = AimAtWorldObject(Piece(0, 1).gameObject());
    ASSERT_EQ(aim.status, WorldTapStatus::Ready);
    Input::SetPointerPosition(aim.screenPoint);
    Input::SetPointerDown(true);
    engine.Step();
    // Longer than the 0.3 seconds PlaceOnSlot allows for the slide and the check, so a check left
    // over from the interrupted drop would have made its join by now.
    engine.Advance(0.4);
    EXPECT_EQ(Joins(), (std::vector<std::vector<int>>{{}, {}, {}, {}}));
    EXPECT_FALSE(PictureShown(0));
    EXPECT_FALSE(PictureShown(1));
    Input::SetPointerDown(false);
    engine.Step();
}
