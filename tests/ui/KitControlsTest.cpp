/*
 * Drives small interface components through simulated time and compares their events, scales,
 * texts and colours with a known timeline. Each test gets a fresh engine with a tween runner,
 * builds and wires its components, then steps time, mostly in frames of 1/100 s. Where a component
 * sets itself up on activation, its object stays inactive until the fields and listeners are in
 * place. Listeners count or record events, so a test can show that something happened and also
 * that it did not happen twice. Held keys and the time scale are set through static calls, so the
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/SphereCollider.h"
#include "ui/Tweener.h"
#include "ui/kit/ActionButton.h"
#include "ui/kit/BaseFindNearest.h"
#include "ui/kit/Blinders.h"
#include "ui/kit/FPSDisplay.h"
#include "ui/kit/Health.h"
#include "ui/kit/HoldButtonInTime.h"
#include "ui/kit/SceneChanger.h"

using namespace Brask;
using platform::GameObject;
using platform::Vector3;

namespace {

class KitControlsTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 100;
    platform::Engine engine;
    // No test reads this pointer; the runner just has to exist in the scene for the tweened scales
    // to move.
    Tweener* runner = GameObject::Create("tweener")->AddComponent<Tweener>();
    void RunFor(double s) { engine.Advance(s, kDt); }
};

}  // namespace

TEST_F(KitControlsTest, CurtainsOpenAtStartCloseOnceAndReportAtSixTenths) {
    auto* go = GameObject::Create("blinders");
    // Kept inactive while the curtains and listeners are attached, so the start-up finds them set.
    go->SetActive(false);
    auto* b = go->AddComponent<Blinders>();
    b->left = &GameObject::Create("L")->transform();
    b->right = &GameObject::Create("R")->transform();
    // Neither shut nor open, so the scale of 1 after one frame has to come from the start-up.
    b->left->SetLocalScale({0.3f, 1, 1});
    int opened = 0, closed = 0;
    b->openCompleted.AddListener([&] { ++opened; });
    b->closeCompleted.AddListener([&] { ++closed; });
    go->SetActive(true);
    engine.Step(kDt);
    EXPECT_FALSE(b->isOpen);
    EXPECT_EQ(b->left->localScale(), Vector3(1, 1, 1));  // shut at the start
    // The wait before opening, the 0.3 s of movement and a little room for frame rounding.
    RunFor(0.5 + 0.3 + 0.05);
    EXPECT_TRUE(b->isOpen);
    EXPECT_NEAR(b->left->localScale().x, 0, 1e-3);
    EXPECT_EQ(opened, 1);
    b->Close();
    // The report is due 0.18 s after Close, so 0.17 s is just before it and 0.20 s just after it,
    // while the curtains are still moving.
    RunFor(0.17);
    EXPECT_EQ(closed, 0);
    RunFor(0.03);  // 0.6 x 0.3 s
    EXPECT_EQ(closed, 1);
    b->Close();  // already closed: nothing
    RunFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(b->right->localScale().x, 1, 1e-3);
}

TEST_F(KitControlsTest, CurtainsThatStartOpenScheduleNothing) {
    auto* b = GameObject::Create("b")->AddComponent<Blinders>();
    // Setting this after AddComponent on an active object is soon enough, because the opening is
    // decided in the first frame and not at creation.
    b->startsOpen = true;
    // The right curtain stays unset here, so this also covers a component with one side missing.
    b->left = &GameObject::Create("L")->transform();
    b->left->SetLocalScale({0.4f, 1, 1});
    int opened = 0;
    b->openCompleted.AddListener([&] { ++opened; });
    RunFor(1);
    EXPECT_TRUE(b->isOpen);
    EXPECT_EQ(b->left->localScale().x, 0.4f);
    EXPECT_EQ(opened, 0);
}

TEST_F(KitControlsTest, AShortHoldResetsAndALongOneFiresOnce) {
    auto* hold = GameObject::Create("hold")->AddComponent<HoldButtonInTime>();
    hold->bar = &GameObject::Create("bar")->transform();
    int fired = 0;
    hold->Completed.AddListener([&] { ++fired; });
    engine.Step(kDt);
    EXPECT_EQ(hold->transform().localScale(), Vector3(0, 0, 0));
    platform::Input::SetKeyHeld(platform::KeyCode::Escape, true);
    RunFor(0.9);
    EXPECT_GT(hold->bar->localScale().x, 0.8f);
    platform::Input::SetKeyHeld(platform::KeyCode::Escape, false);
    RunFor(0.05);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(hold->escHeldFor, 0);
    EXPECT_EQ(hold->bar->localScale().x, 0);
    platform::Input::SetKeyHeld(platform::KeyCode::Escape, true);
    // Had the first 0.9 s been kept, the total would now be 1.8 s and the event would have been
    // raised; the hold time lies between 0.9 s and 1.1 s.
    RunFor(0.9);
    EXPECT_EQ(fired, 0);  // the next hold starts from zero
    RunFor(0.2);
    EXPECT_EQ(fired, 1);
    // The key is still down, so a count that started over after firing would raise the event a
    // second time.
    RunFor(2);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(hold->transform().localScale().x, 0.1f);  // easing towards full size
    // The key state is static, so it is released before another test can see it as held.
    platform::Input::SetKeyHeld(platform::KeyCode::Escape, false);
}

// The button type holds from the press to the release; the click that follows a tap (after
// its release) starts nothing.
TEST_F(KitControlsTest, AButtonHoldRunsFromThePressToTheReleaseAndATapNeverFires) {
    auto* hold = GameObject::Create("hold")->AddComponent<HoldButtonInTime>();
    hold->TypeHold = ETypeHold::Button;
    int fired = 0;
    hold->Completed.AddListener([&] { ++fired; });
    engine.Step(kDt);
    platform::PointerEventData event;
    hold->OnPointerDown(event);
    hold->OnPointerUp(event);
    hold->OnPointerClick(event);  // a tap: the click comes last
    // Well past the hold time, so a hold wrongly begun by the late click would have fired by now.
    RunFor(3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(hold->escHeldFor, 0);
    hold->OnPointerDown(event);
    RunFor(0.9);
    EXPECT_EQ(fired, 0);
    RunFor(0.2);
    EXPECT_EQ(fired, 1);
    // The release after a completed hold must clear the held time without raising the event again.
    hold->OnPointerUp(event);
    RunFor(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(hold->escHeldFor, 0);
}

TEST_F(KitControlsTest, FrameCounterTruncates) {
    // The rate is cut, not rounded: 1 / 0.015 = 66.67 gives 66.
    EXPECT_EQ(FPSDisplay::Label(0.015f), "66 fps/15 msec ");
    EXPECT_EQ(FPSDisplay::Label(0.02f), "50 fps/20 msec ");
    // A frame of no time has no rate that an int can hold.
    for (float bad : {0.0f, -0.01f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
        EXPECT_EQ(FPSDisplay::Label(bad), "0 fps/0 msec ") << bad;
    auto* fps = GameObject::Create("fps")->AddComponent<FPSDisplay>();
    engine.Step(0.015);
    engine.Step(0.015);
    ASSERT_TRUE(fps->fpsText);
    EXPECT_EQ(fps->fpsText->text(), "66 fps/15 msec ");
    // Integer arithmetic cuts 3840 / 65 = 59.08 to 59, while the box height below keeps its
    // fraction, 1920 / 25 = 76.8.
    EXPECT_EQ(fps->fpsText->fontSize(), 2 * 1920 / 65);
    EXPECT_EQ(fps->fpsText->rectTransform()->sizeDelta(), (platform::Vector2{1080, 1920.0f / 25}));
}

TEST_F(KitControlsTest, ASecondSceneChangerDestroysItselfAndAChangeRunsItsTimeline) {
    int built = 0;
    engine.RegisterScene(0, "Menu", [] {});
    // Counts its loads, so the test can tell at which moment of the timeline the scene is built.
    engine.RegisterScene(1, "Level", [&] {
        ++built;
        GameObject::Create("tweener")->AddComponent<Tweener>();  // each scene has its runner
    });
    auto* first = GameObject::Create("changer")->AddComponent<SceneChanger>();
    auto* second = GameObject::Create("changer2")->AddComponent<SceneChanger>();
    // A Ref reads as empty once its object is destroyed, so the check below does not touch a dead
    // pointer.
    platform::Ref<SceneChanger> secondRef(second);
    engine.Step(kDt);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SceneChanger::Instance(), first);

    auto* b = GameObject::Create("blinders")->AddComponent<Blinders>();
    // Keeps the curtains from scheduling an opening of their own, which would overlap the timeline
    // of the scene change.
    b->startsOpen = true;
    b->left = &GameObject::Create("L")->transform();
    // Loading a scene destroys ordinary objects. The curtains, their left side and the spinner
    // have to outlive the change, or the pointers read after it would dangle.
    platform::DontDestroyOnLoad(b->gameObject());
    platform::DontDestroyOnLoad(b->left->gameObject());
    first->blinders = b;
    first->spinner = &GameObject::Create("spin")->transform();
    platform::DontDestroyOnLoad(first->spinner->gameObject());
    first->spinner->SetLocalScale({0, 0, 0});
    engine.Step(kDt);
    first->ChangeScene("Level");
    // By 0.25 s the spinner is at full size and the scene is not loaded yet; by 0.5 s it is
    // loaded; by 1 s the curtains are open again and the spinner has shrunk to nothing.
    RunFor(0.25);
    EXPECT_NEAR(first->spinner->localScale().x, 1, 1e-3);
    EXPECT_EQ(built, 0);
    RunFor(0.25);
    EXPECT_EQ(built, 1);
    RunFor(0.5);
    EXPECT_TRUE(b->isOpen);
    EXPECT_NEAR(first->spinner->localScale().x, 0, 1e-3);
}

TEST_F(KitControlsTest, AHidingClickRaisesItsActionOnce) {
    auto* button = platform::CreateUIObject<ActionButton>("btn");
    // Inactive until the colours and both state objects are set, because activation applies the
    // look without hover to them.
    button->gameObject().SetActive(false);
    auto* appearer = GameObject::Create("pop")->AddComponent<Appearer>();
    button->appearer = appearer;
    button->isHidesOnClick = true;
    button->bg = platform::CreateUIObject<platform::Image>("bg", &button->transform());
    button->normalColor = platform::Color(1, 1, 1, 1);
    button->hoverColor = platform::Color(1, 0, 0, 1);
    auto* on = GameObject::Create("on");
    auto* off = GameObject::Create("off");
    button->onBtn = on;
    button->offBtn = off;
    button->gameObject().SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    int actions = 0;
    button->action.AddListener([&] { ++actions; });
    platform::PointerEventData data;
    button->OnPointerEnter(data);
    EXPECT_TRUE(button->IsHovered());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_EQ(button->bg->color(), platform::Color(1, 0, 0, 1));
    button->OnPointerClick(data);
    // The first click sets done, so this one raises nothing and the count stays at 1.
    button->OnPointerClick(data);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->done);
    button->OnPointerExit(data);  // used up: ignored
    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(button->bg->color(), platform::Color(1, 0, 0, 1));
}

TEST_F(KitControlsTest, DamagePastZeroRaisesDeathAndAgainOnEveryRepeat) {
    Health health;
    health.display = platform::CreateUIObject<platform::Text>("hp");
    std::vector<std::string> events;
    health.onDamage.AddListener([&] { events.push_back("damage"); });
    health.onDeath.AddListener([&] { events.push_back("death"); });
    health.changed = [&](HealthValue v) { events.push_back(std::to_string(v.current)); };
    health.Init();
    EXPECT_EQ(health.display->text(), "10/10");
    health.TakeDamage<int>(4, nullptr);
    health.TakeDamage<int>(20, nullptr);
    EXPECT_EQ(health.Current(), 0);
    // Zero damage at zero health still goes through the whole sequence: the value, then damage,
    // then death. The earlier hits give 10 - 4 = 6, and then 6 - 20, which stops at 0.
    health.TakeDamage<int>(0, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"6", "damage", "0", "damage", "death", "0",
                                                "damage", "death"}));
    events.clear();
    // Stops at the maximum of 10 and reports the value alone, with no damage event.
    health.Heal(25);
    EXPECT_EQ(health.Current(), 10);
    EXPECT_EQ(events, (std::vector<std::string>{"10"}));
    EXPECT_EQ(health.display->text(), "10/10");
    EXPECT_FLOAT_EQ(HealthValue(3, 4).ratio, 0.75f);
}

namespace {
// Counts the calls to the two hooks, so a test can tell whether a search ended with a target or
// without one.
struct Finder : BaseFindNearest {
    int in = 0, out = 0;
    void CallActionWhenObjectInVisible() override { ++in; }
    void CallActionWhenObjectOutVisible() override { ++out; }
};
}  // namespace

TEST_F(KitControlsTest, TheNearestVisibleTargetIsFoundAndAnEmptyRadiusResets) {
    auto* finder = GameObject::Create("finder")->AddComponent<Finder>();
    // Bit 0 selects layer 0; the targets below set no layer, so they have to be on it by default.
    finder->targetMask = 1 << 0;
    auto* origin = GameObject::Create("origin");
    // A turn of 30 degrees to start with, so that the reset to identity can be seen.
    origin->transform().SetLocalRotation(platform::Quaternion::Euler(0, 30, 0));
    platform::LogCapture log;
    finder->FindVisibleTargets(origin->transform(), origin->transform(), 5, 0, 1);
    EXPECT_EQ(finder->out, 1);
    EXPECT_EQ(origin->transform().localRotation(), platform::Quaternion::identity());
    EXPECT_EQ(log.Count("There is no Object in the given radius"), 1);

    // The farther target is created first, so taking the first one found would give the wrong
    // answer.
    auto* far = GameObject::Create("far");
    far->transform().SetPosition({0, 0, 4});
    far->AddComponent<platform::SphereCollider>();
    auto* near = GameObject::Create("near");
    near->transform().SetPosition({2, 0, 0});
    near->AddComponent<platform::SphereCollider>();
    engine.Step(0.1);  // a frame delta for the turn
    // Both targets, at distances 4 and 2, lie inside the radius of 5. The one call also has to
    // finish the turn, so forward ends along +x, where near stands.
    finder->FindVisibleTargets(origin->transform(), origin->transform(), 5, 0, 100);
    EXPECT_EQ(finder->in, 1);
    EXPECT_EQ(finder->nearestObject.get(), &near->transform());
    EXPECT_EQ(log.Count("Nearest Object: near: Distance: 2"), 1);
    EXPECT_NEAR(origin->transform().forward().x, 1, 1e-3);  // turned towards it
}

#include "platform/ui/Canvas.h"
#include "ui/kit/StreakAnimation.h"
#include "ui/kit/UICircularLayoutGroupUI.h"

TEST_F(KitControlsTest, TheStreakShowsItsTextAndPopsOnUnscaledTime) {
    auto* streak = GameObject::Create("streak")->AddComponent<StreakAnimation>();
    streak->_rt = platform::CreateUIObject("pop");
    streak->_text = platform::CreateUIObject<platform::Text>("label");
    streak->SetValue(3, 0);  // 0 is the value at creation: nothing
    EXPECT_EQ(streak->_text->text(), "");
    // Scaled time now stands still, so a scale that still changes must be running on unscaled
    // time.
    platform::Time::SetTimeScale(0);
    streak->SetValue(3, 2);
    EXPECT_EQ(streak->_text->text(), "\u00d7 3 + 2");
    // The pop shrinks from above 1.4 down to 0.6, so partway through the scale lies between its
    // two ends.
    RunFor(0.2);
    float mid = streak->_rt->localScale().x;
    EXPECT_GT(mid, 0.6f);
    EXPECT_LT(mid, 1.5f);
    streak->SetValue(3, 0);  // restarts the pop from the start scale
    // A second number of 0 drops the plus part from the text, yet the pop runs again.
    EXPECT_EQ(streak->_text->text(), "\u00d7 3");
    engine.Step(kDt);
    EXPECT_GT(streak->_rt->localScale().x, 1.4f);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(streak->_rt->localScale().x, 0.6f);
    platform::Time::SetTimeScale(1);
}

TEST_F(KitControlsTest, FadingTextIsFullAtMidCycleAndClearAtItsEnds) {
    EXPECT_FLOAT_EQ(TextFading::Parabole(0.5f), 1);
    EXPECT_FLOAT_EQ(TextFading::Parabole(0), 0);
    auto* text = platform::CreateUIObject<platform::Text>("t");
    auto* fading = text->gameObject().AddComponent<TextFading>();
    // With a cycle of 2 s, the first second ends at the middle and the next one at the end.
    fading->_duration = 2;
    engine.Advance(1.0, 0.05);
    EXPECT_NEAR(text->color().a, 1, 0.02);
    engine.Advance(1.0, 0.05);
    EXPECT_NEAR(text->color().a, 0, 0.05);
}

TEST_F(KitControlsTest, FourChildrenSitOnTheCircleTopRightBottomLeft) {
    auto* canvas = platform::CreateUIObject<platform::Canvas>("Canvas");
    auto* group = platform::CreateUIObject<UICircularLayoutGroupUI>("circle", &canvas->transform());
    // The children are 60 wide in a box of 200. A centred one has its left edge at (200 - 60) / 2
    // = 70, and the right-hand one spans 139 to 199, which leaves a margin of 1.
    group->rectTransform()->SetSizeDelta({200, 200});
    std::vector<platform::RectTransform*> kids;
    for (int i = 0; i < 4; ++i)
        kids.push_back(platform::CreateUIObject("kid" + std::to_string(i), &group->transform()));
    engine.Step(kDt);
    // From the group's top-left corner: (left edge, top edge) of each child.
    const float expected[4][2] = {{70, 1}, {139, 70}, {70, 139}, {1, 70}};
    platform::Rect area = group->rectTransform()->worldRect();
    for (int i = 0; i < 4; ++i) {
        platform::Rect r = kids[i]->worldRect();
        EXPECT_NEAR(r.width, 60, 1e-3) << i;
        EXPECT_NEAR(r.height, 60, 1e-3) << i;
        EXPECT_NEAR(r.x - area.x, expected[i][0], 1e-3) << i;
        // World y grows upwards, so the distance from the top is the group's upper edge minus the
        // child's upper edge.
        EXPECT_NEAR(area.y + area.height - (r.y + r.height), expected[i][1], 1e-3) << i;
    }
}
