/*
 * Follows a card pack from spawning through the drag that tears it open to its cards landing on
 * the grid. The cards are drawn and recorded when the pack spawns, and the drag only decides when
 * they are dealt. Drags go through simulated pointer input, and timings are measured by stepping
 * the engine in small steps. Between packs, tests remove the pack's root object or the leftover
 * cards where these would get in the way.
 */
#include <gtest/gtest.h>

#include <set>

#include "CardsFixture.h"
#include "cards/CardLinks.h"
#include "cards/CardPack.h"
#include "cards/PackPurchase.h"
#include "framework/common/Extensions.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"
#include "ui/motion/AnimIdle.h"

using namespace platform;

namespace {

class CardPackTest : public CardRoadTest {
protected:
    // A store pack of the level, shown with the opening screen, one frame in.
    CardPack* Spawn(ECardRarity rarity = ECardRarity::Common, bool special = false, int level = 1) {
        scene.manager->SpawnPackCard(rarity, CardLinks::PackSpawnPoint(), special, level);
        Brask::DialogManager::Show<IngameCardBoxDialog>(true);
        engine.Step();
        return FindObjectOfType<CardPack>();
    }
    // A vertical drag by `pixels` (positive: down the screen), released or held.
    void DragBy(float pixels, bool release = true) {
        // Screen y grows upwards, so a drag down the screen subtracts from it.
        Vector2 from{540, 1200};
        Drag(from, {from.x, from.y - pixels}, 10, release);
    }
    // Steps of `dt` until `done` holds; the seconds that took.
    template <class Pred>
    double TimeUntil(Pred done, double dt = 0.005, double limit = 10) {
        // The result is exact to about one step. A condition that never holds ends the loop at the
        // limit, and the caller's time check then fails instead of hanging.
        double start = engine.time().time;
        while (!done() && engine.time().time - start < limit) engine.Step(dt);
        return engine.time().time - start;
    }
};

}  // namespace

TEST_F(CardPackTest, ANormalPackOpensOnADragDownOfMoreThanASixthOfTheScreen) {
    struct Case {
        bool special;
        float pixels;  // down the screen
        bool opens;
    };
    // Progress is the drag times valScreen and must exceed 0.25. For a normal pack 300 pixels give
    // 300 * 1.536 / 1920 = 0.24 and 320 give 0.256. A special pack has the opposite sign and opens
    // upwards: 240 give 0.24 and 260 give 0.26.
    for (Case c : {Case{false, 300, false}, Case{false, 320, true}, Case{false, -400, false},
                   Case{true, -240, false}, Case{true, -260, true}, Case{true, 400, false}}) {
        SCOPED_TRACE(testing::Message() << (c.special ? "special " : "normal ") << c.pixels);
        CardPack* pack = Spawn(ECardRarity::Common, c.special, c.special ? 10 : 1);
        ASSERT_NE(pack, nullptr);
        EXPECT_FLOAT_EQ(pack->valScreen, c.special ? -1.92f / 1920 : 1.536f / 1920);
        DragBy(c.pixels);
        EXPECT_EQ(pack->isOpenPack, c.opens);
        if (!c.opens) {
            // Back to rest.
            EXPECT_EQ(pack->transform().localPosition(), Vector3::zero());
            EXPECT_EQ(pack->transform().localEulerAngles(), Vector3::zero());
            EXPECT_FALSE(pack->GetComponent<AnimIdle>()->enabled());
        }
        Destroy(&pack->transform().parent()->gameObject());
        // The cards hang under the manager's card parent, not under the pack, so removing the
        // pack's root does not take them along.
        Extensions::DestroyAllChildren(scene.manager->parrentCardPack->transform());
        engine.Step();
    }
}

TEST_F(CardPackTest, TheDragScrubsTheOpeningAndAProgressOfExactlyAQuarterKeepsItShut) {
    CardPack* pack = Spawn();
    pack->valScreen = 1.0f / 1024;  // exact steps, so the drag gives exactly 0.25
    // Held at 128 / 1024 = 0.125, which must also be the animation's position. Its speed is 0
    // meanwhile, so only the drag moves it.
    DragBy(128, false);
    EXPECT_EQ(pack->animator->GetCurrentAnimatorStateInfo().name, "open");
    EXPECT_FLOAT_EQ(pack->animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.125f);
    EXPECT_EQ(pack->animator->GetFloat("speed"), 0);
    EXPECT_TRUE(pack->GetComponent<AnimIdle>()->enabled());
    EXPECT_FALSE(pack->tut->gameObject().activeSelf());
    // 256 / 1024 is exactly 0.25 in floating point, so this checks that the limit itself does not
    // open the pack.
    Input::SetPointerPosition({540, 1200 - 256});
    engine.Step();
    EXPECT_FLOAT_EQ(pack->direct, 0.25f);
    EXPECT_FALSE(pack->isOpenPack);
    Input::SetPointerDown(false);
    engine.Step();
    // Releasing lets the animation run by itself again and puts the pack back in its resting
    // place.
    EXPECT_EQ(pack->animator->GetFloat("speed"), 0.9f);
    EXPECT_EQ(pack->transform().localPosition(), Vector3::zero());
}

