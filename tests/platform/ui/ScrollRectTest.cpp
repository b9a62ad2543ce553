/*
 * Checks a vertical scroll view through its normalised position, its change event and simulated
 * pointer drags. The content is 1200 high in a 400 view, so offsets run from 0 to 800, and the
 * expected numbers follow from that range. The fixture collects the y of each change event, while
 * Drag feeds pointer positions to Input one engine step at a time.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// A 400x400 view over a 400x1200 column of content whose top starts at the view's top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Canvas* canvas = uitest::MakeCanvas("Canvas");
        Image* view = uitest::MakeImage(canvas->transform(), "Scroll", {0, 0}, {400, 400});
        view->gameObject().AddComponent<Mask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = CreateUIObject("Content", view->rectTransform());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v.y); });
        engine.Step();
    }
    void Drag(Vector2 from, Vector2 to, int frames) {
        Input::SetPointerPosition(from);
        Input::SetPointerDown(true);
        // The press gets a frame of its own at the start point, before the pointer moves.
        engine.Step();
        for (int i = 1; i <= frames; ++i) {
            // The cast avoids integer division, which would hold the pointer at the start until
            // the last step.
            Input::SetPointerPosition(from + (to - from) * (static_cast<float>(i) / frames));
            engine.Step();
        }
        Input::SetPointerDown(false);
        // The release needs a frame to be noticed, or a following Drag would look like one long
        // press.
        engine.Step();
    }
    Engine engine;
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<float> changes;
};

}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTopOneToBottomZero) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The offset is (1 - value) * 800, so 0.25 gives 600.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    // Content no larger than the view: 0 or 1 depending on where it sits.
    content->SetSizeDelta({0, 100});
    EXPECT_TRUE(scroll->verticalNormalizedPosition() == 0 ||
                scroll->verticalNormalizedPosition() == 1);
}

TEST_F(ScrollRectTest, ValueChangedWhenTheContentMovesWhoeverMovesIt) {
    engine.Step();
    EXPECT_TRUE(changes.empty());
    content->SetAnchoredPosition({0, 400});  // as a tween would
    engine.Step();
    ASSERT_EQ(changes.size(), 1u);
    // 400 of the 800 range is half way.
    EXPECT_NEAR(changes[0], 0.5f, 1e-4);
    engine.Step();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollRectTest, DraggingScrollsAndClampedContentStaysInBounds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    // The finger moves up and the content follows from where the drag began: the first
    // step (20 px, past the drag threshold) starts the drag.
    Drag({540, 900}, {540, 1100}, 10);
    // The pointer travels 200 in steps of 20. The step that starts the drag does not move the
    // content, which leaves 180.
    EXPECT_NEAR(content->anchoredPosition().y, 180, 0.5f);
    Drag({540, 900}, {540, 1900}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);
    // 900 downwards is more than the 800 scrolled, so the content stops at the top.
    Drag({540, 1100}, {540, 100}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterTheDrag) {
    // The movement type stays at its default, which must be the elastic one. Without inertia, only
    // the spring can bring the content back.
    scroll->inertia = false;
    Drag({540, 1100}, {540, 800}, 10);  // pull past the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -300);  // rubber-banded
    engine.Advance(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}
