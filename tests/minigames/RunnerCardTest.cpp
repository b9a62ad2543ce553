/*
 * Exercises the runner's card, its gates, its steering and the saws by running engine frames and
 * reading the state afterwards. The card tests open a full round, put a tagged trigger on the
 * card, step one frame so that the contact is handled, then compare a snapshot of the card. Others
 * call the card's level methods directly to reach rarities that would take many contacts. The gate
 * label and saw tests build their objects in a bare engine, and the pointer mapping is checked as
 * a plain function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataMiniGameManager.h"
#include "minigames/RunnerFixture.h"
#include "minigames/runner/Gate.h"
#include "minigames/runner/PlayerCollisions.h"
#include "minigames/runner/SawTrap.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Snapshot of the card that keeps the hidden rarity beside the one displayed, because the two part
// ways outside 0 to 5. The tests fill it by position, so the order of the fields matters.
struct Look {
    int rarity, shown, level, pips, stars;
    friend bool operator==(const Look&, const Look&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Look.
// A failed comparison then prints named fields instead of raw bytes.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "{rarity " << l.rarity << " shown " << l.shown << " level " << l.level << " pips "
        << l.pips << " stars " << l.stars << "}";
}

class RunnerCardTest : public RunnerTest {
protected:
    // A fatal failure inside Open makes GoogleTest skip the test body, so the tests here use the
    // round without checking it for null.
    void SetUp() override { Open(); }

    // Touch puts the gate on the card, so it is passed in the next frame. The operation, value and
    // label must therefore be set before the caller steps the engine.
    Gate* MakeGate(OperationType operation, int value) {
        GameObject* go = Touch("Gate");
        auto* gate = go->AddComponent<Gate>();
        gate->gateOperation = operation;
        gate->value = value;
        gate->operationText =
            GameObject::Create("Label", &go->transform())->AddComponent<TextMesh>();
        return gate;
    }
    Look Now() {
        return {Card().rarityInit, Card().ShownRarity(), Card().levelCard, Card().PipsShown(),
                Card().currentStar};
    }
    static int Plays(const char* clip) { return AudioRecorder::Current().PlayCount(clip); }
};

}  // namespace

TEST_F(RunnerCardTest, InitShowsRarityZeroLevelOneAndTenStars) {
    EXPECT_EQ(Now(), (Look{0, 0, 1, 1, 10}));
    EXPECT_EQ(Card().TextStar->text, "10");
    EXPECT_TRUE(Card().vfxShowUp[0]->gameObject().activeSelf());
    EXPECT_FALSE(Card().vfxShowUp[1]->gameObject().activeSelf());
    EXPECT_EQ(Card().imgHeader->sprite.get(), Card().sprHeaders[0].get());
}

TEST_F(RunnerCardTest, FourSizePickupsRaiseTheRarityByOneAndShowOnePip) {
    // The sound is compared with a count taken beforehand, so plays from opening the round would
    // not upset the check.
    const int stars = Plays("minigame_runner_receive_star");
    // Each pickup is worth one level and ten stars: levels go 1, 2, 3, 4 and stars 10, 20, 30, 40,
    // with one pip per level.
    for (int i = 0; i < 3; ++i) {
        GameObject* pickup = Touch("Size");
        engine.Step();
        EXPECT_FALSE(pickup->GetComponent<BoxCollider>()->enabled()) << "it acts once";
    }
    EXPECT_EQ(Now(), (Look{0, 0, 4, 4, 40}));
    EXPECT_EQ(Plays("minigame_runner_receive_star"), stars + 3);
    // Held by Ref because the object is destroyed later in the test and the Ref then tests false.
    // Level 4 is the last one, so this pickup moves rarity from 0 to 1 and puts the level back to
    // 1, while the stars keep adding up to 50.
    Ref<GameObject> fourth = Touch("Size");
    engine.Step();
    EXPECT_EQ(Now(), (Look{1, 1, 1, 1, 50}));
    EXPECT_EQ(Plays("minigame_runner_card_level_up"), 1);
    EXPECT_TRUE(Card().vfxShowUp[1]->gameObject().activeSelf());
    EXPECT_FALSE(Card().vfxShowUp[0]->gameObject().activeSelf());
    EXPECT_EQ(Card().imgHeader->sprite.get(), Card().sprHeaders[1].get());
    // One frame after the pickup the animator is still changing over, so the flip is found as its
    // next state.
    EXPECT_EQ(round->cardEvolution->GetComponent<PlayerCollisions>()
                  ->playerAnim->GetNextAnimatorStateInfo()
                  .name,
              "Flip_Card");
    engine.Advance(0.4);
    EXPECT_FALSE(fourth) << "the pickup shrinks away and is destroyed";
}

TEST_F(RunnerCardTest, GatesAddOrTakeTheirValueAndOnlyOneRarityStepAtATime) {
    struct Case {
        const char* name;
        int startLevel;
        OperationType operation;
        int value;
        Look after;
    };
    // Stars move by ten per level and stop at 0. Addition of 10 at level 2 gives 10 + 100 = 110
    // stars but a single rarity step, with the surplus levels dropped. Difference of 1 at level 1
    // takes the rarity to -1 and the level back to 1. Difference of 2 at level 4 leaves level 2,
    // and 10 - 20 stars becomes 0. Multiplication and division change nothing on the card.
    const std::vector<Case> cases = {
        {"addition of 10 at level 2", 2, OperationType::addition, 10, {1, 1, 1, 1, 110}},
        {"addition of 1 at level 1", 1, OperationType::addition, 1, {0, 0, 2, 2, 20}},
        {"difference of 1 at level 1", 1, OperationType::difference, 1, {-1, 0, 1, 1, 0}},
        {"difference of 2 at level 4", 4, OperationType::difference, 2, {0, 0, 2, 2, 0}},
        {"multiplication", 2, OperationType::multiplication, 3, {0, 0, 2, 2, 10}},
        {"division", 2, OperationType::division, 2, {0, 0, 2, 2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Init brings the card back to rarity 0 and 10 stars between cases. The level is then
        // written directly, so the star count stays at 10 whatever the start level.
        Card().Init(nullptr);
        Card().levelCard = c.startLevel;
        Card().UpdateCard(0);
        // Kept as a Ref, since a raw pointer could not tell that the gate has been destroyed.
        Ref<GameObject> gate = &MakeGate(c.operation, c.value)->gameObject();
        engine.Step();
        EXPECT_EQ(Now(), c.after);
        engine.Step();
        EXPECT_FALSE(gate) << "every gate is destroyed once passed";
    }
}

TEST_F(RunnerCardTest, TheHiddenRarityGoesBelowZeroAndAboveFiveWhileTheCardShowsTheEnds) {
    // The amount is passed as a negative number. Level 1 less 1 falls below the first level, so
    // the rarity drops to -1 and the level returns to 1.
    Card().DeeLevel(-1);
    EXPECT_EQ(Now(), (Look{-1, 0, 1, 1, 0}));
    // Level 1 plus 4 goes past 4, which makes one rarity step from -1 to 0. The level is 1 again
    // afterwards, so each call in the loop below is one more step.
    Card().AddLevel(4);
    EXPECT_EQ(Card().rarityInit, 0) << "the next rise shows rarity 0 again";
    EXPECT_EQ(Card().ShownRarity(), 0);
    for (int i = 0; i < 7; ++i) Card().AddLevel(4);
    EXPECT_EQ(Card().rarityInit, 7);
    EXPECT_EQ(Card().ShownRarity(), 5);
    EXPECT_TRUE(Card().vfxShowUp[5]->gameObject().activeSelf());
    // The hidden rarity goes 7, 6, 5, 4 over the three drops, and the shown one leaves 5 only at
    // the last.
    Card().DeeLevel(-1);
    EXPECT_EQ(Card().ShownRarity(), 5) << "two drops are needed to come back below 5";
    Card().DeeLevel(-1);
    Card().DeeLevel(-1);
    EXPECT_EQ(Card().ShownRarity(), 4);
}

TEST_F(RunnerCardTest, ASawAtLevelFourCostsOneRarityStepAndFiftyStarsAndStays) {
    // From level 1 with 10 stars, adding 4 gives rarity 1, level 1 and 50 stars. Adding 3 then
    // gives level 4 and 80 stars.
    Card().AddLevel(4);
    Card().AddLevel(3);
    ASSERT_EQ(Now(), (Look{1, 1, 4, 4, 80}));
    GameObject* saw = Touch("Saw");
    engine.Step();
    EXPECT_EQ(Now(), (Look{0, 0, 1, 1, 30}));
    EXPECT_EQ(Plays("minigame_runner_red_fence"), 1);
    engine.Step();
    ASSERT_NE(saw, nullptr);
    EXPECT_TRUE(saw->activeSelf()) << "a saw stays";
    EXPECT_FALSE(saw->GetComponent<BoxCollider>()->enabled());

    // The rarity falls from 0 to -1 while 0 stays on show, and the 30 stars left go to 0.
    Touch("Obstacle");
    engine.Step();
    EXPECT_EQ(Now(), (Look{-1, 0, 1, 1, 0})) << "the counter never goes below 0";
}

TEST_F(RunnerCardTest, WithoutAStarLabelTheCounterStays) {
    // Levels do not depend on the label: adding 2 still takes the level from 1 to 3, while the
    // stars remain at 10.
    Card().TextStar = nullptr;
    Card().AddLevel(2);
    EXPECT_EQ(Card().currentStar, 10);
    EXPECT_EQ(Card().levelCard, 3);
}

TEST(RunnerGateTest, TheLabelShowsTheSignAndValueAndTheColourFollowsTheKind) {
    Engine engine;
    struct Case {
        OperationType operation;
        const char* label;
        size_t material;
    };
    // The division label is written as two adjacent literals because a hex escape takes in every
    // hex digit after it, and would swallow the 3.
    for (const Case& c :
         {Case{OperationType::addition, "+3", 0}, Case{OperationType::difference, "-3", 1},
          Case{OperationType::multiplication, "x3", 0},
          Case{OperationType::division,
               "\xC3\xB7"
               "3",
               1}}) {
        GameObject* go = GameObject::Create("Gate");
        // Kept inactive until the fields are filled, because the label and materials are applied
        // when the gate becomes active.
        go->SetActive(false);
        auto* gate = go->AddComponent<Gate>();
        gate->gateOperation = c.operation;
        gate->value = 3;
        gate->operationText =
            GameObject::Create("Label", &go->transform())->AddComponent<TextMesh>();
        gate->forceField = go->AddComponent<MeshRenderer>();
        gate->forceFields = {Ref<MeshRenderer>(
            GameObject::Create("Post", &go->transform())->AddComponent<MeshRenderer>())};
        gate->operationTypeMaterial = {Ref<Material>(Material::Create("plus")),
                                       Ref<Material>(Material::Create("minus"))};
        gate->operationTypeMaterials = {Ref<Material>(Material::Create("field plus")),
                                        Ref<Material>(Material::Create("field minus"))};
        go->SetActive(true);
        EXPECT_EQ(gate->operationText->text, c.label);
        // The gate's own field and its posts draw from two separate material lists with the same
        // index: 0 for addition and multiplication, 1 for difference and division.
        EXPECT_EQ(gate->forceField->sharedMaterial(),
                  gate->operationTypeMaterial[c.material].get());
        EXPECT_EQ(gate->forceFields[0]->sharedMaterial(),
                  gate->operationTypeMaterials[c.material].get());
    }
}

TEST(RunnerSteeringTest, TheTargetOffsetFollowsThePointerUpToAQuarterOfTheWidth) {
    struct Case {
        float x;
        float offset;
    };
    const int width = 1080;
    const float limit = 2;
    // The centre is 540 and a quarter of the width is 270, so x = 675 gives 135 / 270 * 2 = 1.
    // Anything further out, even off the screen, is held at 2 or -2.
    for (const Case& c : {Case{540, 0}, Case{540 + 135, 1}, Case{540 + 270, 2}, Case{1080, 2},
                          Case{5000, 2}, Case{540 - 270, -2}, Case{-100, -2}, Case{405, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(PlayerMovement::TargetOffset(c.x, width, limit), c.offset);
    }
}

TEST_F(RunnerCardTest, HoldingThePointerSteersTheCardBeforeTheStartWithoutMovingItForward) {
    PlayerMovement& steer = Steering();
    // Presses elsewhere than on the start area.
    round->btnStart->transform().parent()->gameObject().SetActive(false);
    const Vector3 start = Follower().transform().position();
    const float w = static_cast<float>(engine.screenWidth());
    // Ten pixels past a quarter of the width from the centre, so the target is already at its
    // limit.
    Input::SetPointerPosition({w * 0.75f + 10, 900});
    Input::SetPointerDown(true);
    engine.Step();
    EXPECT_FLOAT_EQ(steer._finalPos, steer.limitX);
    // At 60 frames a second one step covers sidewaySpeed / 60 of the way from 0 to limitX.
    const float first = steer._currentPos;
    EXPECT_NEAR(first, steer.limitX * steer.sidewaySpeed / 60, 1e-4) << "one frame of easing";
    engine.Advance(1);
    Input::SetPointerDown(false);
    engine.Advance(1);
    EXPECT_FLOAT_EQ(steer._finalPos, steer.limitX) << "kept after the release";
    EXPECT_NEAR(steer._currentPos, steer.limitX, 1e-3);
    EXPECT_NEAR(steer.playerModelPivot->localPosition().y, steer._currentPos, 1e-6);
    // Euler angles read from 0 to 360, so a negative tilt of offset times angle appears as 360
    // minus that amount.
    EXPECT_NEAR(steer.playerModel->localEulerAngles().z, 360 - steer._currentPos * steer.angle,
                1e-2);
    EXPECT_EQ(Follower().transform().position(), start) << "no forward move before the press";
    EXPECT_EQ(Follower().distanceTravelled, 0);

    // The target starts at limitX, so the three presses give 0, -limitX and -limitX again. Each
    // press gets a frame of its own so that it counts separately.
    Input::PressKey(KeyCode::LeftArrow);
    engine.Step();
    EXPECT_FLOAT_EQ(steer._finalPos, 0) << "a key moves one lane";
    Input::PressKey(KeyCode::LeftArrow);
    engine.Step();
    Input::PressKey(KeyCode::LeftArrow);
    engine.Step();
    EXPECT_FLOAT_EQ(steer._finalPos, -steer.limitX);
}

TEST_F(RunnerCardTest, TheCardAdvancesOnlyWhileTheRoundPlays) {
    round->StartGame();
    const float speed = Follower().speed;
    engine.Advance(1);
    // The tolerance allows one frame of travel, speed / 60, either way.
    EXPECT_NEAR(Follower().distanceTravelled, speed * 1, speed / 60 + 1e-3);
    EXPECT_GT(Follower().pathProgress(), 0);
    // The state alone stops the follower; the round's ending code is not run here.
    round->gameState = EBattleState::End;
    const float stopped = Follower().distanceTravelled;
    engine.Advance(0.5);
    EXPECT_EQ(Follower().distanceTravelled, stopped);
}

TEST(RunnerSawTest, EachLegWaitsTheDelayThenTakesOneOverTheSpeedAndTheSpinFollowsTheEdge) {
    EngineConfig config;
    config.seed = 3;
    Engine engine(config);
    GameObject* root = GameObject::Create("Saw");
    root->SetActive(false);
    auto* saw = root->AddComponent<SawTrap>();
    GameObject* a = GameObject::Create("Edge0", &root->transform());
    GameObject* b = GameObject::Create("Edge1", &root->transform());
    a->transform().SetPosition({-2, 0, 0});
    b->transform().SetPosition({2, 0, 0});
    GameObject* blade = GameObject::Create("Blade", &root->transform());
    saw->sawObject = &blade->transform();
    saw->edges = {Ref<Transform>(&a->transform()), Ref<Transform>(&b->transform())};
    saw->delayTime = 0.5f;
    saw->movementSpeed = 0.5f;  // legs of 2 s
    saw->rotationSpeed = 90;
    root->SetActive(true);
    // The starting edge is read from the blade, so the checks hold whichever end it starts from.
    // currentEdge names the edge it is heading for, not the one it is at.
    const int from = blade->transform().position().x < 0 ? 0 : 1;
    const float fromX = from == 0 ? -2.0f : 2.0f;
    EXPECT_EQ(saw->currentEdge, 1 - from);
    EXPECT_FALSE(saw->edgeBool);

    // The first leg runs from 0.5 s to 2.5 s. The checks fall at 0.5 s, at 1.5 s halfway, at 2.55
    // s just after arrival, at 3.0 s when the second wait ends, and at 5.1 s just after the return
    // leg ends at 5.0 s.
    engine.Advance(0.5);
    EXPECT_NEAR(blade->transform().position().x, fromX, 0.05f) << "waits the delay";
    engine.Advance(1.0);
    EXPECT_NEAR(blade->transform().position().x, 0, 0.1f) << "half a leg";
    // At 90 degrees a second the blade has turned at most 135 by now, so a negative spin reads as
    // 225 or more and a positive one could not pass 180.
    const float spinBefore = blade->transform().localEulerAngles().z;
    EXPECT_GT(spinBefore, 180) << "spins the negative way while edgeBool is false";
    engine.Advance(1.05);
    EXPECT_NEAR(blade->transform().position().x, -fromX, 0.01f) << "the leg ends at 2.5 s";
    EXPECT_EQ(saw->currentEdge, from);
    // Arriving at edge 1 sets it to true and arriving at edge 0 to false, so its value depends on
    // where the blade began.
    EXPECT_EQ(saw->edgeBool, from == 0) << "set from the edge it arrived at";
    engine.Advance(0.45);
    EXPECT_NEAR(blade->transform().position().x, -fromX, 0.01f) << "waits again";
    engine.Advance(2.1);
    EXPECT_NEAR(blade->transform().position().x, fromX, 0.01f) << "and comes back";
    EXPECT_EQ(saw->edgeBool, from != 0);
}
