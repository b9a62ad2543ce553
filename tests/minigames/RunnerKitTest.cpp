/*
 * Checks the pieces around the runner's card: the finish scene with its animals, cards and camera,
 * the follower's reaction to a changed path, and several small components. The finish tests start
 * a round and call SpawnPvp directly instead of running the track, then advance the clock to set
 * moments of the sequence. The component tests need no round and build their objects in a bare
 * engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/RunnerFixture.h"
#include "minigames/runner/Block.h"
#include "minigames/runner/CameraHolder.h"
#include "minigames/runner/FingerAnimation.h"
#include "minigames/runner/ParticleManager.h"
#include "minigames/runner/PersistentObjects.h"
#include "minigames/runner/PlayerSize.h"
#include "minigames/runner/_AnimatorAnimal.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"
#include "platform/world/ParticleSystem.h"

using namespace platform;

namespace {

// Opens nothing by itself, so each test calls Open before it uses the round.
class RunnerKitTest : public RunnerTest {};

}  // namespace

TEST_F(RunnerKitTest, TheAttackAnimationPlaysTheAnimalsSoundShakesTheCameraAndSpawnsAHit) {
    Open();
    round->StartGame();
    round->SpawnPvp();
    engine.Advance(1.6);
    _AnimatorAnimal& animal = *round->finishLine->playerAnim;
    EXPECT_EQ(animal.transform().localPosition(),
              (round->finishLine->vfxShowUp[0]->transform().position() + Vector3(0, 0.05f, 0)));
    engine.Advance(0.1);
    EXPECT_EQ(animal._animator->GetCurrentAnimatorStateInfo().name, "ShowUp");
    const int sounds = AudioRecorder::Current().PlayCount(animal._nameSoundAttack);
    const int children = animal.transform().childCount();
    // This brings the time since SpawnPvp to 4.5 s, just before the attack, and the next advance
    // to 4.7 s, just after it. The animal therefore appeared between 1.5 s and 1.7 s.
    engine.Advance(2.8);
    EXPECT_EQ(sounds, AudioRecorder::Current().PlayCount(animal._nameSoundAttack));
    engine.Advance(0.2);
    EXPECT_EQ(animal._animator->GetCurrentAnimatorStateInfo().name, "Attack") << "3 s after";
    // The sound comes from an event inside the attack clip, later than the start of the state, so
    // frames are stepped until the hit effect is added as a child. The limit of 120 frames keeps a
    // missing effect from looping for ever.
    for (int i = 0; i < 120 && animal.transform().childCount() == children; ++i) engine.Step();
    EXPECT_EQ(AudioRecorder::Current().PlayCount(animal._nameSoundAttack), sounds + 1)
        << "the attack's sound event";
    ASSERT_EQ(animal.transform().childCount(), children + 1) << "the hit effect on the animal";
    // The shake moves the first child of the camera holder, so its rest position is simply zero
    // and the holder's own placement is untouched.
    Transform& shaken = *round->cameraFollow->transform().GetChild(0);
    engine.Step();
    EXPECT_NE(shaken.localPosition(), Vector3::zero()) << "the camera shakes";
    engine.Advance(0.25);
    EXPECT_EQ(shaken.localPosition(), Vector3::zero()) << "and comes back after 0.2 s";
}

TEST_F(RunnerKitTest, TheFinishBringsTheCardsInAndWidensTheView) {
    Open();
    round->StartGame();
    engine.Advance(0.5);
    round->SpawnPvp();
    Transform& card = Card().transform();
    // The card is moved under the finish line at once, within SpawnPvp, while its slide to the
    // local origin takes until the later check.
    EXPECT_EQ(card.parent()->parent(), &round->finishLine->transform());
    EXPECT_EQ(card.parent()->localPosition(), Vector3(0, 0, 0.15f));
    Transform& rivalFace = *Rival().transform().GetChild(0);
    // The view reaches its width within 0.55 s, before the rival's face has come in. By 1.55 s
    // both cards rest at zero.
    engine.Advance(0.55);
    EXPECT_NEAR(Camera::main()->fieldOfView(), 70, 1e-3);
    EXPECT_NE(rivalFace.localPosition(), Vector3::zero()) << "still waiting its second";
    engine.Advance(1);
    EXPECT_EQ(card.localPosition(), Vector3::zero());
    EXPECT_EQ(rivalFace.localPosition(), Vector3::zero());
    EXPECT_NEAR(round->cameraFollow->transform().localPosition().x, 0.414f, 1e-4);
}

TEST_F(RunnerKitTest, EditingThePathPutsTheFollowerAtTheNearestDistance) {
    Open();
    PathFollower& follower = Follower();
    engine.Step();
    // A point 20 along the path, pushed 0.3 aside, so the follower has to search for the nearest
    // place on the path. The tolerance of 0.5 leaves room for how finely it searches.
    follower.transform().SetPosition(follower.path->GetPointAtDistance(20) +
                                     Vector3{0.3f, 0, 0});
    follower.path->NotifyChanged();
    EXPECT_NEAR(follower.distanceTravelled, 20, 0.5f);
}

TEST(RunnerKitPiecesTest, TheSmallPiecesDoWhatTheySay) {
    Engine engine;
    GameObject* manager = GameObject::Create("Particles");
    auto* particles = manager->AddComponent<ParticleManager>();
    EXPECT_EQ(ParticleManager::instance.get(), particles);
    GameObject* child = GameObject::Create("Burst", &manager->transform());
    auto* burst = child->AddComponent<ParticleSystem>();
    // Turned off so that the playing state checked below can be put down to PlayParticle.
    burst->playOnAwake = false;
    // The index picks a child of the manager, which is moved to the given position before it
    // plays.
    particles->PlayParticle(0, {1, 2, 3});
    EXPECT_EQ(child->transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(burst->isPlaying());
    particles->PlayParticle(4, {0, 0, 0});  // no such child: nothing

    auto* size = GameObject::Create("Size")->AddComponent<PlayerSize>();
    // Disabling the component runs each subscription once and empties the list, so a second
    // disable would not call them again. The lambda refers to this local, which has to outlive it.
    int undone = 0;
    size->subscriptions.push_back([&] { ++undone; });
    size->gameObject().SetActive(false);
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(size->subscriptions.empty());
    EXPECT_FLOAT_EQ(size->currentSize, 1);

    auto* block = GameObject::Create("Block")->AddComponent<Block>();
    block->startingSize = 4;
    EXPECT_EQ(block->Size(), 4);

    auto* kept = GameObject::Create("Kept")->AddComponent<PersistentObjects>();
    // Loading an empty scene clears out ordinary objects, and the Ref would read as null had this
    // one gone with them.
    engine.RegisterScene(0, "A", [] {});
    engine.LoadScene(0);
    engine.Step();
    EXPECT_NE(Ref<PersistentObjects>(kept).get(), nullptr);
}

TEST(RunnerKitPiecesTest, TheHintHandSwipesBetweenItsTwoPointsWhileEnabled) {
    Engine engine;
    auto* canvas = CreateUIObject<Canvas>("Canvas");
    RectTransform* left = CreateUIObject("Left", &canvas->transform());
    RectTransform* right = CreateUIObject("Right", &canvas->transform());
    left->SetAnchoredPosition({-300, 0});
    right->SetAnchoredPosition({300, 0});
    RectTransform* hand = CreateUIObject("Hand", &canvas->transform());
    // Stays inactive until the destinations, speed and starting place are set, because the swipe
    // begins when the hand is enabled.
    hand->gameObject().SetActive(false);
    auto* finger = hand->gameObject().AddComponent<FingerAnimation>();
    finger->destinations = {Ref<RectTransform>(left), Ref<RectTransform>(right)};
    finger->speed = 600;
    hand->SetAnchoredPosition({300, 0});
    hand->gameObject().SetActive(true);
    EXPECT_EQ(finger->rect.get(), hand);
    const float from = hand->position().x, to = left->position().x;
    engine.Advance(0.5);
    EXPECT_GT(hand->position().x, to) << "on the way";
    EXPECT_LT(hand->position().x, from);
    // A swipe lasts the distance divided by the speed, so 600 units at 600 a second take 1 s. Half
    // a second is already used, and the advance below stops 0.02 s short of the end.
    const float seconds = std::abs(from - to) / 600;
    engine.Advance(seconds - 0.5 - 0.02);
    // At an even pace the hand would still be about 12 units away with 0.02 s to go, so being
    // within 0.5 shows the easing.
    EXPECT_NEAR(hand->position().x, to, 0.5f) << "eases out into the point";
    // The flag is false on the way to the left point and turns true once the hand heads back to
    // the right.
    EXPECT_FALSE(finger->movingLeft);
    engine.Advance(0.04);
    EXPECT_TRUE(finger->movingLeft) << "turns at the point";
    engine.Advance(0.5);
    EXPECT_GT(hand->position().x, to + 100) << "and heads back";
    hand->gameObject().SetActive(false);
    const float stopped = hand->position().x;
    engine.Advance(0.5);
    EXPECT_EQ(hand->position().x, stopped);
}
