/*
 * Follows single cards from the deal through reveal and filing to the closing of the pack, and
 * measures how long each stage takes. Cards come either from a real pack, torn open by the
 * fixture, or from PlaceCard, which sets one up by hand when a test needs a particular card. A tap
 * first reveals a card; once the four of a pack are revealed, a further tap files it, so the tests
 * reveal before they file. The manager's counters for revealed and filed cards are shared by the
 * cards of a pack, and they decide when the fill-all button appears and the pack closes.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardLinks.h"
#include "cards/CardPack.h"
#include "cards/CardTemplates.h"
#include "cards/PackPurchase.h"
#include "framework/common/EventManager.h"
#include "framework/common/Extensions.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/world/Tappable.h"

#include <cmath>

using namespace platform;

namespace {

class PromoCardTest : public CardRoadTest {
protected:
    // A store pack of the level torn open and dealt: its four cards wait on the grid.
    std::vector<Ref<PromoCard>> DealtPack(int level = 1, ECardRarity rarity = ECardRarity::Common) {
        scene.manager->SpawnPackCard(rarity, CardLinks::PackSpawnPoint(), false, level);
        Brask::DialogManager::Show<IngameCardBoxDialog>(true);
        engine.Step();
        return Deal();
    }
    std::vector<Ref<PromoCard>> Deal() {
        CardPack* pack = nullptr;
        for (CardPack* p : FindObjectsOfType<CardPack>())
            if (!p->isOpenPack) pack = p;
        // A failed EXPECT is followed by an explicit return because the ASSERT macros of
        // GoogleTest cannot be used in a function that returns a value.
        EXPECT_NE(pack, nullptr);
        if (!pack) return {};
        std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
        Drag({540, 1200}, {540, 800});
        engine.Advance(3.1);
        for (auto& c : cards) EXPECT_TRUE(c && c->canOpenCard);
        return cards;
    }
    // Half a second covers the 0.15 s flip of regular cards, but not a premium reveal. Calling
    // this again on a pack that is fully revealed would file its cards.
    void RevealAll(const std::vector<Ref<PromoCard>>& cards) {
        for (auto& c : cards) TapCard(c->gameObject().name());
        engine.Advance(0.5);
    }
    // Marks every store row bought out up to (not including) `firstOpen`.
    void BuyOutRows(int firstOpen) {
        // Rows are indexed by rarity, so a `firstOpen` of 2 buys out rows 0 and 1 and leaves row 2
        // as the first open one. The row is dereferenced unchecked, so the value must not exceed
        // the number of rows.
        DataItemPack* catalogue = PackPurchase::Catalogue(*scene.cards);
        for (int r = 0; r < firstOpen; ++r)
            for (auto& entry : *catalogue->Row(static_cast<ECardRarity>(r)))
                scene.cards->AddCardBoughtItemShop(entry);
    }
    // A card of the table placed on the grid, ready to be tapped, as the pack deals one.
    PromoCard* PlaceCard(const std::string& id, Vector3 at) {
        // An id that is not in the table leaves the card without its Init, and nothing here
        // reports it.
        PromoCard* card = Instantiate(*CardTemplates::Card());
        for (const CardDataSO& row : scene.cards->Table())
            if (row.ID == id) card->Init(row);
        card->gameObject().SetName("Card " + id);
        card->transform().SetLocalScale(Vector3::one() * 1.25f);
        scene.manager->AddCardToParrent(card->transform());
        // The card is entered in the manager's list and allowed to open by hand, because no pack
        // deals it.
        scene.manager->listCardPromoOpenByPack.emplace_back(card);
        card->transform().SetPosition(at);
        card->transform().SetLocalEulerAngles({-15, -180, 0});
        card->canOpenCard = true;
        return card;
    }
    // Returns the game time that passed, exact to about one step of `dt`. When the condition does
    // not come true, the loop ends at `limit` and returns about that value, so a wrong timing
    // fails the caller's comparison instead of hanging the test.
    double StepUntil(const std::function<bool()>& done, double dt = 0.005, double limit = 10) {
        double start = engine.time().time;
        while (!done() && engine.time().time - start < limit) engine.Step(dt);
        return engine.time().time - start;
    }
};

}  // namespace

// A call through the base runs the base Init only; through the card, the card's.
TEST_F(PromoCardTest, TheCardsInitHasASlotOfItsOwn) {
    PromoCard* card = Instantiate(*CardTemplates::Card());
    CardDataSO row = scene.cards->Table().front();
    // The cast selects the base Init at compile time, as the card's version hides it and does not
    // override it. The id is set, but the name stays empty and `indexEnd` stays 0 until the card's
    // own Init runs.
    static_cast<Card&>(*card).Init(row);
    EXPECT_EQ(card->Id(), 1);
    EXPECT_EQ(card->nameText->text, "");
    EXPECT_EQ(card->indexEnd, 0);
    card->Init(row);
    EXPECT_EQ(card->nameText->text, row.NameCard);
    EXPECT_EQ(card->attackText->text, std::to_string(row.ATK));  // a 1-star Common: unscaled
    EXPECT_EQ(card->indexEnd, 1);
    EXPECT_EQ(card->indexOpen, 0);
    EXPECT_TRUE(card->maskCard->activeSelf());
    EXPECT_FALSE(card->cardMeshRenderer->gameObject().activeSelf());
    EXPECT_TRUE(card->starsIcon[0]->activeSelf());
    EXPECT_FALSE(card->starsIcon[1]->activeSelf());
    EXPECT_TRUE(card->animator->enabled());
    EXPECT_FLOAT_EQ(card->valScreen, 0.002f);
}

TEST_F(PromoCardTest, ATapFlipsACardAndTheFourthRevealBringsTheFillAllButton) {
    auto cards = DealtPack();
    AudioRecorder::Current().Clear();
    MarkLog();
    TapCard(cards[0]->gameObject().name());
    EXPECT_EQ(Logged(), (std::vector{Event("card_open_screen_click", {{"ui_name", "open_card"}})}));
    EXPECT_TRUE(cards[0]->isOpenCard);
    EXPECT_FALSE(cards[0]->canOpenCard);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("minigame_jigsaw_complete"), 1);
    // The reveal comes 0.15 s after the tap, of which two frames of 1/60 s have already passed
    // inside TapCard. About 0.117 s is therefore left to measure.
    double reveal = StepUntil([&] { return !cards[0]->maskCard->activeSelf(); });
    EXPECT_NEAR(reveal, 0.15 - 2.0 / 60, 0.02);  // within a frame of the tap
    EXPECT_TRUE(cards[0]->cardMeshRenderer->gameObject().activeSelf());
    EXPECT_TRUE(cards[0]->cardNewNotify->gameObject().activeSelf());
    EXPECT_FALSE(cards[0]->dulicateNotify->gameObject().activeSelf());
    EXPECT_EQ(scene.manager->CountCardPackOpen, 1);
    auto* tap = cards[0]->GetComponent<Tappable>();
    EXPECT_NE(tap->description.find(cards[0]->CardName()), std::string::npos);
    EXPECT_NE(tap->description.find("new"), std::string::npos);

    // A second tap on a revealed card before all four are: nothing.
    MarkLog();
    TapCard(cards[0]->gameObject().name());
    EXPECT_TRUE(Logged().empty());

    // With three cards revealed the button must still be hidden; the fourth one brings it. Each
    // wait of 0.3 s is longer than the flip.
    for (size_t i = 1; i < 3; ++i) TapCard(cards[i]->gameObject().name());
    engine.Advance(0.3);
    EXPECT_FALSE(scene.opening->_btnFillAllCard->gameObject().activeSelf());
    TapCard(cards[3]->gameObject().name());
    engine.Advance(0.3);
    EXPECT_EQ(scene.manager->CountCardPackOpen, 4);
    EXPECT_TRUE(scene.opening->_btnFillAllCard->gameObject().activeSelf());
}

TEST_F(PromoCardTest, FilingTheFourthCardClosesThePackHalfASecondLater) {
    auto cards = DealtPack();
    RevealAll(cards);
    // Switched off so that the check below can see the filing switch it on again.
    scene.homeModel->SetActive(false);
    MarkLog();
    for (size_t i = 0; i < cards.size(); ++i) {
        TapCard(cards[i]->gameObject().name());
        EXPECT_TRUE(cards[i]->isClickFill);
        EXPECT_FALSE(cards[i]->animator->enabled());
    }
    EXPECT_TRUE(scene.homeModel->activeSelf());
    EXPECT_EQ(Logged(), std::vector<LoggedEvent>(
                            4, Event("card_open_screen_click", {{"ui_name", "fill_one_card"}})));
    // Each flight lands 1.25 s after its tap on its own shelf slot and destroys the card: the
    // first pack's three Commons and its Rare.
    double landed = StepUntil([&] { return scene.manager->CountCardFill == 4; });
    EXPECT_NEAR(landed, 1.25 - 1.0 / 60, 0.02);  // the last tap's press started the flight
    for (auto& c : cards) EXPECT_FALSE(c);
    // The shelf, shown at the first filing, showed one slot per owned card (the four are owned
    // since the pack was made); each card lands on its own slot among them.
    EXPECT_EQ(FillCardCtrl::GetCountActive(scene.shelf->listCommon), 3);
    EXPECT_EQ(FillCardCtrl::GetCountActive(scene.shelf->listRare), 1);
    EXPECT_FALSE(scene.opening->_btnFillAllCard->gameObject().activeSelf());
    EXPECT_FALSE(scene.opening->_fillCardBox->activeSelf());
    double closed = StepUntil([&] { return scene.opening->_fillCardBox->activeSelf(); });
    EXPECT_NEAR(closed, 0.5, 0.011);
    // Both counters go back to 0 at the closing, so the next pack starts its own count of four.
    EXPECT_EQ(scene.manager->CountCardFill, 0);
    EXPECT_EQ(scene.manager->CountCardPackOpen, 0);
    EXPECT_FALSE(scene.manager->canvas->activeSelf());
    EXPECT_EQ(AudioRecorder::Current().PlayCount("battle_card_attack"), 4);
}

TEST_F(PromoCardTest, ADuplicatePaysGemsByTheFirstRowNotBoughtOut) {
    struct Case {
        int boughtOut;
        int gems;
    };
    // The reward follows the lowest row that still has something to buy. With rows 0 and 1 bought
    // out, row 2 is the first open one and a duplicate pays 15; with six rows bought out none is
    // open and it pays 0.
    for (Case c : {Case{0, 5}, Case{1, 10}, Case{2, 15}, Case{3, 25}, Case{4, 40}, Case{5, 80},
                   Case{6, 0}}) {
        // Both collections are emptied before Init reloads them. Otherwise rows bought in the
        // previous case would still count, and the store may have moved on to the second
        // collection.
        prefs.DeleteKey("C_SaveListDataItemPacks0");
        prefs.DeleteKey("C_SaveListDataItemPacks1");
        prefs.SetInt("ThemeSelected", 0);
        scene.cards->Init();
        BuyOutRows(c.boughtOut);
        // Buying out the last row moves the store to the next collection.
        prefs.SetInt("ThemeSelected", 0);
        EXPECT_EQ(PromoCard::GetRewardByRarityUnlock(), c.gems) << c.boughtOut;
    }
}

// Its gems were paid with the pack's record: the filing shows them arriving.
TEST_F(PromoCardTest, FilingADuplicateTurnsItIntoGems) {
    // The first pack makes the cards owned and is then cleared from the table, so the second deal
    // consists of duplicates.
    DealtPack();
    Extensions::DestroyAllChildren(scene.manager->parrentCardPack->transform());
    engine.Step();
    auto cards = DealtPack();  // the same scripted cards again
    RevealAll(cards);
    for (auto& c : cards) EXPECT_TRUE(c->dulicateNotify->gameObject().activeSelf());
    const int gems = prefs.GetInt("Gem", 0);
    scene.homeModel->SetActive(true);  // the shelf shown, as the filing tap does
    engine.Step();
    const int onShelf = FillCardCtrl::GetCountActive(scene.shelf->listCommon) +
                        FillCardCtrl::GetCountActive(scene.shelf->listRare);
    MarkLog();
    TapCard(cards[0]->gameObject().name());
    EXPECT_EQ(Logged(),
              (std::vector{Event("card_open_screen_click", {{"ui_name", "fill_one_card"}})}));
    // The balance must not move at the filing: the gems were added when the pack was recorded, and
    // adding them here would pay twice.
    EXPECT_EQ(prefs.GetInt("Gem", 0), gems);
    EXPECT_TRUE(scene.gem->gameObject().activeSelf());
    // A duplicate counts as filed at the tap itself, whereas a new card counts when its flight
    // lands.
    EXPECT_EQ(scene.manager->CountCardFill, 1);
    // Longer than the 1.25 s flight of a new card, so a card wrongly sent to the shelf would have
    // arrived before the slots are counted again.
    engine.Advance(1.5);
    EXPECT_FALSE(cards[0]);
    EXPECT_EQ(FillCardCtrl::GetCountActive(scene.shelf->listCommon) +
                  FillCardCtrl::GetCountActive(scene.shelf->listRare),
              onShelf);  // it did not fly to the shelf
}

TEST_F(PromoCardTest, AFreshInstallsFirstPackShowsTheCardHint) {
    auto first = FindObjectOfType<CardPack>();
    EXPECT_EQ(first, nullptr);
    scene.manager->SpawnPackCard(ECardRarity::Common, CardLinks::PackSpawnPoint(), false, 1);
    CardPack* pack = FindObjectOfType<CardPack>();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pack->listPromoCard[i]->handTutorialOpenCard->activeSelf(), i == 1) << i;
    // The pack is removed together with its parent object and a frame is stepped, so that the next
    // search finds the new pack and not this one.
    Destroy(&pack->transform().parent()->gameObject());
    engine.Step();
    scene.manager->SpawnPackCard(ECardRarity::Common, CardLinks::PackSpawnPoint(), false, 2);
    pack = FindObjectOfType<CardPack>();
    for (auto& card : pack->listPromoCard) EXPECT_FALSE(card->handTutorialOpenCard->activeSelf());
}

TEST_F(PromoCardTest, APremiumRevealSpinsForFourSecondsAndHoldsTheView) {
    CardPack* pack = nullptr;
    (void)pack;
    PromoCard* legend = PlaceCard("51", {115, 55, -98.68f});
    PromoCard* other = PlaceCard("1", {125, 55, -98.68f});
    Ref<PromoCard> legendRef = legend;
    // These are the event numbers of the two stages: 8 is raised when the spin starts and 5 when
    // the card appears, as the recorded order below confirms.
    EXPECT_EQ(legend->indexOpen, 8);
    EXPECT_EQ(legend->indexEnd, 5);
    std::vector<int> raised;
    auto* table = legend->GetComponent<EventManager>();
    // Each handler is replaced by one that records its number. The number is captured by value
    // because `e` changes with each pass of the loop.
    for (auto& e : table->events) e.lumoEvent = [&raised, n = e.eventName] { raised.push_back(n); };
    AudioRecorder::Current().Clear();
    const Vector3 start = legend->transform().position();

    TapCard("Card 51");
    EXPECT_TRUE(scene.manager->IsOpeningCardPremium);
    EXPECT_EQ(raised, std::vector<int>{8});
    EXPECT_EQ(AudioRecorder::Current().PlayCount("card_legendary_flip"), 1);
    // While it spins no other card takes a tap.
    MarkLog();
    platform::TapWorldObject("Card 1");
    EXPECT_TRUE(Logged().empty());
    EXPECT_FALSE(other->isOpenCard);

    double spun = StepUntil([&] { return legend->cardNewNotify->gameObject().activeSelf(); });
    EXPECT_NEAR(spun, 4.0 - 2.0 / 60, 0.02);  // within a frame of the tap
    EXPECT_EQ(raised, (std::vector<int>{8, 5}));
    EXPECT_EQ(AudioRecorder::Current().PlayCount("card_legendary_appear"), 1);
    // A premium card is not yet counted when its face appears. It is held in view for 3 s more and
    // counted on its return, about 7 s after the tap, and that is also when the other cards take
    // taps again.
    EXPECT_EQ(scene.manager->CountCardPackOpen, 0);
    EXPECT_TRUE(scene.manager->blackBgMesh->activeSelf());
    EXPECT_TRUE(scene.manager->IsOpeningCardPremium);
    double returned = StepUntil([&] { return scene.manager->CountCardPackOpen == 1; });
    EXPECT_NEAR(returned, 3.0, 0.011);
    EXPECT_FALSE(scene.manager->IsOpeningCardPremium);
    EXPECT_FALSE(scene.manager->blackBgMesh->activeSelf());
    // The card is still moving back when it is counted, so its place and scale are compared a
    // little later.
    engine.Advance(0.6);
    EXPECT_LT((legend->transform().position() - start).magnitude(), 0.01f);
    EXPECT_LT((legend->cardGraphic->localScale() - Vector3::one()).magnitude(), 0.01f);
    // Now the other card opens.
    TapCard("Card 1");
    EXPECT_TRUE(other->isOpenCard);
}

TEST_F(PromoCardTest, ThePremiumTimelineCallsItsEndsAtFourAndThreePointNineSeconds) {
    GameObject* holder = GameObject::Create("Holder");
    // The graphic needs a parent because the end state is checked on two levels: turn and scale on
    // the graphic, position on the holder.
    GameObject* graphic = GameObject::Create("Graphic", &holder->transform());
    // Starting at -1 makes a callback that is not called fail the time checks.
    double rot = -1, done = -1;
    const double t0 = engine.time().time;
    // The second callback comes first, at 3.9 s, and the first one follows at 4.0 s. Code that
    // relies on both must not assume the order of the arguments.
    scene.manager->AnimatePremiumCard(
        graphic->transform(), [&] { rot = engine.time().time - t0; },
        [&] { done = engine.time().time - t0; });
    while (engine.time().time - t0 < 4.5) engine.Step(0.005);
    EXPECT_NEAR(rot, 4.0, 0.011);
    EXPECT_NEAR(done, 3.9, 0.011);
    EXPECT_EQ(graphic->transform().localEulerAngles(),
              Quaternion::Euler({0, 180, 0}).eulerAngles());
    EXPECT_NEAR(graphic->transform().localScale().x, 1.5f, 1e-4);
    EXPECT_LT(holder->transform().localPosition().magnitude(), 1e-3f);

    double regular = -1;
    const double t1 = engine.time().time;
    // The premium timeline left the graphic at scale 1.5, so ending at 1 shows that the regular
    // flip sets the scale itself.
    scene.manager->AnimateRegularCard(graphic->transform(),
                                      [&] { regular = engine.time().time - t1; });
    while (engine.time().time - t1 < 0.6) engine.Step(0.005);
    EXPECT_NEAR(regular, 0.15, 0.011);
    EXPECT_NEAR(graphic->transform().localScale().x, 1, 1e-4);
}

TEST_F(PromoCardTest, ACardLeansTowardThePointerAndEasesBack) {
    PromoCard* card = PlaceCard("1", {120, 62, -96});
    CardTilt* tilt = card->cardTilt.get();
    Camera* ui = CardLinks::UiCamera();
    ASSERT_NE(ui, nullptr);
    Vector3 c = ui->WorldToScreenPoint(tilt->collider->bounds().center);
    Input::SetPointerPosition({2 * c.x, c.y});  // as far right again as the centre is
    tilt->isDragging = true;
    engine.Step();  // the pointer moves at the next frame; the drag tilts every frame
    Vector3 euler = tilt->transform().localRotation().eulerAngles();
    // The expected lean is half a radian, about 28.65 degrees, in the negative direction. Euler
    // angles are read back between 0 and 360, which makes it about 331.35. The pointer is level
    // with the centre, so there is no lean about x.
    EXPECT_NEAR(euler.y, 360 - 0.5f * Mathf::Rad2Deg, 0.01f);
    EXPECT_NEAR(euler.x, 0, 0.01f);
    tilt->isDragging = false;
    const Quaternion before = tilt->transform().localRotation();
    engine.Step(0.01);
    // The angle of a unit quaternion is twice the arc cosine of w. The absolute value is taken
    // because q and -q are the same rotation, and the clamp keeps a w rounded above 1 from giving
    // NaN.
    auto turn = [](const Quaternion& q) { return 2 * std::acos(std::min(1.0f, std::fabs(q.w))); };
    float angleBefore = turn(before);
    float angleAfter = turn(tilt->transform().localRotation());
    // A step of 0.01 s leaves nine tenths of the lean, so about 0.5 rad becomes 0.45.
    EXPECT_NEAR(angleAfter, 0.9f * angleBefore, 0.002f);
}
