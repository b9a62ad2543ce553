/*
 * Checks the tweens for rects, graphics, canvas groups and scroll views against a small interface
 * built once per test. The main test is a table in which each case makes a tween and reads one
 * number back before, halfway through and after it. The others cover what happens when the target
 * is destroyed, how tweens are found by object, shaking, and sampling an ease as a curve. Values
 * change only while the engine advances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// An image, a label and a 400x400 scroll view over a 1200x1200 content on a canvas.
class UiTweensTest : public ::testing::Test {
protected:
    UiTweensTest() {
        Canvas* canvas = CreateUIObject<Canvas>("Canvas", nullptr);
        canvas->UpdateRootRect();
        image = CreateUIObject<Image>("Image", &canvas->transform());
        rect = image->rectTransform();
        group = image->gameObject().AddComponent<CanvasGroup>();
        label = CreateUIObject<Text>("Label", &canvas->transform());
        RectTransform* view = CreateUIObject("View", &canvas->transform());
        view->SetSizeDelta({400, 400});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        RectTransform* content = CreateUIObject("Content", view);
        content->SetSizeDelta({1200, 1200});
        scroll->content = content;
        // Unrestricted scrolling neither clamps the content nor pulls it back, so the position
        // read is the one the tween wrote.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        // The scroll cases take 0 as their start on both axes, so it is set here and not left to
        // the default layout.
        scroll->SetNormalizedPosition({0, 0});
        engine.Step();
    }

    // As the first member, the engine exists before the constructor body creates any object.
    Engine engine;
    Image* image;
    RectTransform* rect;
    CanvasGroup* group;
    Text* label;
    ScrollRect* scroll;
};

}  // namespace

TEST_F(UiTweensTest, EachTweenReachesItsTargetAndPassesHalfWay) {
    struct Case {
        std::string name;
        std::function<Tween()> make;
        std::function<float()> read;
        float start, end;
    };
    // Cases run in order on the same objects, so a start value is often the end of an earlier
    // case. The first ends at (300, -200), which is why the x case starts at 300 and the y case at
    // -200. Where a tween sets several components, read folds them into one number. The y case
    // adds 1000 * (x + 50), so if x drifted by only 0.01 from -50, the result would be off by 10.
    const std::vector<Case> cases = {
        {"anchored move",
         [&] {
             return tweens::AnchoredMove(*rect, {300, -200}, 1);
         },
         [&] { return rect->anchoredPosition().x + rect->anchoredPosition().y; }, 0, 100},
        {"anchored x", [&] { return tweens::AnchoredMoveX(*rect, -50, 1); },
         [&] { return rect->anchoredPosition().x; }, 300, -50},
        {"anchored y keeps x", [&] { return tweens::AnchoredMoveY(*rect, 40, 1); },
         [&] { return rect->anchoredPosition().y + 1000 * (rect->anchoredPosition().x + 50); },
         -200, 40},
        {"size delta",
         [&] {
             return tweens::SizeDelta(*rect, {300, 20}, 1);
         },
         [&] { return rect->sizeDelta().x - rect->sizeDelta().y; }, 0, 280},
        {"image fade", [&] { return tweens::Fade(*image, 0.2f, 1); },
         [&] { return image->color().a; }, 1, 0.2f},
        {"text fade", [&] { return tweens::Fade(*label, 0, 1); }, [&] { return label->color().a; },
         1, 0},
        {"colour", [&] { return tweens::ColorTo(*label, Color(0, 0.5f, 1, 1), 1); },
         [&] { return label->color().r - label->color().a; }, 1, -1},  // from the faded white
        {"group fade", [&] { return tweens::Fade(*group, 0, 1); }, [&] { return group->alpha; }, 1,
         0},
        {"fill amount", [&] { return tweens::FillAmount(*image, 0.25f, 1); },
         [&] { return image->fillAmount(); }, 1, 0.25f},
        {"vertical scroll", [&] { return tweens::VerticalNormalizedPosition(*scroll, 1, 1); },
         [&] { return scroll->verticalNormalizedPosition(); }, 0, 1},
        {"horizontal scroll",
         [&] { return tweens::HorizontalNormalizedPosition(*scroll, 0.5f, 1); },
         [&] { return scroll->horizontalNormalizedPosition(); }, 0, 0.5f},
        {"both scroll axes",
         [&] {
             // The two earlier scroll cases leave the view at (0.5, 1), so x - y starts at -0.5.
             // At (1, 0.5) it is 0.5. Swapped axes would give the wrong sign at the end.
             return tweens::NormalizedPosition(*scroll, {1, 0.5f}, 1);
         },
         [&] { return scroll->normalizedPosition().x - scroll->normalizedPosition().y; }, -0.5f,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.read(), c.start, 1e-3f);
        bool done = false;
        // Linear easing puts the value at the midpoint of start and end after half the duration,
        // which the next check needs.
        c.make().SetEase(Ease::Linear).OnComplete([&] { done = true; });
        engine.Advance(0.5);
        // The tolerance grows with the distance: for the move from 300 to -50 the midpoint is 125
        // and the slack 17.5. The small constant adds room for rounding.
        EXPECT_NEAR(c.read(), (c.start + c.end) / 2, std::abs(c.end - c.start) * 0.05f + 1e-3f);
        // Together with the first half this makes 1.05 s, just past the end of the one-second
        // tween.
        engine.Advance(0.55);
        EXPECT_TRUE(done);
        EXPECT_NEAR(c.read(), c.end, 1e-4f);
    }
}

TEST_F(UiTweensTest, TweensOfADestroyedObjectStopSilently) {
    int completions = 0, kills = 0;
    // The handle is taken by value, yet the callbacks still land on the tween it refers to. Both
    // counters are captured by reference and shared by the four tweens.
    auto count = [&](Tween t) { t.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; }); };
    count(tweens::AnchoredMove(*rect, {100, 100}, 1));
    count(tweens::Fade(*image, 0, 1));
    count(tweens::Fade(*group, 0, 1));
    count(tweens::PunchAnchoredPosition(*rect, {10, 10, 0}, 1));
    Tween onLabel = tweens::ColorTo(*label, Color(1, 0, 0, 1), 1);
    engine.Advance(0.3);
    // The rect, image and canvas group sit on one game object, so this single call takes away the
    // target of all four counted tweens. The label is a separate object and its tween must run to
    // the end.
    Destroy(&image->gameObject());
    engine.Advance(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(tweens::ActiveCount(), 0);
    EXPECT_FALSE(onLabel.IsActive());  // the unrelated one simply finished
    EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
}

TEST_F(UiTweensTest, TweensAreFoundByTheirObject) {
    tweens::AnchoredMove(*rect, {100, 100}, 1);
    tweens::Fade(*group, 0, 1);
    EXPECT_TRUE(tweens::IsTweening(rect));
    // The tween belongs to the component, not to its game object. Killing by rect therefore counts
    // 1 and leaves the group's fade running on the same object.
    EXPECT_EQ(tweens::Kill(rect), 1);
    EXPECT_TRUE(tweens::IsTweening(group));
}

TEST_F(UiTweensTest, ShakeOfTheAnchoredPositionEndsWhereItStarted) {
    rect->SetAnchoredPosition({10, 20});
    float furthest = 0;
    // The largest distance is recorded during the shake, because the end position alone would also
    // be right if nothing had moved.
    tweens::ShakeAnchoredPosition(*rect, 0.5f, {30, 30, 30}).OnUpdate([&] {
        furthest = std::max(furthest, (rect->anchoredPosition() - Vector2(10, 20)).magnitude());
    });
    engine.Advance(0.6);
    EXPECT_GT(furthest, 5);
    EXPECT_NEAR(rect->anchoredPosition().x, 10, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-3f);
}

TEST(EaseCurveTest, CurvesFollowTheEases) {
    for (Ease e : {Ease::Linear, Ease::OutBack, Ease::InOutSine, Ease::OutBounce}) {
        SCOPED_TRACE(ToString(e));
        TweenCurve curve = tweens::EaseCurve(e);
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            EXPECT_FLOAT_EQ(curve.Evaluate(t), Evaluate(e, t));
    }
    // The extra ease parameters must reach the curve as well. Without them it would follow the
    // default OutBack and differ at the midpoint.
    EXPECT_FLOAT_EQ(tweens::EaseCurve(Ease::OutBack, {2.0f, {}}).Evaluate(0.5f),
                    Evaluate(Ease::OutBack, 0.5f, {2.0f, {}}));
}