TEST_F(CardPackTest, APressAwayFromThePackStartsADragToo) {
    CardPack* pack = Spawn();
    // Starts near the upper left corner. The 400 pixels give 400 * 1.536 / 1920 = 0.32, enough to
    // open.
    Drag({60, 1850}, {60, 1450});
    EXPECT_TRUE(pack->isOpenPack);
    EXPECT_EQ(AudioRecorder::Current().PlayCount("pack_open"), 1);
}

TEST_F(CardPackTest, TheCardsAreDrawnAndRecordedBeforeThePackIsOpened) {
    CardPack* pack = Spawn(ECardRarity::Common, false, 1);
    // The scripted first pack: cards 1, 2, 3 and the Rare 16, in random grid places.
    std::vector<std::string> ids;
    for (auto& card : pack->listPromoCard) {
        ASSERT_TRUE(card);
        ids.push_back(card->GetCardData().ID);
        EXPECT_FALSE(card->canOpenCard);
        // Until they are dealt, the cards wait at a fixed place, already scaled but not yet open
        // to taps.
        EXPECT_EQ(card->transform().position(), Vector3(200, 200, -100));
        EXPECT_EQ(card->transform().localScale(), Vector3::one() * 1.25f);
        EXPECT_TRUE(card->isNewCard());
        EXPECT_FALSE(card->dulicateNotify->gameObject().activeSelf());
        EXPECT_EQ(card->transform().parent(), &scene.manager->parrentCardPack->transform());
    }
    // The ids are strings, so they sort by character and "16" comes before "2".
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "16", "2", "3"}));
    EXPECT_EQ(scene.cards->GetListCardUnlock().size(), 4u);
    EXPECT_EQ(scene.manager->listCardPromoOpenByPack.size(), 4u);
    EXPECT_EQ(pack->gameObject().name(), "Pack");

    // The same cards again are duplicates, marked before the player sees them.
    Destroy(&pack->transform().parent()->gameObject());
    engine.Step();
    pack = Spawn(ECardRarity::Common, false, 1);
    for (auto& card : pack->listPromoCard) {
        EXPECT_FALSE(card->isNewCard());
        EXPECT_TRUE(card->dulicateNotify->gameObject().activeSelf());
    }
    EXPECT_EQ(scene.cards->GetListCardUnlock().size(), 4u);
    // The default of 1 makes the check fail if the key was never written.
    EXPECT_EQ(prefs.GetInt("isNewCard16", 1), 0);
}

TEST_F(CardPackTest, DealingLandsTheCardsOnTheGridOneAfterAnother) {
    CardPack* pack = Spawn();
    GameObject* root = &pack->transform().parent()->gameObject();
    // Turns false once the root object is destroyed, which is how the end of the pack is noticed
    // below.
    Ref<GameObject> rootRef = root;
    Drag({540, 1200}, {540, 800}, 1, false);  // torn in the frame just run
    ASSERT_TRUE(pack->isOpenPack);
    const double tear = engine.time().time;
    Input::SetPointerDown(false);
    // The deal is a pending invoke, so the moment it is no longer pending is the moment dealing
    // starts.
    double dealStart = TimeUntil([&] { return pack->IsInvoking("SpawnCardsOnEvent") == false; });
    EXPECT_NEAR(dealStart, 0.85, 0.01);
    const double dealt = engine.time().time;
    AudioRecorder::Current().Clear();
    // Sound events are stamped in real time, unlike the arrivals, so they need a start of their
    // own.
    const double realStart = engine.time().realtime;

    // Copied because the pack and its list go away before the last check on the cards.
    std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
    std::vector<double> arrivals;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Each wait starts where the previous one ended, so the time already passed since the deal
        // is added to it. This relies on the cards arriving in list order.
        arrivals.push_back(engine.time().time - dealt +
                           TimeUntil([&] { return cards[i]->canOpenCard; }));
        EXPECT_EQ(cards[i]->transform().position(), pack->grids[i]);
        EXPECT_EQ(cards[i]->transform().localEulerAngles(),
                  Quaternion::Euler({-15, -180, 0}).eulerAngles());
    }
    // Cards follow each other by 0.195 s: 1.5 + 3 * 0.195 = 2.085. Each sound comes half a second
    // before its card can be opened, and the tolerance covers about two steps.
    const double expected[] = {1.5, 1.695, 1.89, 2.085};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(arrivals[i], expected[i], 0.011) << i;

    std::vector<double> sounds;
    for (const AudioEvent& e : AudioRecorder::Current().events())
        if (e.clip == "pack_place") sounds.push_back(e.time - realStart);
    ASSERT_EQ(sounds.size(), 4u);
    const double at[] = {1.0, 1.195, 1.39, 1.585};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(sounds[i], at[i], 0.011) << i;

    // The pack goes 3 s after dealing began; its cards stay.
    TimeUntil([&] { return !rootRef; });
    EXPECT_NEAR(engine.time().time - dealt, 3.0, 0.011);
    EXPECT_NEAR(dealt - tear, 0.85, 0.011);
    for (auto& card : cards) EXPECT_TRUE(card);
}

