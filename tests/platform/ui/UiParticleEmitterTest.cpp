/*
 * Checks an emitter that sends particles from its own place by way of a scatter point to a target,
 * and the events it raises for arrivals and finished streams. The fixture writes both kinds into
 * one log, which shows their order, and keeps their times apart. Particles leave over 0.3 s and
 * travel for 0.25 + 0.6 = 0.85 s, so arrivals run from 0.85 to 1.15 s after Play. Most waits and
 * expected times below rest on these numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/ui/UiParticleEmitter.h"

using namespace platform;

namespace {

// Events come only on engine steps, so times are compared to within one frame.
constexpr double kFrame = 1.0 / 60;

// An emitter at (100, 100) of a 1080x1920 canvas sending coins to (900, 1700).
class UiParticleEmitterTest : public ::testing::Test {
protected:
    UiParticleEmitterTest() {
        canvas = uitest::MakeCanvas("Canvas");
        RectTransform* root = canvas->rectTransform();
        RectTransform* at = CreateUIObject("Emitter", root);
        at->SetPosition({100, 100, 0});
        emitter = at->gameObject().AddComponent<UiParticleEmitter>();
        goal = CreateUIObject("Goal", root);
        goal->SetPosition({900, 1700, 0});
        emitter->target = goal;
        emitter->count = 10;
        emitter->emitDuration = 0.3f;
        emitter->scatterTime = 0.25f;
        emitter->flightTime = 0.6f;
        emitter->onParticleArrived.AddListener([this] {
            log.push_back("arrive");
            arrivalTimes.push_back(engine.time().realtime);
        });
        emitter->onStreamEnded.AddListener([this] {
            log.push_back("end");
            endTimes.push_back(engine.time().realtime);
        });
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(log.begin(), log.end(), what));
    }

    // The fixed seed gives each run the same random numbers. The lambda lets a member initialiser
    // change one field and leave the other settings at their defaults.
    Engine engine{[] {
        EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    Canvas* canvas;
    UiParticleEmitter* emitter;
    RectTransform* goal;
    std::vector<std::string> log;
    std::vector<double> arrivalTimes, endTimes;
};

}  // namespace

TEST_F(UiParticleEmitterTest, TenParticlesArriveThenTheStreamEndsOnce) {
    emitter->Play();
    engine.Advance(3);
    std::vector<std::string> expected(10, "arrive");
    expected.push_back("end");
    EXPECT_EQ(log, expected);
    // The last leaves at 0.3 s and arrives 0.85 s later.
    ASSERT_EQ(endTimes.size(), 1u);
    EXPECT_NEAR(endTimes[0], 1.15, kFrame + 1e-6);
    EXPECT_NEAR(arrivalTimes.front(), 0.85, kFrame + 1e-6);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(UiParticleEmitterTest, ParticlesScatterWithinTheSpreadThenLandOnTheMovedTarget) {
    RectTransform* coin = CreateUIObject("Coin", canvas->rectTransform());
    coin->gameObject().SetActive(false);
    emitter->particleTemplate = &coin->gameObject();
    emitter->spread = 50;
    emitter->Play();
    // Just past the scatter time and well before the first arrival at 0.85 s, so there must be
    // particles in the air.
    engine.Advance(0.25 + kFrame);
    ASSERT_FALSE(emitter->particles().empty());
    for (const auto& p : emitter->particles()) {
        // The extra 0.01 allows for float rounding at the edge of the spread.
        EXPECT_LE((p.scatter - Vector3(100, 100, 0)).magnitude(), 50.01f);
        EXPECT_EQ(p.start, Vector3(100, 100, 0));
    }
    goal->SetPosition({500, 1000, 0});  // particles head for where the target is now
    engine.Advance(2);
    EXPECT_EQ(Count("arrive"), 10);
    // All ten are in the air together, since the last leaves at 0.3 s and the first lands at 0.85
    // s, so each needs a visual of its own. The visuals stay where they landed.
    ASSERT_EQ(emitter->transform().childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        Vector3 landed = emitter->transform().GetChild(i)->position();
        EXPECT_LT((landed - Vector3(500, 1000, 0)).magnitude(), 1e-3f);
    }
}

TEST_F(UiParticleEmitterTest, VisualsFollowTheirParticlesAndAreReused) {
    RectTransform* coin = CreateUIObject("Coin", canvas->rectTransform());
    coin->gameObject().SetActive(false);
    emitter->particleTemplate = &coin->gameObject();
    // All ten leave at once, so a single step is enough to see them.
    emitter->emitDuration = 0;
    emitter->Play();
    engine.Step();
    ASSERT_EQ(emitter->particles().size(), 10u);
    // The reference is used only before the next Advance, which may change the container.
    const auto& first = emitter->particles().front();
    ASSERT_TRUE(first.visual);
    // The template is inactive, so the emitter has to activate its copies.
    EXPECT_TRUE(first.visual->activeSelf());
    EXPECT_EQ(first.visual->transform().parent(), &emitter->transform());
    engine.Advance(0.5);
    for (const auto& p : emitter->particles())
        EXPECT_LT((p.visual->transform().position() - p.position).magnitude(), 1e-3f);
    // All have landed by 1.5 s. Their visuals are hidden but kept as children for the next stream.
    engine.Advance(1);
    const int copies = emitter->transform().childCount();
    EXPECT_EQ(copies, 10);
    for (int i = 0; i < copies; ++i)
        EXPECT_FALSE(emitter->transform().GetChild(i)->gameObject().activeSelf());
    emitter->Play();
    engine.Advance(2);
    EXPECT_EQ(emitter->transform().childCount(), copies);  // reused, not copied again
    EXPECT_EQ(Count("end"), 2);
}

TEST_F(UiParticleEmitterTest, OverlappingStreamsEachEndAfterTheirOwnParticles) {
    emitter->Play();
    engine.Advance(0.5);
    // The first stream is still in the air and must keep its own ten particles, which makes 10 + 3
    // arrivals in all.
    emitter->count = 3;
    emitter->Play();
    EXPECT_EQ(emitter->streamCount(), 2);
    engine.Advance(3);
    EXPECT_EQ(Count("arrive"), 13);
    ASSERT_EQ(endTimes.size(), 2u);
    EXPECT_NEAR(endTimes[0], 1.15, kFrame + 1e-6);
    EXPECT_NEAR(endTimes[1], 0.5 + 1.15, kFrame + 1e-6);
    // Each end follows the arrival that completed its stream.
    EXPECT_EQ(log.back(), "end");
}

TEST_F(UiParticleEmitterTest, StopDropsEverythingWithoutEvents) {
    emitter->Play();
    engine.Advance(0.5);
    // By 0.5 s all ten have left and none has arrived, so an empty log shows that particles in
    // flight were dropped.
    emitter->Stop();
    engine.Advance(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(UiParticleEmitterTest, InactiveEmitterHoldsItsStreamUntilShownAgain) {
    emitter->Play();
    engine.Advance(0.5);
    emitter->gameObject().SetActive(false);
    // Far longer than the stream needs, so an end event here would mean that time still ran while
    // inactive.
    engine.Advance(5);
    EXPECT_EQ(Count("end"), 0);
    emitter->gameObject().SetActive(true);
    // The last particle has 0.65 s left from where it was held.
    engine.Advance(1);
    EXPECT_EQ(Count("arrive"), 10);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(UiParticleEmitterTest, EmptyStreamEndsOnceAfterItsDelay) {
    // No arrival can complete this stream, so its end has to come from the delay alone.
    emitter->count = 0;
    emitter->startDelay = 0.5f;
    emitter->Play();
    engine.Advance(0.4);
    EXPECT_TRUE(log.empty());
    engine.Advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(UiParticleEmitterTest, PlayOnEnableStartsAStreamEachTimeItIsEnabled) {
    emitter->playOnEnable = true;
    emitter->count = 2;
    // The emitter was already enabled when the flag was set, so it is switched off and on to
    // trigger the start.
    emitter->SetEnabled(false);
    emitter->SetEnabled(true);
    engine.Advance(2);
    EXPECT_EQ(Count("end"), 1);
    emitter->SetEnabled(false);
    emitter->SetEnabled(true);
    engine.Advance(2);
    EXPECT_EQ(Count("end"), 2);
}

TEST_F(UiParticleEmitterTest, ListenerMayRestartTheEmitterFromTheEndEvent) {
    int ends = 0;
    emitter->count = 2;
    emitter->onStreamEnded.AddListener([this, &ends] {
        // Play is called while the emitter is still reporting the end of a stream, so its handling
        // must bear a new stream being added at that point. Three streams of two particles give
        // six arrivals.
        if (++ends < 3) emitter->Play();
    });
    emitter->Play();
    engine.Advance(5);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(Count("arrive"), 6);
}

TEST_F(UiParticleEmitterTest, EffectsLeaveTheGlobalGeneratorAlone) {
    emitter->flightTimeRandom = 0.4f;
    const Random::State before = Random::state();
    emitter->Play();
    engine.Advance(3);
    // Drawing from the global generator would let a visual effect shift the random sequence that
    // other code gets.
    EXPECT_EQ(Random::state().s, before.s);
    EXPECT_EQ(Count("arrive"), 10);
    EXPECT_EQ(log.back(), "end");
    // The random extra is at most 0.4 s per flight, so only an upper bound can be given: 1.55 s
    // plus a frame.
    EXPECT_LE(endTimes[0], 1.15 + 0.4 + kFrame);
}
