/*
 * Runs tweens on a live engine, frame by frame, and checks where they start, how they move and
 * when they go away. A request puts an action into the runner's list; once its delay is over, a
 * capture reads the target's present value as the start, and from the next frame on the progress
 * grows by frame time over duration until it reaches or passes 1 and the action is dropped. The
 * capture runs after the tween step of its frame, so the frame counts here include one frame that
 * moves nothing. Body tweens made with AddTween need the caller to start that capture.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/math/AnimationCurve.h"
#include "ui/Tweener.h"

using Brask::TweenAction;
using Brask::Tweener;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using Type = TweenAction::Type;

namespace {

class TweenerTest : public ::testing::Test {
protected:
    // Frames of 1/8 s keep the progress exact in binary.
    static constexpr double kDt = 0.125;

    // Member order matters: the initialisers below run from top to bottom and create objects, so
    // the engine must come first, and box before tr.
    platform::Engine engine;
    Tweener* runner = GameObject::Create("tweener")->AddComponent<Tweener>();
    GameObject* box = GameObject::Create("box");
    platform::Transform* tr = &box->transform();

    // With these frames a one-second tween without delay takes nine: one for the capture, then
    // eight steps of 0.125.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
};

float X(const Vector3& v) {
    return v.x;
}

}  // namespace

TEST_F(TweenerTest, DelayedScaleWaitsAndStartsFromTheValueAtCapture) {
    runner->ScaleTo(tr, {1.25f, 1.25f, 1.25f}, 1.0f, 0.5f, &TweenEasings::BounceEaseOut, -1, true);
    Frames(2);
    EXPECT_EQ(X(tr->localScale()), 1.0f) << "nothing changes during the delay";
    // Changed during the delay, to tell a start taken at capture, 0.8, from one taken when the
    // tween was asked for, 1.
    tr->SetLocalScale({0.8f, 0.8f, 0.8f});
    Frames(2);  // t = 0.5: the capture runs after this frame's tween step
    EXPECT_EQ(X(tr->localScale()), 0.8f);
    ASSERT_TRUE(runner->actions.front()->hasBeenInit);
    EXPECT_EQ(runner->actions.front()->startPos.x, 0.8f);

    Frames(1);
    // The first step after capture has progress 0.125, where the bounce gives about 0.118, so the
    // scale is near 0.8 + 0.45 * 0.118 = 0.853.
    const float e = TweenEasings::BounceEaseOut(0.125f);
    EXPECT_FLOAT_EQ(X(tr->localScale()), 0.8f + (1.25f - 0.8f) * e);
    // These make eight steps, a progress of exactly 1, and the action leaves the list in that same
    // frame.
    Frames(7);
    EXPECT_FLOAT_EQ(X(tr->localScale()), 1.25f);
    EXPECT_TRUE(runner->actions.empty());
}

TEST_F(TweenerTest, TakenAtOnceValuesAreReplacedAtCapture) {
    tr->SetPosition({1, 0, 0});
    auto a = runner->MoveTo(tr, {5, 0, 0}, 1.0f, 0.25f, nullptr, -1, true);
    EXPECT_EQ(a->startPos.x, 1.0f) << "the world position is taken at once";
    EXPECT_FALSE(a->hasBeenInit);
    tr->SetPosition({3, 0, 0});
    Frames(2);
    EXPECT_EQ(a->startPos.x, 3.0f);
    Frames(4);  // progress 0.5, linear
    // From the captured start, 3 + (5 - 3) * 0.5 = 4; the start taken at once would have given 3.
    EXPECT_FLOAT_EQ(tr->position().x, 4.0f);
}

TEST_F(TweenerTest, ZeroDelayStartsNoEarlierThanTheNextFrame) {
    auto a = runner->ScaleTo(tr, Vector3::zero(), 1.0f, 0.0f, nullptr, -1, true);
    EXPECT_FALSE(a->hasBeenInit);
    Frames(1);
    EXPECT_TRUE(a->hasBeenInit);
    EXPECT_EQ(X(tr->localScale()), 1.0f) << "the first step comes in the frame after capture";
    Frames(1);
    // One step from 1 toward 0: 1 + (0 - 1) * 0.125 = 0.875.
    EXPECT_FLOAT_EQ(X(tr->localScale()), 0.875f);
}

TEST_F(TweenerTest, RemoveOldReplacesOnlyAWaitingTweenOfTheSameKind) {
    runner->ScaleTo(tr, {2, 2, 2}, 1.0f, 0.5f, nullptr, -1, true);
    auto move = runner->MoveTo(tr, {4, 0, 0}, 1.0f, 0.0f, nullptr, -1, true);
    GameObject* other = GameObject::Create("other");
    auto otherScale =
        runner->ScaleTo(&other->transform(), {3, 3, 3}, 1.0f, 0.0f, nullptr, -1, true);
    // Only the first scale matches this one in both target and kind; the move differs in kind and
    // otherScale in target, so both stay.
    auto second = runner->ScaleTo(tr, {0.5f, 0.5f, 0.5f}, 1.0f, 0.5f, nullptr, -1, true);

    // The rest keep their order, and the new action goes to the end of the list.
    ASSERT_EQ(runner->actions.size(), 3u);
    EXPECT_EQ(runner->actions[0], move);
    EXPECT_EQ(runner->actions[1], otherScale);
    EXPECT_EQ(runner->actions[2], second);

    // 20 frames are 2.5 s, enough for the delay of 0.5 s, the capture and the full second of the
    // tween.
    Frames(20);
    EXPECT_FLOAT_EQ(X(tr->localScale()), 0.5f) << "only the second scale ran";
    EXPECT_FLOAT_EQ(tr->position().x, 4.0f);
    EXPECT_FLOAT_EQ(X(other->transform().localScale()), 3.0f);
}

// With the last argument false the second scale joins the first instead of replacing it. Both
// write the same scale in each step, so the one processed last decides: 1.25 from the first, where
// the second alone would give 1.75.
TEST_F(TweenerTest, WithoutRemoveOldBothRunAndTheFirstAddedWins) {
    auto first = runner->ScaleTo(tr, {2, 2, 2}, 1.0f, 0.0f, nullptr, -1, false);
    auto second = runner->ScaleTo(tr, {4, 4, 4}, 1.0f, 0.0f, nullptr, -1, false);
    Frames(3);  // capture, then two steps: progress 0.25
    EXPECT_EQ(first->tweenPos, 0.25f);
    EXPECT_EQ(second->tweenPos, 0.25f);
    // The backward walk processes the first-added last; its start was captured as 1.
    EXPECT_FLOAT_EQ(X(tr->localScale()), 1.0f + (2.0f - 1.0f) * 0.25f);
}

// An ending in which the duration is not a whole number of frames. Where `expected` depends on the
// progress, it is built from four additions of 0.3f, to match the rounding of a progress summed
// frame by frame.
struct EndCase {
    const char* name;
    double dt;
    float (*ease)(float);
    float expected;  // final scale x, from 0 toward 1
};

class TweenEndTest : public TweenerTest, public ::testing::WithParamInterface<EndCase> {};

// The last step keeps the eased value at the progress reached and is not moved onto the target. At
// 1.2, linear is clamped to 1, while the quadratic ease-out is already on its way back: 1.2 * (2 -
// 1.2) = 0.96.
TEST_P(TweenEndTest, NoFinalSnap) {
    const EndCase& c = GetParam();
    tr->SetLocalScale(Vector3::zero());
    auto a = runner->ScaleTo(tr, Vector3::one(), 1.0f, 0.0f, c.ease, -1, true);
    engine.Step(c.dt);  // capture
    while (!runner->actions.empty()) engine.Step(c.dt);
    // The action has left the list by now; the returned handle still keeps it readable.
    EXPECT_GT(a->tweenPos, 1.0f) << "the tween ended between frames";
    EXPECT_FLOAT_EQ(X(tr->localScale()), c.expected) << c.name;
}

// Steps of 0.3 s end at progress 1.2 (1.2000000476837158 in single precision).
INSTANTIATE_TEST_SUITE_P(
    Ends, TweenEndTest,
    ::testing::Values(EndCase{"linear ends exactly", 0.3, &TweenEasings::LinearInterpolation, 1.0f},
                      EndCase{"ease-out stops short", 0.3, &TweenEasings::QuadraticEaseOut,
                              TweenEasings::QuadraticEaseOut(0.3f + 0.3f + 0.3f + 0.3f)},
                      EndCase{
                          "elastic-out past 1 is clamped", 0.3, &TweenEasings::ElasticEaseOut,
                          std::min(1.0f, TweenEasings::ElasticEaseOut(0.3f + 0.3f + 0.3f + 0.3f))}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TweenerTest, EasingFunctionsAreClampedAndAuthoredCurvesOvershoot) {
    // A single key makes the curve 1.3 throughout. The tween picks it by its index, 0, in this
    // list, where -1 means that the ease function is used.
    runner->customEasings.push_back(platform::AnimationCurve({platform::Keyframe(0, 1.3f)}));
    GameObject* other = GameObject::Create("other");
    tr->SetLocalPosition({0, 0, 0});
    other->transform().SetLocalPosition({0, 0, 0});
    runner->MoveLocalTo(
        tr, {10, 0, 0}, 4.0f, 0.0f, [](float) { return 1.3f; }, -1, true);
    runner->MoveLocalTo(&other->transform(), {10, 0, 0}, 4.0f, 0.0f, nullptr, 0, true);
    // One capture and one step. Both eases are constant, so the progress does not matter, and the
    // four seconds keep the tweens running while they are checked.
    Frames(2);
    // The function's 1.3 is cut to 1 and gives 10, while the authored curve keeps it: 10 * 1.3 =
    // 13.
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 13.0f);
}

TEST_F(TweenerTest, RotationUsesNormalisedLerp) {
    const Quaternion target = Quaternion::Euler(0, 0, 90);
    runner->RotateTo(tr, target, 1.0f, 0.0f, nullptr, -1, true);
    Frames(5);  // progress 0.5
    const Quaternion half = Quaternion::Lerp(Quaternion::identity(), target, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(tr->rotation(), half), 0.0f, 1e-3f);
    // By symmetry the normalised blend lies at exactly half the angle when the progress is 0.5.
    EXPECT_NEAR(tr->eulerAngles().z, 45.0f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(Quaternion::Angle(tr->rotation(), target), 0.0f, 1e-3f);
}

TEST_F(TweenerTest, DestroyedTargetIsDroppedSilently) {
    // Set up before the tweens, so that a message logged at any point of the test is caught.
    platform::LogCapture log;
    runner->ScaleTo(tr, {2, 2, 2}, 1.0f, 0.0f, nullptr, -1, true);
    runner->MoveTo(tr, {2, 2, 2}, 1.0f, 0.5f, nullptr, -1, true);  // still waiting
    Frames(3);
    // At this point one tween is running and the other is still in its delay, so both states are
    // covered.
    platform::Destroy(box);  // gone at the end of the next frame
    Frames(1);
    // The object went away only at the end of that frame, so the runner meets the dead target one
    // frame later and then drops both actions.
    EXPECT_EQ(runner->actions.size(), 2u);
    Frames(1);
    EXPECT_TRUE(runner->actions.empty());
    // Eight more frames give any leftover delayed work time to run; it must not log anything
    // either.
    Frames(8);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TweenerTest, ColorTweenDrivesTheSpriteAndASecondImage) {
    auto* sprite = box->AddComponent<platform::SpriteRenderer>();
    sprite->color = platform::Color(1, 0, 0, 1);
    auto a = runner->ColorTo(sprite, platform::Color(0, 0, 1, 0), 1.0f, 0.0f, nullptr, -1, true);
    // A colour tween still records the sprite's transform as its object, and its vector target
    // stays zero.
    EXPECT_EQ(a->theObject.get(), tr);
    EXPECT_EQ(a->sprite.get(), sprite);
    EXPECT_EQ(a->targetPos, Vector3::zero());
    Frames(5);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.b, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);

    // An image set by a caller takes the colour too; its own colour is the start.
    GameObject* ui = GameObject::Create("ui");
    auto* image = ui->AddComponent<platform::Image>();
    image->SetColor(platform::Color(0, 1, 0, 1));
    auto b = runner->ColorTo(sprite, platform::Color(1, 1, 1, 1), 1.0f, 0.0f, nullptr, -1, true);
    // Has to be set before the next frame, because the capture there takes its start from the
    // image, green, and not from the sprite.
    b->uiImage = image;
    Frames(1);
    EXPECT_EQ(b->startColor, platform::Color(0, 1, 0, 1));
    // The first colour tween had half a second left at most, so the last colours are those of `b`
    // alone.
    Frames(8);
    EXPECT_EQ(image->color(), platform::Color(1, 1, 1, 1));
    EXPECT_EQ(sprite->color, platform::Color(1, 1, 1, 1));
}

TEST_F(TweenerTest, BodyTweensStartOnlyWithTheCallersCapture) {
    auto* body = box->AddComponent<platform::Rigidbody2D>();
    tr->SetPosition({1, 2, 7});
    // With AddTween a delay of 0 alone starts nothing: the caller must also hand a capture to
    // StartCapture.
    auto waiting = runner->AddTween(body, {5, 6, 0}, Type::BodyPosition, 1.0f, 0.0f,
                                    TweenEasings::Easings::Linear, -1, true);
    Frames(4);
    EXPECT_FALSE(waiting->hasBeenInit) << "AddTween starts no capture";
    EXPECT_EQ(tr->position(), Vector3(1, 2, 7));

    auto moving = runner->AddTween(body, {5, 6, 0}, Type::BodyPosition, 1.0f, 0.0f,
                                   TweenEasings::Easings::Linear, -1, true);
    EXPECT_EQ(runner->actions.size(), 1u) << "the waiting body tween was replaced";
    runner->StartCapture(moving->SetBodyStartPos());
    Frames(5);
    // The body's position has two axes, so the transform's z of 7 is not taken into the start.
    EXPECT_EQ(moving->startPos, Vector3(1, 2, 0));
    // Four steps after the capture: 1 + (5 - 1) * 0.5 = 3, and for y 2 + (6 - 2) * 0.5 = 4.
    EXPECT_FLOAT_EQ(tr->position().x, 3.0f);
    EXPECT_FLOAT_EQ(tr->position().y, 4.0f);

    auto turn = runner->AddTween(body, Vector3::zero(), Type::BodyRotation, 1.0f, 0.0f,
                                 TweenEasings::Easings::Linear, -1, true);
    // A rotation takes its goal from targetRot, so the vector passed to AddTween is only a filler;
    // it is set here before any frame runs.
    turn->targetRot = Quaternion::Euler(0, 0, 60);
    runner->StartCapture(turn->SetBodyStartRot());
    Frames(9);
    EXPECT_NEAR(body->rotation(), 60.0f, 1e-3f);
}

TEST_F(TweenerTest, SecondRunnerDestroysItsOwnObject) {
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Tweener>();
    // Tests false once its object is destroyed, which the raw pointer could not tell.
    platform::Ref<GameObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef) << "the duplicate's whole object is gone";
    EXPECT_EQ(Tweener::Instance(), runner);
}

TEST_F(TweenerTest, CaptureWaitsWhileTheRunnerIsInactive) {
    auto a = runner->ScaleTo(tr, {2, 2, 2}, 1.0f, 0.25f, nullptr, -1, true);
    runner->gameObject().SetActive(false);
    Frames(4);
    EXPECT_FALSE(a->hasBeenInit);
    tr->SetLocalScale({1.5f, 1.5f, 1.5f});
    runner->gameObject().SetActive(true);
    // One frame of 0.125 s is less than the delay of 0.25 s, yet the capture runs. The delay went
    // on while the runner was inactive; only the capture itself was held back, and so it reads the
    // new scale, 1.5.
    Frames(1);
    EXPECT_TRUE(a->hasBeenInit);
    EXPECT_EQ(a->startPos.x, 1.5f);
}

TEST_F(TweenerTest, ShortcutsUseTheirCurvesAndReplace) {
    // The static shortcuts need no runner argument: the action appears in the list of the one live
    // instance. The next call replaces this one, as both scale the same target and this one is
    // still waiting.
    auto a = Tweener::ScaleToBounceOut(tr, {2, 2, 2}, 1.0f, 0.0f);
    auto b = Tweener::ScaleToQuad(tr, {3, 3, 3}, 1.0f, 0.0f);
    ASSERT_EQ(runner->actions.size(), 1u);
    EXPECT_EQ(runner->actions[0], b);
    EXPECT_EQ(b->customEasing, -1);
    EXPECT_EQ(b->easeFunction(0.25f), TweenEasings::QuadraticEaseInOut(0.25f));
    EXPECT_EQ(a->easeFunction(0.25f), TweenEasings::BounceEaseOut(0.25f));
    // The static form takes duration, ease, delay, while the member function takes duration,
    // delay, ease. Without a function the ease is linear.
    auto c = Tweener::MoveTo(tr, {1, 1, 1}, 2.0f, nullptr, 0.75f);
    EXPECT_EQ(c->tweenDelay, 0.75f) << "the ease comes before the delay";
    EXPECT_EQ(c->tweenDuration, 2.0f);
    EXPECT_EQ(c->easeFunction(0.3f), 0.3f);
}

// Uses no fixture, because the fixture would create a runner. The shortcut then returns null, so a
// caller that keeps the action has to check it.
TEST(TweenerWithoutRunnerTest, ShortcutsLogAndDoNothing) {
    platform::Engine engine;
    platform::LogCapture log;
    GameObject* box = GameObject::Create("box");
    EXPECT_EQ(Tweener::ScaleToQuad(&box->transform(), {2, 2, 2}, 1, 0), nullptr);
    EXPECT_EQ(log.Count("no tween runner"), 1);
}