TEST_F(CardPackTest, TheSpecialPackDealsTwoSecondsAfterItIsTorn) {
    CardPack* pack = Spawn(ECardRarity::Rare, true, 20);
    // Upwards, as a special pack needs: 300 pixels give 0.3.
    Drag({540, 1200}, {540, 1500}, 1, false);
    ASSERT_TRUE(pack->isOpenPack);
    Input::SetPointerDown(false);
    EXPECT_NEAR(TimeUntil([&] { return !pack->IsInvoking("SpawnCardsOnEvent"); }), 2.0, 0.01);
}

TEST_F(CardPackTest, TheEnableHookFreezesTheAnimationAndShowsTheBackdrops) {
    // Switched on first, so that finding it off afterwards shows that the pack hid it.
    scene.homeModel->SetActive(true);
    CardPack* pack = Spawn();
    EXPECT_EQ(pack->animator->GetFloat("speed"), 0);
    EXPECT_TRUE(scene.manager->blurBg->activeSelf());
    EXPECT_TRUE(scene.manager->canvas->activeSelf());
    EXPECT_FALSE(scene.homeModel->activeSelf());
    // Detached from the pack point, in front of the camera.
    EXPECT_EQ(pack->transform().parent()->parent(), nullptr);
    EXPECT_EQ(pack->transform().parent()->position(), CardLinks::PackSpawnPoint()->position());
    // Its wrapper shows the rarity.
    EXPECT_EQ(pack->cardRenderer->material()->mainTexture(), pack->cardTextures[0].get());
}

TEST_F(CardPackTest, APackDealsCardsOfTheCollectionItWasBoughtInAlsoWhenItCompletesIt) {
    prefs.SetInt("CountCardBought", 1000);  // past the scripted packs: every card drawn
    DataItemPack* catalogue = PackPurchase::Catalogue(*scene.cards);
    auto record = [&](ECardRarity rarity, int id) {
        scene.cards->AddCardBoughtItemShop((*catalogue->Row(rarity))[static_cast<size_t>(id)]);
    };
    // Gathers the distinct collections of the cards dealt. A set with one element means at least
    // one card was dealt and none came from another collection.
    auto collectionsDealt = [&](CardPack* pack) {
        std::set<int> themes;
        for (auto& card : pack->listPromoCard)
            if (card) themes.insert(card->GetCardData().themeCard);
        return themes;
    };
    // Records 59 of the 60 packs, six rarities of ten, leaving out the last Ultimate. The store
    // must still be on the first collection.
    for (int r = 0; r < 6; ++r)
        for (int id = 0; id < 10; ++id)
            if (r < 5 || id < 9) record(static_cast<ECardRarity>(r), id);
    ASSERT_EQ(prefs.GetInt("ThemeSelected", 0), 0);

    // The sixtieth pack completes the first collection and moves the store to the second.
    record(ECardRarity::Ultimate, 9);
    ASSERT_EQ(prefs.GetInt("ThemeSelected", 0), 1);
    CardPack* pack = Spawn(ECardRarity::Ultimate, false, 59);
    ASSERT_NE(pack, nullptr);
    // The store has already moved on, yet this pack belongs to the collection it was bought in.
    // The cards count collections from 1, so theme 0 is collection 1.
    EXPECT_EQ(collectionsDealt(pack), std::set<int>{1});

    // The next pack is one of the second collection.
    record(ECardRarity::Common, 1);
    pack = Spawn(ECardRarity::Common, false, 1);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(collectionsDealt(pack), std::set<int>{2});
}
