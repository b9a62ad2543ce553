/*
 * Runs particle systems and skeletal animations for known spans of time and checks how many
 * particles live, when playback ends and who is told. Particle settings are made between adding
 * the component and the first step, because a system that plays on awake starts in that step.
 * Skeletal tests fill in a SkeletonData by hand, where an animation is just a name and a length,
 * and follow the track entries that SetAnimation returns. Listeners count their calls, so a notice
 * sent twice fails as surely as one not sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SkeletalAnimation2D.h"

using namespace platform;

namespace {

// Emits all its particles at time 0 and none by rate, so the particle count is exactly `count`
// until they reach the end of their lifetime.
ParticleSystem* Burst(Engine&, int count, float lifetime) {
    auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->rateOverTime = 0;
    ps->startLifetime = lifetime;
    ps->bursts = {{0, count}};
    return ps;
}

// Sits on the same object as the particle system, whose stopAction is set to Callback in the test
// that counts stops.
struct StopReceiver : Behaviour, ParticleSystemStopReceiver {
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

}  // namespace

TEST(ParticleTest, ABurstPlaysOnAwakeStopsOnceAndDestroysItself) {
    Engine engine;
    ParticleSystem* ps = Burst(engine, 5, 1.5f);
    ps->stopAction = ParticleSystemStopAction::Destroy;
    int stopped = 0;
    ps->AddStoppedListener([&] { ++stopped; });
    Ref<GameObject> go(&ps->gameObject());
    EXPECT_FALSE(ps->isPlaying());
    engine.Step(0.1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    // At 1.1 s the 1 s duration is over, so emission has ended, but the particles live until 1.5
    // s. The system counts as playing until the last one is gone.
    engine.Advance(1.0);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(stopped, 0);
    engine.Advance(0.6);  // the last particle dies 1.5 s after it started
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(go);
}

TEST(ParticleTest, EmissionByRateStopClearAndRestart) {
    Engine engine;
    auto* ps = GameObject::Create("rain")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 2;
    ps->rateOverTime = 10;
    ps->startLifetime = 1;
    ps->stopAction = ParticleSystemStopAction::Callback;
    auto* receiver = ps->gameObject().AddComponent<StopReceiver>();
    engine.Step();
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    ps->Play();  // already playing: no restart
    // Emission gives 10 x 2 = 20 particles, and the last ones die by 2 + 1 = 3 s, so 3.1 s covers
    // the natural stop as well.
    engine.Advance(3.1, 0.05);
    EXPECT_EQ(ps->emittedCount(), 20);
    EXPECT_EQ(ps->playCount(), 1);
    EXPECT_EQ(receiver->stops, 1);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    engine.Advance(0.5, 0.05);
    EXPECT_GT(ps->particleCount(), 0);
    // Clearing leaves no particles to wait for, so the stop is complete and reported within this
    // call, without another step.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(receiver->stops, 2);
    // Deactivation stops it without a stop event.
    ps->Play();
    ps->gameObject().SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(receiver->stops, 2);
}

TEST(ParticleTest, PlayReachesChildSystems) {
    Engine engine;
    ParticleSystem* parent = Burst(engine, 1, 1);
    parent->playOnAwake = false;
    parent->Stop();
    GameObject* child = GameObject::Create("spark", &parent->transform());
    auto* c = child->AddComponent<ParticleSystem>();
    c->playOnAwake = false;
    parent->Play();
    EXPECT_TRUE(c->isPlaying());
    // False keeps the stop to this system; the default, used below, includes the children.
    parent->Stop(false);
    EXPECT_TRUE(c->isPlaying());
    // The child is reached although the parent has already been stopped. A plain stop ends
    // emission only, which is why isEmitting is checked and not isPlaying.
    parent->Stop();
    EXPECT_FALSE(c->isEmitting());
}

TEST(SkeletalAnimationTest, TracksCompleteSkinsAndSetupPose) {
    Engine engine;
    auto data = std::make_shared<SkeletonData>();
    data->animations = {{"Star", 1.0f}, {"final_win", 0.5f}};
    data->skins = {"default", "Star_1", "Star_2", "Star_3"};
    auto* skel = GameObject::Create("stars")->AddComponent<SkeletalAnimation2D>();
    skel->skeletonData = data;
    std::vector<std::string> done;
    skel->AddCompleteListener([&](TrackEntry& e) { done.push_back(e.animation); });
    skel->SetToSetupPose();
    EXPECT_TRUE(skel->SetSkin("Star_2"));
    auto entry = skel->SetAnimation(0, "Star", false);
    ASSERT_NE(entry, nullptr);
    int own = 0;
    // This listener belongs to the one entry, while the one added to the skeleton hears
    // completions from every track.
    entry->complete.push_back([&](TrackEntry&) { ++own; });
    auto loop = skel->SetAnimation(1, "final_win", true);
    // In 1.3 s the 1 s animation completes once, and the 0.5 s loop twice, at 0.5 and 1.0.
    engine.Advance(1.3, 0.1);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(std::count(done.begin(), done.end(), "Star"), 1);
    EXPECT_EQ(loop->completions, 2);
    EXPECT_EQ(skel->skin(), "Star_2");
    EXPECT_EQ(skel->setupPoseCount(), 1);
    // A finished animation that does not loop stays current on its track until something replaces
    // it.
    EXPECT_EQ(skel->GetCurrent(0), entry);

    LogCapture log;
    // Unknown names are logged and change nothing: no entry is returned, and the skin stays as it
    // was.
    EXPECT_EQ(skel->SetAnimation(0, "Missing", false), nullptr);
    EXPECT_FALSE(skel->SetSkin("Star_0"));
    EXPECT_EQ(skel->skin(), "Star_2");
    EXPECT_EQ(log.Count("not found"), 2);
}

// A completion that replaces and adds tracks leaves the rest of its frame to the entries the
// frame began with: the new ones start on the next frame.
TEST(SkeletalAnimationTest, ACompletionThatChangesTheTracksLeavesItsFrameToTheOldEntries) {
    Engine engine;
    auto data = std::make_shared<SkeletonData>();
    data->animations = {{"Star", 0.25f}, {"Loop", 1.0f}};
    auto* skel = GameObject::Create("stars")->AddComponent<SkeletalAnimation2D>();
    skel->skeletonData = data;
    auto first = skel->SetAnimation(0, "Star", false);
    auto old = skel->SetAnimation(1, "Loop", true);
    std::shared_ptr<TrackEntry> replaced, added;
    // Runs in the middle of a frame, while the skeleton is going through its tracks: it swaps the
    // entry on track 1 and adds a track that did not exist.
    first->complete.push_back([&](TrackEntry&) {
        replaced = skel->SetAnimation(1, "Loop", true);
        added = skel->SetAnimation(2, "Star", false);
    });
    // The 0.25 s animation completes in the third 0.1 s step, which is also the last, so the
    // checks below see the state right after that frame.
    engine.Advance(0.3, 0.1);
    ASSERT_EQ(first->completions, 1);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(skel->GetCurrent(1), replaced);
    // The old loop still got its share of that frame although it had been replaced by then; equal
    // times show it was not skipped.
    EXPECT_EQ(old->trackTime, first->trackTime);
    EXPECT_EQ(replaced->trackTime, 0);
    EXPECT_EQ(added->trackTime, 0);
    const float oldTime = old->trackTime;
    engine.Advance(0.1, 0.1);
    EXPECT_GT(replaced->trackTime, 0);
    EXPECT_EQ(replaced->trackTime, added->trackTime);
    // Once off its track, the old entry no longer advances.
    EXPECT_EQ(old->trackTime, oldTime);
}
