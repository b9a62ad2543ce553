/*
 * Checks tweens on a panel's rect, image and canvas group, mainly where several run on one object
 * at once. The components share a game object, and tests step the engine to see which values each
 * tween writes and what stops it.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class UiTargetTweensTest : public tweentest::TweenFixture {
protected:
    RectTransform* rect = CreateUIObject("Panel");
    Image* image = rect->gameObject().AddComponent<Image>();
    CanvasGroup* group = rect->gameObject().AddComponent<CanvasGroup>();
};

}  // namespace

TEST_F(UiTargetTweensTest, AxisMovesLeaveTheOtherAxisToOtherTweens) {
    rect->SetAnchoredPosition({10, 20});
    tweens::AnchoredMoveX(*rect, 110, 1).SetEase(Ease::Linear);
    tweens::AnchoredMoveY(*rect, -80, 0.5f).SetEase(Ease::Linear);
    // A quarter of the x move gives 10 + 25 = 35, and half of the y move gives 20 - 50 = -30. A
    // tween that wrote both axes would overwrite the other's progress.
    RunTo(0.25);
    EXPECT_NEAR(rect->anchoredPosition().x, 35, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, -30, 1e-3);
    RunTo(1);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{110, -80}));
    tweens::AnchoredMove(*rect, {0, 0}, 0);
    engine.Step();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0})) << "zero length applies at once";
}

TEST_F(UiTargetTweensTest, FadesChangeOnlyTheAlpha) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    group->alpha = 0;
    tweens::Fade(*image, 0, 0.5f).SetEase(Ease::Linear);
    tweens::Fade(*group, 1, 0.5f).SetEase(Ease::Linear);
    RunTo(0.25);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4);
    EXPECT_EQ(image->color().g, 0.4f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    // Both image tweens arrive at 0.5 s with different alphas, 0 and 1. The expected alpha of 1
    // depends on creation order deciding who writes last.
    tweens::ColorTo(*image, Color{1, 1, 1, 1}, 0.25f).SetEase(Ease::Linear);
    RunTo(0.5);
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 1})) << "the later tween writes last";
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(UiTargetTweensTest, StopWithTheirObject) {
    tweens::Fade(*group, 0, 1);
    EXPECT_EQ(tweens::Kill(group), 1);
    tweens::AnchoredMoveY(*rect, 5, 1);
    DestroyImmediate(go);
    DestroyImmediate(&rect->gameObject());
    engine.Step();
    EXPECT_EQ(tweens::ActiveCount(), 0);
}
