/*
 * Covers the life of a round, from StartGame through the play clock to EndGame and Destroyed, and
 * the helpers that choose the cards for it. The round tests build a bare round inside the
 * fixture's scene, because starting and ending also touch the camera, the saved counters, the
 * logged events and the countdown in the dialog. The tests of combinations, card sets and card
 * data mostly call static functions on small hand-made lists, where the order of the result counts
 * as well as its content.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/ECardClass.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/CardData.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MiniGameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Texture2D.h"
#include "shell/CameraController.h"

using namespace platform;

namespace {

class BaseMiniGameTest : public MiniGameTest {
protected:
    // A round with nothing but a camera target. The target's position and angle are far from plain
    // defaults, so a camera that arrives there must have been moved by the round.
    BaseMiniGame* MakeRound() {
        GameObject* go = GameObject::Create("Round");
        auto* round = go->AddComponent<BaseMiniGame>();
        GameObject* target = GameObject::Create("TargetCam", &go->transform());
        target->transform().SetLocalPosition({160, 80, -120});
        target->transform().SetLocalRotation(Quaternion::Euler(60, 0, 0));
        round->TargetCam = &target->transform();
        return round;
    }
    Transform& Camera() { return scene.rig.controller->_camera->transform(); }
};

// Fills only the two fields that these tests look at and leaves the rest at their defaults.
CardDataSO Row(std::string id, int cardClass) {
    CardDataSO c;
    c.ID = std::move(id);
    c.Class = cardClass;
    return c;
}

std::vector<std::string> Ids(const std::vector<CardDataSO>& cards) {
    std::vector<std::string> out;
    for (const CardDataSO& c : cards) out.push_back(c.ID);
    return out;
}

}  // namespace

TEST_F(BaseMiniGameTest, StartCountsTheRoundBeforeAnythingElseAndMovesTheCamera) {
    prefs.SetInt("CountPlayMiniGame", 2);
    BaseMiniGame* round = MakeRound();
    // Switched off first, to show that StartGame itself activates the object.
    round->gameObject().SetActive(false);
    MarkLog();
    // Stays at -1 if the callback never runs. The values are captured inside the callback, which
    // proves that the counter was raised from 2 to 3 and the event logged before it was called,
    // not merely by the time StartGame returned.
    int countAtStart = -1;
    std::vector<std::string> propertyAtStart;
    round->StartGame([&] {
        countAtStart = prefs.GetInt("CountPlayMiniGame", 0);
        propertyAtStart = Property("level_num_start");
    });
    EXPECT_EQ(countAtStart, 3);
    EXPECT_EQ(propertyAtStart, std::vector<std::string>{"3"});
    EXPECT_TRUE(round->gameObject().activeSelf());
    engine.Advance(0.5);
    EXPECT_NE(Camera().localPosition(), Vector3(160, 80, -120)) << "a one-second move";
    engine.Advance(0.6);
    EXPECT_LT((Camera().localPosition() - Vector3(160, 80, -120)).magnitude(), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Camera().localRotation(), Quaternion::Euler(60, 0, 0)), 0.01f);
}

TEST_F(BaseMiniGameTest, EndCountsTheRoundStopsTheCountdownAndRunsOnlyOnce) {
    prefs.SetInt("CountPlayMiniGameEnd", 4);
    BaseMiniGame* round = MakeRound();
    // The countdown has to be running first, or finding it stopped after EndGame would prove
    // nothing; the ASSERT below makes sure of that.
    Brask::DialogManager::Show<GameplayMiniGameDialog>(true);
    hud->InitMiniGame(60, 0);
    engine.Advance(0.2);
    ASSERT_TRUE(hud->progressBar->onStart);
    MarkLog();
    int callbacks = 0;
    round->EndGame([&] { ++callbacks; });
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), 5);
    EXPECT_EQ(Property("level_num_completed"), std::vector<std::string>{"5"});
    EXPECT_FALSE(hud->progressBar->onStart);
    EXPECT_EQ(callbacks, 1);

    // The later calls must leave out every effect: the counter, the logged event and the callback.
    round->EndGame([&] { ++callbacks; });
    round->EndGame();
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), 5) << "a round ends once";
    EXPECT_EQ(Property("level_num_completed").size(), 1u);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(BaseMiniGameTest, ThePlayClockRunsOnlyInPlayAfterTheStartDelay) {
    BaseMiniGame* round = MakeRound();
    round->delayPlay = 0.5f;
    engine.Advance(1);
    EXPECT_FLOAT_EQ(round->timePlay, 0) << "not in play yet";
    round->SetStateGame(EGameState::GamePlay);
    // The delay is used up in delayPlay itself, with up to 0.02 s allowed to remain. Of the 1.5 s
    // spent in play, the first 0.5 s goes to the delay, so the clock reads about 1.
    engine.Advance(0.5);
    EXPECT_LE(round->delayPlay, 0.02f);
    engine.Advance(1);
    EXPECT_NEAR(round->timePlay, 1, 0.05);
    round->Init();
    EXPECT_FLOAT_EQ(round->timePlay, 0);
}

TEST_F(BaseMiniGameTest, DestroyedRunsItsCallbackWhileTheObjectStillExists) {
    BaseMiniGame* round = MakeRound();
    // Turns false once the object is gone, so it can be asked about the object without keeping it
    // alive.
    Ref<GameObject> object = &round->gameObject();
    bool sawObject = false;
    round->Destroyed([&] { sawObject = static_cast<bool>(object); });
    // The callback has already run when Destroyed returns, while the object itself disappears only
    // with the next engine step.
    EXPECT_TRUE(sawObject);
    engine.Step();
    EXPECT_FALSE(object);
}

TEST_F(BaseMiniGameTest, HitFindsOnlyCollidersOnTheMasksLayers) {
    BaseMiniGame* round = MakeRound();
    GameObject* card = GameObject::Create("Card");
    card->AddComponent<BoxCollider>();
    card->transform().SetPosition({0, 0, 10});
    card->SetLayer(LayerMask::NameToLayer("Card"));
    // The same ray runs straight through the card both times, so only the layer mask decides
    // between a hit and none.
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(round->Hit(ray, {LayerMask::GetMask({"Card"})}).gameObject(), card);
    EXPECT_EQ(round->Hit(ray, {LayerMask::GetMask({"Ground"})}).collider, nullptr);
}

TEST_F(BaseMiniGameTest, BorderTexturesWrapByTheirCount) {
    BaseMiniGame* round = MakeRound();
    // Without textures there is no count to wrap by, so the call throws and returns no border.
    EXPECT_THROW(round->GetColorClass(0), std::logic_error);
    for (int i = 0; i < 12; ++i)
        round->colorBoders.emplace_back(Texture2D::Create(4, 4, "border" + std::to_string(i)));
    // 13 wraps to 13 % 12 = 1, while 11 is still inside the list.
    EXPECT_EQ(round->GetColorClass(13), round->colorBoders[1].get());
    EXPECT_EQ(round->GetColorClass(11), round->colorBoders[11].get());
}

TEST(FindCombinationsTest, ChoicesOfKListsReachingTheCardCount) {
    // The sizes are 1, 3, 0 and 2. A choice of k lists counts when its sizes add up to at least
    // the wanted number.
    const std::vector<std::vector<int>> lists = {{1}, {1, 2, 3}, {}, {4, 5}};
    struct Case {
        int k, count;
        std::vector<std::vector<size_t>> expected;  // indices of the chosen lists
    };
    // For k=2 and count=3, {0,1} holds 4 cards, {0,3} holds 3, {1,2} holds 3 and {1,3} holds 5,
    // while {0,2} with 1 and {2,3} with 2 fall short. The choices come in ascending order of their
    // indices, and the comparison relies on that.
    const std::vector<Case> cases = {
        {2, 3, {{0, 1}, {0, 3}, {1, 2}, {1, 3}}},  // an empty list takes part too
        {2, 4, {{0, 1}, {1, 3}}},
        {1, 3, {{1}}},
        {4, 0, {{0, 1, 2, 3}}},
        {2, 2, {{0, 1}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},  // {}+{4,5} reaches 2
        {5, 0, {}},                                        // more lists than there are
        {0, 0, {{}}},                                      // one empty choice
        {0, 1, {}},                                        // which holds no card
        {3, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " count=" << c.count);
        auto found = BaseMiniGame::FindCombinations(lists, c.k, c.count);
        std::vector<std::vector<size_t>> indices;
        for (const auto& choice : found) {
            std::vector<size_t> idx;
            // A choice holds pointers into the input and no copies, so the distance from the start
            // of the input gives the index. The input must therefore outlive the result.
            for (const auto* list : choice) idx.push_back(static_cast<size_t>(list - lists.data()));
            indices.push_back(idx);
        }
        EXPECT_EQ(indices, c.expected);
    }
    EXPECT_TRUE(BaseMiniGame::FindCombinations(std::vector<std::vector<int>>{}, 1, 0).empty());
}

TEST(CardSetTest, OneCardPerClassFirstAndPassedOverCandidatesAreNotRevisited) {
    const int A = 3, B = 5;
    const std::vector<CardDataSO> shuffled = {Row("A1", A), Row("A2", A), Row("A3", A),
                                              Row("B1", B), Row("B2", B)};
    // Four cards are wanted, from two classes first. A1 is taken, A2 and A3 are passed over
    // because their class is already there, and B1 completes the two classes. From then on any new
    // card will do, but only B2 is left after B1, so the result has three cards and not four.
    EXPECT_EQ(Ids(BaseMiniGame::PickNClassUnique(shuffled, 4, 2)),
              (std::vector<std::string>{"A1", "B1", "B2"}));
    EXPECT_EQ(Ids(BaseMiniGame::PickNClassUnique(shuffled, 1, 2)), std::vector<std::string>{"A1"});
    EXPECT_TRUE(BaseMiniGame::PickNClassUnique({}, 4, 2).empty());
    // With one class wanted first, A1 is enough for that. The second A1 is then skipped as a
    // repeat, and B1 follows.
    const std::vector<CardDataSO> repeated = {Row("A1", A), Row("A1", A), Row("B1", B)};
    EXPECT_EQ(Ids(BaseMiniGame::PickNClassUnique(repeated, 3, 1)),
              (std::vector<std::string>{"A1", "B1"}))
        << "a card already taken is passed over";
}

TEST_F(BaseMiniGameTest, TheCardSetComesFromTheWholeTableByClass) {
    BaseMiniGame* round = MakeRound();
    const auto byClass = round->GetAllListWithClass();
    ASSERT_EQ(byClass.size(), 12u);
    size_t total = 0;
    for (size_t c = 0; c < byClass.size(); ++c) {
        total += byClass[c].size();
        for (const CardDataSO& card : byClass[c]) EXPECT_EQ(card.Class, static_cast<int>(c));
    }
    // Together with the class check above, this shows that grouping keeps the size of the table:
    // the twelve lists hold as many cards as it does.
    EXPECT_EQ(total, BaseMiniGame::CardTable().size());

    std::vector<const BaseMiniGame::CardList*> chosen = {&byClass[3], &byClass[7]};
    EXPECT_EQ(BaseMiniGame::GetListClass(chosen),
              (std::vector<ECardClass>{ECardClass::Fire, ECardClass::Etermity}));
    // An empty list has no card to read a class from, so it throws where the filled lists above
    // gave Fire and Etermity.
    const BaseMiniGame::CardList none;
    EXPECT_THROW(BaseMiniGame::GetListClass({&none}), std::out_of_range);

    auto cards = round->GetListCardUnlockWithNClassUnique(3, {ECardClass::Fire, ECardClass::Water});
    ASSERT_EQ(cards.size(), 3u);
    // Compares the classes only with each other, since either of the two may come first. The third
    // card may share a class with one of them but must be a different card.
    EXPECT_NE(cards[0].Class, cards[1].Class) << "one card of each class first";
    EXPECT_NE(cards[0], cards[2]);
    EXPECT_NE(cards[1], cards[2]);
}

TEST(CardDataTest, CopyKeepsTheBordersAndPairsCompareIdAndClass) {
    Engine engine;
    CardData source{7,
                    Row("12", 3),
                    Texture2D::Create(2, 2, "front"),
                    Texture2D::Create(2, 2, "back"),
                    Texture2D::Create(2, 2, "border"),
                    nullptr};
    Texture2D* ownBorder = Texture2D::Create(2, 2, "own");
    CardData target;
    // Set before the copy, so that a copy which also took the border would be noticed. The number,
    // the record and the front and back textures do come from the source.
    target.textureOutlineForward = ownBorder;
    target.CoppyData(source);
    EXPECT_EQ(target.idCard, 7);
    EXPECT_EQ(target.CardDataSO.ID, "12");
    EXPECT_EQ(target.textureForward, source.textureForward);
    EXPECT_EQ(target.textureBackward, source.textureBackward);
    EXPECT_EQ(target.textureOutlineForward.get(), ownBorder);

    EXPECT_TRUE(target.IsPair(source));
    // Each of these records differs from the source in one field only, the class or the ID, so
    // agreeing in just one of them does not make a pair.
    CardData otherClass, otherId;
    otherClass.CardDataSO = Row("12", 4);
    otherId.CardDataSO = Row("13", 3);
    EXPECT_FALSE(source.IsPair(otherClass));
    EXPECT_FALSE(source.IsPair(otherId));
}
