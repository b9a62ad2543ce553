/*
 * Drives the collection shelf through a small test world and checks what it shows, how filed cards
 * fly and land, and what its buttons and taps open. A test first sets ownership through the world
 * or model flags through ModelPreview, then either reloads the shelf or files a card object, and
 * then runs the engine clock before looking at slots and models. The order matters: ownership
 * given after a load stays unseen until a landing, a reload or a new showing. The shown
 * collection, the saved model flags, the audio recorder and the click log are shared state that
 * the checks read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionTestBase.h"
#include "cards/CardFill.h"
#include "cards/FillCardCtrl.h"
#include "cards/ModelPreview.h"
#include "cards/TabCtrl.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/world/Tappable.h"
#include "platform/world/Texture.h"
#include "platform/world/WorldTaps.h"

using namespace platform;
using collectiontest::CollectionWorld;

namespace {

// A card object as the pack-opening view files it: a root with its face as first child.
Transform* CardObject() {
    // The root starts away from the origin and carries the face as child 0, which the flight test
    // fetches with GetChild(0) to measure the spin apart from the root's own turn.
    GameObject* card = GameObject::Create("PromoCard");
    card->transform().SetPosition({120, 60, -100});
    GameObject::Create("Face", &card->transform());
    return &card->transform();
}

// Rarity numbers index the slot groups, with 0 for Common and 1 for Rare; rarity 5 is Ultimate,
// which is shown by models instead of slots. Collections are numbered from 1 in FirstId but from 0
// in currTheme.
class ShelfTest : public CollectionTest {
protected:
    FillCardCtrl& shelf() { return *world->shelf; }
    // Reads the slot's own active flag, so the result keeps the group's order and does not depend
    // on whether a parent is hidden.
    std::vector<bool> Shown(const FillCardCtrl::SlotGroup& group) {
        std::vector<bool> out;
        for (auto& slot : group) out.push_back(slot->gameObject().activeSelf());
        return out;
    }
    // The index is not range-checked and the slot must carry a CardFill, so callers stay within
    // the group's size.
    CardFill& Slot(int rarity, int index) {
        return *shelf().GetGroup(rarity)[static_cast<size_t>(index)]->GetComponent<CardFill>();
    }
    // Matches the object's exact name; the fallback text makes a missing section readable in a
    // failed comparison.
    std::string Describe(const std::string& section) {
        for (auto& t : ListTappableObjects())
            if (t.name == section) return t.description;
        return "(not listed)";
    }
    // Files a card and records when its landing action ran.
    Ref<Transform> File(const CardDataSO& card, std::vector<double>* landed = nullptr) {
        // The raw pointer becomes a Ref on return, which lets a test see the object's destruction
        // as the Ref turning false. The landing action keeps the `landed` pointer, so that vector
        // must outlive the flight.
        Transform* object = CardObject();
        shelf().FillToShelf(*object, card, [this, landed] {
            if (landed) landed->push_back(engine.time().time);
        });
        return object;
    }
};

TEST_F(ShelfTest, AFreshPlayerSeesEmptyGroupsAndTheSixPlaceholdersOfTheFirstCollection) {
    for (int r = 0; r < 5; ++r)
        for (bool shown : Shown(shelf().GetGroup(r))) EXPECT_FALSE(shown) << "rarity " << r;
    // Six models belong to each collection, so 0 to 5 are active here. The placeholder effect is
    // on and the real model off for the hidden six as well.
    for (int i = 0; i < 12; ++i) {
        ModelPreview& m = *shelf().listUltimate[static_cast<size_t>(i)];
        EXPECT_EQ(m.gameObject().activeSelf(), i < 6) << "model " << i;
        EXPECT_TRUE(m.modelVfx->gameObject().activeSelf()) << "model " << i;
        EXPECT_FALSE(m.model->gameObject().activeSelf()) << "model " << i;
    }
    EXPECT_TRUE(shelf().nextBtn->gameObject().activeSelf());
    EXPECT_FALSE(shelf().prevBtn->gameObject().activeSelf());
    EXPECT_EQ(Describe("RareShelf"), "RareShelf: Rare cards of collection 1: none");
    EXPECT_EQ(Describe("UltimateShelf"),
              "UltimateShelf: Ultimate models of collection 1: 0 of 6 earned");
}

// Two Common cards and one Rare of collection 1 give counts of 2 and 1; the Common card of
// collection 2 is owned but must not raise the first count to 3.
TEST_F(ShelfTest, EachGroupShowsAsManySlotsAsCardsOwnedOfThatRarityInTheShownCollection) {
    world->Own(1);
    world->Own(2);
    const std::string rare = world->Own(world->FirstId(1, 1)).NameCard;
    world->Own(world->FirstId(0, 2));  // collection 2: not on this page
    shelf().LoadData();
    engine.Step();
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 2);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listRare), 1);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listUnique), 0);
    // Slots shown before any card landed show random cards of their rarity and collection.
    const std::string face = Slot(1, 0).ShownCardName();
    ASSERT_FALSE(face.empty());
    // The face is marked when it is the card the player owns.
    EXPECT_EQ(Describe("RareShelf"),
              "RareShelf: Rare cards of collection 1: 1 owned; the slots show " + face +
                  (face == rare ? " (owned)" : ""));
}

// The designer's number of cards per rarity in both collections.
class FullShelfTest : public ShelfTest {
protected:
    // The tests on this fixture walk consecutive ids from FirstId, which needs at least 15 Common
    // and 14 Rare cards in collection 1.
    std::vector<CardDataSO> Table() const override { return collectiontest::FullSizeTable(); }
};

// With 15 cards owned and one slot removed, the count stops at the 14 slots left.
TEST_F(FullShelfTest, MoreCardsThanSlotsShowEverySlot) {
    const int first = world->FirstId(0, 1);
    for (int i = 0; i < 15; ++i) world->Own(first + i);
    shelf().listCommon.pop_back();  // a shelf with fewer slots than the collection's cards
    shelf().LoadData();
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 14);
}

TEST_F(ShelfTest, AFiledRareCardLandsInTheNextFreeSlotAfterOneAndAQuarterSeconds) {
    world->Own(world->FirstId(1, 1));
    shelf().LoadData();
    engine.Step();
    // Owned without another load, so slot 1 is still hidden and its appearance can be put down to
    // the landing.
    const CardDataSO& card = world->Own(world->FirstId(1, 1) + 1);
    std::vector<double> landed;
    const double start = engine.time().time;
    Ref<Transform> object = File(card, &landed);
    // 1.2 s is just short of the 1.25 s flight; the further 0.1 s carries the clock to 1.3 s, past
    // the landing.
    Run(1.2);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(object);
    EXPECT_FALSE(shelf().listRare[1]->gameObject().activeSelf());
    Run(0.1);
    ASSERT_EQ(landed.size(), 1u);
    // A landing is noticed on a frame, so it may be late by up to one frame of 1/60 s.
    EXPECT_NEAR(landed[0] - start, 1.25, 1.0 / 60.0 + 1e-6);
    EXPECT_FALSE(object);
    EXPECT_EQ(Shown(shelf().listRare),
              (std::vector<bool>{true, true, false, false, false, false, false, false, false, false,
                                 false, false, false, false}));
    CardFill& slot = Slot(1, 1);
    EXPECT_TRUE(slot.isFill);
    EXPECT_EQ(slot.ShownCardName(), card.NameCard);
    Texture* face = slot.cardMeshRenderer->material()->mainTexture();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, CardDataManager::IconPath(card));
    Texture* border = slot.cardBorderMeshRenderer->material()->GetTexture("_Fontcard");
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->name, "Backgrounds/unlock_1");
    // The first Star icons of the five are lit: a card of 2 stars lights icons 0 and 1.
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(slot.starsIcon[static_cast<size_t>(s)]->activeSelf(), s < card.Star);
}

TEST_F(ShelfTest, AFlightGrowsTurnsAndSpinsItsFaceOnTheWay) {
    Transform* object = CardObject();
    Transform* face = object->GetChild(0);
    shelf().FillToShelf(*object, world->Own(world->FirstId(0, 1)), nullptr);
    // Half a turn in 0.25 s is 720 degrees a second, so 0.125 s gives 90 degrees. A step of 1/240
    // s turns the face 3 degrees, which fits the tolerance of 5.
    Run(0.125, 1.0 / 240);
    // Half a turn every quarter second: a quarter turn so far.
    EXPECT_NEAR(Quaternion::Angle(face->localRotation(), Quaternion::identity()), 90, 5);
    // Stops at 1.22 s because the object is destroyed on landing at 1.25 s, and the raw pointers
    // used here would then dangle. By this time the growth and the turn have reached their end
    // values.
    Run(1.22 - 0.125, 1.0 / 240);
    EXPECT_NEAR(object->localScale().x, 3.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(object->rotation(), Quaternion::Euler({-15, 180, 0})), 0.5f);
}

// The 13 owned cards fill slots 0 to 12, so the 14th has no free slot: it takes over index 12 and
// the count stays at 13.
TEST_F(FullShelfTest, ACardFiledIntoAFullGroupLandsOnTheLastSlotAndReplacesItsFace) {
    shelf().listRare.pop_back();  // 13 slots for the collection's 14 Rare cards
    const int first = world->FirstId(1, 1);
    for (int i = 0; i < 13; ++i) world->Own(first + i);
    shelf().LoadData();
    engine.Step();
    const CardDataSO& card = world->Own(first + 13);
    File(card);
    Run(1.3);
    EXPECT_EQ(Slot(1, 12).ShownCardName(), card.NameCard);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listRare), 13);
}

TEST_F(ShelfTest, AnOwnedCardLandsOnItsOwnSlotWhichALoadAlreadyShowed) {
    // Owned before the shelf loaded, as the cards of a pack are before they are filed.
    const int first = world->FirstId(0, 1);
    const CardDataSO& a = world->Own(first);
    const CardDataSO& b = world->Own(first + 1);
    shelf().LoadData();
    engine.Step();
    ASSERT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 2);
    // Filed in the reverse of the order they were owned, so that slots taken by landing order
    // would put b in slot 0 and fail the checks below.
    File(b);
    engine.Step();
    File(a);
    Run(1.4);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 2);
    EXPECT_EQ(Slot(0, 0).ShownCardName(), a.NameCard);
    EXPECT_EQ(Slot(0, 1).ShownCardName(), b.NameCard);

    // A card of the collection not shown fills no slot here.
    const CardDataSO& other = world->Own(world->FirstId(0, 2));
    // The flight still runs and removes the object although no slot is filled, so the card does
    // not stay in the scene.
    Ref<Transform> object = File(other);
    Run(1.4);
    EXPECT_FALSE(object);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 2);
    EXPECT_NE(Slot(0, 2).ShownCardName(), other.NameCard);
}

// No load happens between the filings, and the flights overlap: they start a frame apart and each
// lasts far longer than that.
TEST_F(ShelfTest, CardsFiledOneAfterAnotherTakeSuccessiveSlots) {
    const int first = world->FirstId(0, 1);
    File(world->Own(first));
    engine.Step();
    File(world->Own(first + 1));
    engine.Step();
    File(world->Own(first + 2));
    Run(1.4);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 3);
    EXPECT_EQ(Slot(0, 0).ShownCardName(), "Card " + std::to_string(first));
    EXPECT_EQ(Slot(0, 1).ShownCardName(), "Card " + std::to_string(first + 1));
    EXPECT_EQ(Slot(0, 2).ShownCardName(), "Card " + std::to_string(first + 2));
}

// The cases cover no model earned, a full first collection, where the next is model 6 of the
// second, and a gap: with 0, 1 and 3 earned, model 2 is chosen, not 4.
TEST_F(ShelfTest, AnUltimateCardGoesToTheFirstModelNotYetEarnedOverAllTwelve) {
    struct Case {
        std::vector<int> earned;
        int expected;
    };
    const std::vector<Case> cases = {{{}, 0}, {{0, 1, 2, 3, 4, 5}, 6}, {{0, 1, 3}, 2}};
    for (const Case& c : cases) {
        // The flags are saved preferences that outlast a pass of the loop, so all twelve are
        // cleared before the case sets its own, and the load that follows picks them up.
        for (int i = 0; i < 12; ++i) ModelPreview::SetShowModel(i, 0);
        for (int i : c.earned) ModelPreview::SetShowModel(i, 1);
        shelf().LoadData();
        const CardDataSO& card = world->Own(world->FirstId(5, 1));
        Ref<Transform> object = File(card);
        Run(1.3);
        EXPECT_FALSE(object);
        EXPECT_EQ(ModelPreview::GetShowModel(c.expected), 1) << "expected " << c.expected;
        // The count spans both collections. Without a gap it is the index plus one, such as 7 for
        // model 6; the gap case has three earned plus the new one, hence 4.
        EXPECT_EQ(FillCardCtrl::GetCountActiveUntimate(shelf().listUltimate),
                  c.expected == 2 ? 4 : c.expected + 1);
        ModelPreview& model = *shelf().listUltimate[static_cast<size_t>(c.expected)];
        EXPECT_TRUE(model.gameObject().activeSelf());
        EXPECT_TRUE(model.model->gameObject().activeSelf());
        EXPECT_FALSE(model.modelVfx->gameObject().activeSelf());
        // Lets the model's pop-up finish before the next case resets the flags.
        Run(1.5);
    }
}

TEST_F(ShelfTest, AnEarnedModelPopsUpAfterItsEffectOrATenthOfASecondWithoutOne) {
    ModelPreview& withEffect = *shelf().listUltimate[0];
    ModelPreview& without = *shelf().listUltimate[1];
    without.VFXShowUp = nullptr;
    withEffect.ShowModel(0);
    without.ShowModel(1);
    // Cleared after both ShowModel calls, so the counts below cover the pop-ups alone.
    AudioRecorder::Current().Clear();
    EXPECT_TRUE(withEffect.VFXShowUp->isPlaying());
    EXPECT_EQ(withEffect.model->localScale(), Vector3::zero());
    // At 0.2 s the model without an effect has passed its 0.1 s wait, while the other is still at
    // zero scale. At 0.9 s both have started, and at 1.5 s both are at full size.
    Run(0.2);
    EXPECT_GT(without.model->localScale().x, 0.0f);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("card_epic_appear"), 1);
    EXPECT_EQ(withEffect.model->localScale(), Vector3::zero());
    Run(0.7);
    EXPECT_GT(withEffect.model->localScale().x, 0.0f);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("card_epic_appear"), 2);
    Run(0.6);
    EXPECT_NEAR(withEffect.model->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(without.model->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(ModelPreview::GetShowModel(0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isShowModel1"), 1);
}

TEST_F(ShelfTest, SwitchingCollectionsKeepsSlotFacesAndChangesOnlyTheShownCounts) {
    world->Own(1);
    world->Own(world->FirstId(0, 2));
    world->Own(world->FirstId(0, 2) + 1);
    shelf().LoadData();
    engine.Step();
    // A shown slot's face is drawn at random on a load, so finding the same name after going forth
    // and back shows that switching did not draw it again.
    const std::string face = Slot(0, 0).ShownCardName();
    shelf().nextBtn->onClick.Invoke();
    EXPECT_EQ(world->cards->currTheme(), 1);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 2);
    EXPECT_FALSE(shelf().nextBtn->gameObject().activeSelf());
    EXPECT_TRUE(shelf().prevBtn->gameObject().activeSelf());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shelf().listUltimate[static_cast<size_t>(i)]->gameObject().activeSelf(), i >= 6);
    EXPECT_EQ(shelf().collectionImg->sprite->name(), "CollectionText/text_collection_02");
    engine.Step();
    shelf().prevBtn->onClick.Invoke();
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 1);
    EXPECT_EQ(Slot(0, 0).ShownCardName(), face);
    EXPECT_EQ(Clicks("collection_screen_click"),
              (std::vector<std::string>{"collection_screen_click collection_home_next",
                                        "collection_screen_click collection_home_prev"}));
}

TEST_F(ShelfTest, TheShelfReloadsAtEveryShowing) {
    world->Own(1);
    // Hiding and showing the home model stands in for a return to the screen; LoadData is not
    // called directly, so the new count comes from the showing itself.
    world->homeModel->SetActive(false);
    world->homeModel->SetActive(true);
    EXPECT_EQ(FillCardCtrl::GetCountActive(shelf().listCommon), 1);  // same collection
    world->homeModel->SetActive(false);
    // Changed while the shelf is hidden, so the shelf has to pick up the new collection when it is
    // shown.
    world->cards->SetcurrTheme(1);
    world->homeModel->SetActive(true);
    EXPECT_EQ(shelf().collectionCheck, 1);
    EXPECT_EQ(shelf().collectionImg->sprite->name(), "CollectionText/text_collection_02");
}

TEST_F(FullShelfTest, AShelfTapOpensTheAlbumScrolledToThatRarity) {
    world->shelfScreen->Show(nullptr);
    engine.Step();
    WorldTapAim aim = TapWorldObject("LegendShelf");
    // Asserted first, so that a tap that could not be delivered fails with its own message instead
    // of as a closed album.
    ASSERT_EQ(aim.status, WorldTapStatus::Ready) << aim.message;
    EXPECT_TRUE(world->album->gameObject().activeSelf());
    EXPECT_FALSE(world->shelfScreen->gameObject().activeSelf());
    EXPECT_FALSE(world->homeModel->activeSelf());
    EXPECT_EQ(Clicks("shelf_screen_click"),
              (std::vector<std::string>{"shelf_screen_click shelf_card"}));
    EXPECT_EQ(world->Section(0).totalCard->text(), "/15");
    // Gives the album time to scroll before the offset is read.
    Run(0.6);
    EXPECT_FLOAT_EQ(world->album->content->anchoredPosition().y, 17076);
}

TEST_F(ShelfTest, AShelfTapOverAUiPanelDoesNothing) {
    world->shelfScreen->Show(nullptr);
    Image* blocker = CreateUIObject<Image>("Blocker", &world->canvas->transform());
    // Stretched over the whole canvas, so the shelf section lies behind it wherever it is drawn.
    // The tap's status is ignored, since the test is about its effects: no album and no click
    // event.
    blocker->rectTransform()->Stretch();
    engine.Step();
    TapWorldObject("LegendShelf");
    EXPECT_FALSE(world->album->gameObject().activeSelf());
    EXPECT_TRUE(Clicks("shelf_screen_click").empty());
}

}  // namespace
