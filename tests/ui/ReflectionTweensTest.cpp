/*
 * Checks tweens that drive a member chosen at run time by object and name. A track holds one main
 * reference and a list of extra ones; Interpolate mixes from and to and writes the result through
 * them, while current() reads the main member back. Some tests let a TweenPlayer move the track as
 * the engine advances, others call Interpolate directly. Names resolve through the static
 * MemberRegistry, so registration must come before a lookup, which the fixture takes care of.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MemberRegistry.h"
#include "platform/core/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenPlayer.h"
#include "ui/kit/ReflectionTweens.h"
#include "ui/kit/StreakAnimation.h"

using namespace platform;

namespace {

struct Gauge : Behaviour {
    float level = 0;
    float shown = 0;
    float Shown() const { return shown; }
};

class ReflectionTweensTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs. The call repeats for each test against the
    // same static registry, so it has to tolerate names that are already registered.
    ReflectionTweensTest() { RegisterKitMembers(); }
    Engine engine;
};

TEST_F(ReflectionTweensTest, AFloatMemberIsTweenedAndCopiedIntoTheExtraMembers) {
    auto* fading = GameObject::Create("fading")->AddComponent<TextFading>();
    auto* streak = GameObject::Create("streak")->AddComponent<StreakAnimation>();
    auto* group = GameObject::Create("group")->AddComponent<CanvasGroup>();
    auto* player = GameObject::Create("player")->AddComponent<TweenPlayer>();
    player->duration = 1;
    auto& track = player->AddTrack<FloatReflectionTween>();
    track.valueFloat = {fading, "_duration"};
    // The last entry cannot be resolved. It has to be skipped quietly, without disturbing the main
    // member or the two valid extras.
    track.extraValue = {{streak, "_endScale"}, {group, "alpha"}, {group, "no such member"}};
    track.from = 2;
    track.to = 4;
    player->Play();
    // Halfway through a 1 s tween the value is 2 + (4 - 2) * 0.5 = 3. The tolerance leaves room
    // for time moving in whole frames.
    engine.Advance(0.5);
    EXPECT_NEAR(fading->_duration, 3, 0.05);
    EXPECT_FLOAT_EQ(streak->_endScale, fading->_duration);
    EXPECT_FLOAT_EQ(group->alpha, fading->_duration);
    // Total time is now 1.5 s, past the end. The player has to stop at exactly 4, because
    // Interpolate itself would extrapolate.
    engine.Advance(1);
    EXPECT_FLOAT_EQ(fading->_duration, 4);
    EXPECT_FLOAT_EQ(track.current(), 4);
}

TEST_F(ReflectionTweensTest, AMissingMainMemberReadsZeroAndStillWritesTheExtras) {
    auto* streak = GameObject::Create("streak")->AddComponent<StreakAnimation>();
    Vector3ReflectionTween track;
    GameObject* gone = GameObject::Create("gone");
    track.valueVector3 = {&gone->transform(), "localPosition"};
    track.extraValue = {{&streak->transform(), "localScale"}};
    // A non-zero position, so that the zero read after the destroy cannot be mistaken for this
    // value.
    gone->transform().SetLocalPosition({5, 5, 5});
    EXPECT_EQ(track.current(), Vector3(5, 5, 5));
    Destroy(gone);
    // The step lets the destroy take effect. The reference still names the dead transform.
    engine.Step();
    EXPECT_EQ(track.current(), Vector3(0, 0, 0));
    track.from = {1, 1, 1};
    track.to = {3, 1, 2};
    // Halfway gives (2, 1, 1.5). The extra receives the mixed value itself; copying it from the
    // main member would write zero, since that member is gone.
    track.Interpolate(0.5f);
    EXPECT_EQ(streak->transform().localScale(), Vector3(2, 1, 1.5f));

    // A member the type does not have, or of another value type, reads zero too.
    FloatReflectionTween other;
    other.valueFloat = {streak, "_currentValue"};  // an integer field: not registered
    EXPECT_EQ(other.current(), 0);
    other.valueFloat = {&streak->transform(), "localScale"};  // a 3D vector, not a real
    EXPECT_EQ(other.current(), 0);
}

TEST_F(ReflectionTweensTest, InterpolationIsUnclampedAndAdditionIsByComponent) {
    auto* image = CreateUIObject<Image>("image", nullptr);
    ColorReflectionTween colour;
    colour.valueColor = {image, "color"};  // a member of the graphic base
    colour.from = Color(0, 0, 0, 1);
    colour.to = Color(1, 0.5f, 0, 1);
    // Red is 0 + 1 * 1.2 = 1.2 and green 0.5 * 1.2 = 0.6, so a factor beyond 1 overshoots the end
    // colour and a negative one undershoots the start.
    colour.Interpolate(1.2f);
    EXPECT_FLOAT_EQ(image->color().r, 1.2f);
    EXPECT_FLOAT_EQ(image->color().g, 0.6f);
    colour.Interpolate(-0.5f);
    EXPECT_FLOAT_EQ(image->color().r, -0.5f);

    Vector2ReflectionTween size;
    size.valueVector2 = {image->rectTransform(), "sizeDelta"};
    size.from = {10, 20};
    size.to = {30, 60};
    size.Interpolate(0.25f);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(15, 30));
    EXPECT_EQ(Vector2ReflectionTween::Addictive({1, 2}, {3, 4}), Vector2(4, 6));
    EXPECT_FLOAT_EQ(FloatReflectionTween::Addictive(1.5f, 2), 3.5f);
    EXPECT_EQ(ColorReflectionTween::Addictive(Color(0.1f, 0.2f, 0.3f, 0.4f),
                                              Color(0.1f, 0.1f, 0.1f, 0.1f)),
              Color(0.2f, 0.3f, 0.4f, 0.5f));
}

TEST_F(ReflectionTweensTest, ACopiedPlayerAnimatesTheCopysOwnObjects) {
    GameObject* tmpl = GameObject::Create("template");
    auto* fading = tmpl->AddComponent<TextFading>();
    auto* player = tmpl->AddComponent<TweenPlayer>();
    auto& track = player->AddTrack<FloatReflectionTween>();
    track.valueFloat = {fading, "_duration"};
    track.from = 0;
    track.to = 10;
    // Instantiate has to redirect the track's reference from the template's TextFading to the
    // copy's. Otherwise the copy would animate the template, and the last check would find 10
    // there.
    GameObject* copy = Instantiate(*tmpl);
    // Applies the end of the tween at once, with no engine step and no Play.
    copy->GetComponent<TweenPlayer>()->SetNormalizedTime(1);
    EXPECT_FLOAT_EQ(copy->GetComponent<TextFading>()->_duration, 10);
    EXPECT_FLOAT_EQ(fading->_duration, 1);
}

TEST_F(ReflectionTweensTest, TheRegistryFindsMembersByNameTypeAndBaseType) {
    MemberRegistry::Field("level", &Gauge::level);
    // The setter doubles its argument, which shows that a write goes through it: writing 1.5 reads
    // back as 3.
    MemberRegistry::Property<Gauge, float>(
        "shown", [](const Gauge& g) { return g.Shown(); },
        [](Gauge& g, float v) { g.shown = v * 2; });
    auto* gauge = GameObject::Create("gauge")->AddComponent<Gauge>();
    EXPECT_EQ(MemberRegistry::Names<float>(*gauge), (std::vector<std::string>{"level", "shown"}));
    MemberReference<float> shown{gauge, "shown"};
    EXPECT_TRUE(shown.Write(1.5f));
    float read = 0;
    EXPECT_TRUE(shown.Read(read));
    EXPECT_FLOAT_EQ(read, 3);
    // The name exists but is registered as float. The value type is part of the lookup, so the
    // write reports false and changes nothing.
    EXPECT_FALSE(MemberReference<Vector2>(gauge, "level").Write({1, 1}));
    // A second registration of the same member replaces the first.
    MemberRegistry::Property<Gauge, float>(
        "shown", [](const Gauge& g) { return g.Shown(); }, [](Gauge& g, float v) { g.shown = v; });
    // This reference was made before the second registration and still reaches the new setter, so
    // it must not hold on to the old one.
    EXPECT_TRUE(shown.Write(1.5f));
    EXPECT_FLOAT_EQ(gauge->shown, 1.5f);
    EXPECT_EQ(MemberRegistry::Names<float>(*gauge).size(), 2u);
    // Members of a base type are found on derived objects.
    auto* image = CreateUIObject<Image>("image", nullptr);
    EXPECT_NE(MemberRegistry::Find<Color>(*image, "color"), nullptr);
    EXPECT_NE(MemberRegistry::Find<Vector3>(*image->rectTransform(), "localScale"), nullptr);
}

}  // namespace
