/*
 * Checks reward icons that fly from a start point to a counter on the canvas. SpawnImageBuilder
 * writes its settings into the shared ImageMoveAnimationUI instance and a build call starts the
 * flight: a new parent, icons released one after another, a sound per arrival, a completion
 * callback and the parent's timed destruction. Settings stay on the animator, so a later flight
 * inherits whatever it does not set, and overlapping flights share target and parent. The waits
 * are random, so the timing test replays the generator to predict them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "ui/ImageMoveAnimationUI.h"
#include "ui/KitSounds.h"
#include "ui/SpawnImageBuilder.h"

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {

// A power of two, so frame times add up without rounding error: 1.25 s is exactly 1280 frames.
constexpr double kDt = 1.0 / 1024;

// The draws of one flight, replayed from the generator's state at the build call: per icon
// the scatter offset (x then y), the release wait and the flight's own extra wait.
struct Draws {
    std::vector<float> release;  // R(k+1): when the flight of icon k starts
    std::vector<float> flightWait;
    float total = 0;  // W
};

// Repeats the flight's draws without disturbing it. Icons released later still have draws to make,
// so the generator's current state is put back before returning. The calls must match the flight
// in number, order and ranges; one draw more or less would shift the values after it.
Draws Replay(platform::Random::State state, int icons, const ImageMoveAnimationUI& a) {
    platform::Random::State saved = platform::Random::state();
    platform::Random::SetState(state);
    Draws d;
    for (int k = 0; k < icons; ++k) {
        // The scatter values are not needed here, but drawing them moves the generator on to the
        // waits.
        platform::Random::Range(a.randomX.x, a.randomX.y);
        platform::Random::Range(a.randomY.x, a.randomY.y);
        // Waits add up, so release[k] is the sum of k + 1 draws. With ten icons the total lies
        // between 0.1 and 0.5 s.
        d.total += platform::Random::Range(0.01f, 0.05f);
        d.release.push_back(d.total);
        d.flightWait.push_back(platform::Random::Range(0.01f, 0.05f));
    }
    platform::Random::SetState(saved);
    return d;
}

class RewardFlightTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in this order and the objects below are
    // created in a running engine. The fixed seed makes the random waits the same on each run.
    platform::Engine engine{[] {
        platform::EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    GameObject* canvasObject = GameObject::Create("Canvas");
    platform::Canvas* canvas = canvasObject->AddComponent<platform::Canvas>();
    GameObject* coin = GameObject::Create("coin", &canvasObject->transform());
    GameObject* gem = GameObject::Create("gem", &canvasObject->transform());
    // Has to follow canvas, coin and gem, which Make() reads.
    ImageMoveAnimationUI* anim = Make();
    GameObject* start = GameObject::Create("start");
    GameObject* counter = GameObject::Create("counter");
    GameObject* gemCounter = GameObject::Create("gemCounter");
    std::vector<std::pair<std::string, double>> sounds;

    ImageMoveAnimationUI* Make() {
        auto* a = GameObject::Create("anim", &canvasObject->transform())
                      ->AddComponent<ImageMoveAnimationUI>();
        a->canvas = canvas;
        // The position in this list is the icon index: 0 gives coins, 1 gives gems.
        a->iconClones = {coin, gem};
        return a;
    }

    void SetUp() override {
        start->transform().SetPosition({500, 900, 0});
        counter->transform().SetPosition({100, 1800, 0});
        gemCounter->transform().SetPosition({900, 1800, 0});
        // Stands in for real playback and notes the engine time of each clip, which is how the
        // tests observe arrivals.
        KitSounds::SetPlayer([this](const std::string& clip, float volume, float pitch) {
            EXPECT_EQ(volume, 1.0f);
            EXPECT_EQ(pitch, 1.0f);
            sounds.emplace_back(clip, engine.time().time);
        });
        engine.Step(kDt);  // first frame: the templates are hidden
    }

    void RunFor(double seconds) { engine.Advance(seconds, kDt); }

    // Accepts null, which is what a reference to a destroyed parent yields, and returns an empty
    // list for it.
    static std::vector<GameObject*> Icons(GameObject* parent) {
        std::vector<GameObject*> out;
        if (!parent) return out;
        for (int i = 0; i < parent->transform().childCount(); ++i)
            out.push_back(&parent->transform().GetChild(i)->gameObject());
        return out;
    }
};

}  // namespace

TEST_F(RewardFlightTest, TemplatesAreHiddenAndTheFirstAnimatorIsTheInstance) {
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(gem->activeSelf());
    EXPECT_EQ(ImageMoveAnimationUI::Instance(), anim);
    Make();
    EXPECT_EQ(ImageMoveAnimationUI::Instance(), anim) << "a later animator leaves it";
}

TEST_F(RewardFlightTest, FlightOfNIconsPlaysNSoundsDiesAtItsLifetimeAndCallsBackAtTwoWPlusDelay) {
    const double t0 = engine.time().time;
    double completedAt = -1;
    // Must be taken before the build call, which releases the first icon and so already draws from
    // the generator.
    const auto state = platform::Random::state();
    SpawnImageBuilder()
        .SetIndexIcon(0)
        .SetStartTransform(&start->transform())
        .SetEndPoint(&counter->transform())
        .SetOnCompleted(1.0f, [&] { completedAt = engine.time().time; })
        .BuildWithTransform();
    const Draws d = Replay(state, 10, *anim);

    Ref<GameObject> parent = anim->currentParent();
    ASSERT_TRUE(parent) << "the parent is made within the build call";
    EXPECT_EQ(parent->name(), "iconMoveParent");
    EXPECT_EQ(parent->transform().parent(), &canvasObject->transform());
    EXPECT_EQ(Icons(parent).size(), 1u) << "the first icon is released at once";
    EXPECT_TRUE(Icons(parent)[0]->activeSelf());
    EXPECT_EQ(Icons(parent)[0]->transform().position(), Vector3(500, 900, 0));

    // Stops three frames short of the lifetime, then runs four more to cross it. The ten icons are
    // out by then, since the last release comes at 0.5 s at the latest.
    RunFor(1.25 - 3 * kDt);
    ASSERT_TRUE(parent);
    EXPECT_EQ(Icons(parent).size(), 10u);
    RunFor(4 * kDt);
    EXPECT_FALSE(parent) << "destroyed at the default lifetime of 1.25 s";

    // Landings fall between 0.01 + 0.15 + 0.01 + 1.0 = 1.17 s and 0.5 + 0.15 + 0.05 + 1.0 = 1.70
    // s. The parent goes at 1.25 s, so sounds due after that must not depend on the icons still
    // existing.
    RunFor(3.0);
    ASSERT_EQ(sounds.size(), 10u) << "one arrival sound per icon, landed or not";
    // Icon k lands at R(k+1) + delayMove + its own wait + timeFly; a later icon with a
    // shorter wait may land first.
    std::vector<double> expected;
    for (size_t k = 0; k < 10; ++k)
        expected.push_back(d.release[k] + 0.15f + d.flightWait[k] + 1.0);
    std::sort(expected.begin(), expected.end());
    for (size_t k = 0; k < sounds.size(); ++k) {
        EXPECT_EQ(sounds[k].first, "coin_collect_appear");
        // A wait can end only on a frame, so chained waits each add up to a frame of lateness. The
        // last icon passes through ten release waits and then its own flight, hence the margin of
        // 14 frames.
        EXPECT_NEAR(sounds[k].second - t0, expected[k], 14 * kDt) << "sound " << k;
    }
    // With W between 0.1 and 0.5 s and a delay of 1 s, this falls between 1.2 and 2.0 s, well
    // within the time run.
    EXPECT_NEAR(completedAt - t0, 2 * d.total + 1.0, 14 * kDt);
}

// The lifetime of 2 s outlasts the latest landing at about 1.70 s, so the icons can be inspected
// at the target before their parent is destroyed.
TEST_F(RewardFlightTest, WithALongLifetimeEveryIconLandsOnTheMovingTarget) {
    SpawnImageBuilder()
        .SetIndexIcon(1)
        .SetStartTransform(&start->transform())
        .SetEndPoint(&gemCounter->transform())
        .SetTimeDestroyed(2)
        .BuildWithTransform();
    Ref<GameObject> parent = anim->currentParent();
    // No icon can land before 1.17 s, so the counter moves while the flights are still open. An
    // end point stored at the start would leave the icons at (900, 1800).
    RunFor(0.5);
    gemCounter->transform().SetPosition({950, 1700, 0});  // read again every frame
    RunFor(1.2);
    ASSERT_TRUE(parent);
    std::vector<GameObject*> icons = Icons(parent);
    ASSERT_EQ(icons.size(), 10u);
    for (GameObject* icon : icons) {
        EXPECT_EQ(icon->name(), "gem(Clone)");
        EXPECT_EQ(icon->transform().position(), Vector3(950, 1700, 0));
    }
    EXPECT_EQ(sounds.size(), 10u);
}

TEST_F(RewardFlightTest, SettingsPersistIntoALaterFlight) {
    double firstDone = -1;
    SpawnImageBuilder()
        .SetStartTransform(&start->transform())
        .SetEndPoint(&counter->transform())
        .SetNumberOfCoins(3)
        .SetTimeDestroyed(5)
        .SetOnCompleted(0.5f, [&] { firstDone = engine.time().time; })
        .BuildWithTransform();
    // Outlasts the first flight, so that none of its sounds or its callback can be counted for the
    // second.
    RunFor(6);
    ASSERT_GT(firstDone, 0);
    EXPECT_EQ(sounds.size(), 3u);

    // The gift box sets nothing: count, lifetime and completion come from the last flight.
    sounds.clear();
    firstDone = -1;
    const double t0 = engine.time().time;
    // Passes a start position, an end position and icon index 1.
    SpawnImageBuilder().BuildRewardWithTransform({10, 10, 0}, {700, 1900, 0}, 1);
    Ref<GameObject> parent = anim->currentParent();
    RunFor(4.9);
    ASSERT_TRUE(parent) << "lives 5 s like the previous flight's";
    std::vector<GameObject*> icons = Icons(parent);
    ASSERT_EQ(icons.size(), 3u);
    for (GameObject* icon : icons) {
        EXPECT_EQ(icon->name(), "gem(Clone)") << "its own icon";
        EXPECT_EQ(icon->transform().position(), Vector3(700, 1900, 0)) << "its own end";
    }
    // Now 5.1 s after the build, just past the inherited lifetime.
    RunFor(0.2);
    EXPECT_FALSE(parent);
    EXPECT_EQ(sounds.size(), 3u);
    EXPECT_GT(firstDone, t0) << "the completion callback is still set";
}

// Without icons W is 0, so completion comes after 2 * 0 + 0.25 s. The parent's lifetime runs
// separately and ends at 0.5 s, after the callback.
TEST_F(RewardFlightTest, NoIconsStillMakesAndDestroysTheParentAndCallsBack) {
    const double t0 = engine.time().time;
    double done = -1;
    SpawnImageBuilder()
        .SetNumberOfCoins(0)
        .SetTimeDestroyed(0.5f)
        .SetOnCompleted(0.25f, [&] { done = engine.time().time; })
        .BuildWithTransform();
    Ref<GameObject> parent = anim->currentParent();
    ASSERT_TRUE(parent);
    RunFor(0.4);
    EXPECT_TRUE(parent);
    EXPECT_TRUE(Icons(parent).empty());
    RunFor(0.2);
    EXPECT_FALSE(parent);
    EXPECT_NEAR(done - t0, 0.25, 2 * kDt);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(RewardFlightTest, TwoFlightsInOneFrameBothFlyToTheSecondTarget) {
    SpawnImageBuilder()
        .SetStartTransform(&start->transform())
        .SetEndPoint(&counter->transform())
        .SetNumberOfCoins(4)
        .SetTimeDestroyed(3)
        .BuildWithTransform();
    Ref<GameObject> first = anim->currentParent();
    // Sets just the end point; the start, the count of 4 and the 3 s lifetime carry over. It
    // replaces the target and parent that the first flight still reads.
    SpawnImageBuilder().SetEndPoint(&gemCounter->transform()).BuildWithTransform();
    Ref<GameObject> second = anim->currentParent();
    RunFor(2.5);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The first flight's later icons go under the latest parent.
    EXPECT_EQ(Icons(first).size(), 1u);
    // The first flight placed one icon before the second build. Its other three join the second
    // flight's four here, and the sounds still number 4 + 4.
    EXPECT_EQ(Icons(second).size(), 7u);
    for (const Ref<GameObject>& parent : {first, second})
        for (GameObject* icon : Icons(parent))
            EXPECT_EQ(icon->transform().position(), gemCounter->transform().position());
    EXPECT_EQ(sounds.size(), 8u);
}

TEST_F(RewardFlightTest, WithoutScatterTheIconsWaitAtTheStartPoint) {
    SpawnImageBuilder()
        .SetStartTransform(&start->transform())
        .SetEndPoint(&counter->transform())
        .SetNumberOfCoins(1)
        .SetTimeDrop(0)
        .BuildWithTransform();
    GameObject* icon = Icons(anim->currentParent()).at(0);
    // The earliest flight would start at 0.01 + 0.15 + 0.01 = 0.17 s, so movement before that
    // could only come from the scatter.
    RunFor(0.15);  // the flight has not begun: release wait, then 0.15 s and more
    EXPECT_EQ(icon->transform().position(), Vector3(500, 900, 0));

    // Set on the animator directly, since that is where the builder's settings live. The count of
    // 1 carries over.
    anim->timeDrop = 0.15f;
    SpawnImageBuilder().BuildWithTransform();
    GameObject* scattered = Icons(anim->currentParent()).at(0);
    RunFor(0.15);
    EXPECT_NE(scattered->transform().position(), Vector3(500, 900, 0));
}

TEST_F(RewardFlightTest, DirectEntryWritesTheWholeDefaultSetWhichThenPersists) {
    // Values unlike the defaults, to show that this entry overwrites them, whereas a builder
    // leaves what it does not set.
    anim->numberOfCoins = 2;
    anim->timeDestroyed = 9;
    bool done = false;
    anim->SpawnImageWithTransform(1, &start->transform(), &gemCounter->transform(),
                                  [&] { done = true; });
    EXPECT_EQ(anim->numberOfCoins, 10);
    EXPECT_EQ(anim->timeDrop, 0.1f);
    EXPECT_EQ(anim->speedDrop, 1.0f);
    EXPECT_EQ(anim->timeDestroyed, 1.25f);
    EXPECT_EQ(anim->indexIcon, 1);
    EXPECT_EQ(anim->target.get(), &gemCounter->transform());
    RunFor(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(anim->timeDrop, 0.1f) << "the defaults stay in force";

    // Without a callback the stored one does nothing.
    anim->SpawnImageWithPosition(0, &start->transform(), &counter->transform(), nullptr);
    RunFor(3);
    // Ten from each of the two flights; the null callback does not stop the second one.
    EXPECT_EQ(sounds.size(), 20u);
}

// Runs outside the fixture because the fixture creates an animator. The setters must cope with
// there being none, and the whole chain logs a single line.
TEST(RewardFlightWithoutAnimatorTest, BuilderLogsAndDoesNothing) {
    platform::Engine engine;
    platform::LogCapture log;
    SpawnImageBuilder b;
    b.SetNumberOfCoins(3).SetTimeDestroyed(2).BuildWithTransform();
    EXPECT_EQ(log.Count("no ImageMoveAnimationUI"), 1);
    EXPECT_EQ(GameObject::Find("iconMoveParent"), nullptr);
}

TEST_F(RewardFlightTest, StartPositionIsTheCanvasPointOverAWorldObject) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<platform::Camera>();
    GameObject* ui = GameObject::Create("UiCanvas");
    auto* rect = ui->AddComponent<platform::RectTransform>();
    ui->AddComponent<platform::Canvas>();
    // Gives the canvas a frame to take its size. The cases below rely on a width of 1080, so the
    // test stops if that is wrong.
    engine.Step(kDt);
    ASSERT_EQ(rect->rect().width, 1080.0f);

    GameObject* holder = GameObject::Create("holder");
    GameObject* card = GameObject::Create("card", &holder->transform());
    // Half the width visible at distance 10, for a vertical view angle of 60 degrees: 10 * tan(30)
    // = 5.77 high, times 1080 / 1920 = 3.25 wide. A point that far right lands on the canvas edge
    // at x = 1080, and one straight ahead in the middle at (540, 960).
    const float halfWidth = 10.0f * std::tan(30.0f * platform::Mathf::Deg2Rad) * 1080.0f / 1920.0f;
    struct Case {
        Vector3 world;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 10}, {540, 960, 0}},
        {{halfWidth, 0, 10}, {1080, 960, 0}},
    };
    for (const Case& c : cases) {
        card->transform().SetPosition(c.world);
        SpawnImageBuilder().SetStartPosition(&card->transform(), rect);
        EXPECT_NEAR(anim->startPosition.x, c.expected.x, 0.05f);
        EXPECT_NEAR(anim->startPosition.y, c.expected.y, 0.05f);
        EXPECT_NEAR(anim->startPosition.z, c.expected.z, 0.05f);
    }
    // Taken as a world position by the position build.
    SpawnImageBuilder().SetNumberOfCoins(1).BuildWithPosition();
    EXPECT_EQ(Icons(anim->currentParent()).at(0)->transform().position(), anim->startPosition);
}
