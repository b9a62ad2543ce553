/*
 * Follows toast notifications from the frame they are shown to their destruction. Each toast is
 * shown from inside a frame through a caller hook, and the engine then steps in 1 ms frames to
 * chosen moments, where height and opacity are compared with the easing curves. The life of a
 * toast is a 0.5 s slide, the requested delay and a 0.2 s fade-out. Other tests cover replacement
 * by a newer toast, independence from ordinary dialogs and the properties of the template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DialogFixture.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "platform/core/Objects.h"

using Brask::DialogManager;
using dialogtest::DialogFixture;

namespace {

// The ease-out-back curve, written out here so expected heights don't come from the code under
// test. It gives 0 at t = 0 and 1 at t = 1, and goes beyond 1 in between: at 0.5 it is about
// 1.088.
float OutBack(float t) {
    const float s = 1.70158f, u = 1 - t;
    return 1 + u * u * ((s + 1) * -u + s);
}

// Toasts shown from a frame's per-frame hooks, as a tap handler shows them; the clock
// steps by 1 ms so key times are met to within a millisecond.
class NotificationTest : public DialogFixture {
protected:
    static constexpr double kStep = 0.001;
    double shownAt = 0;

    // The template must be registered before a toast can be made from it.
    void SetUp() override { RegisterNotificationDialogPrefab(); }

    // Shows a toast during one frame and returns it, or null if the current dialog is of another
    // type. It also restarts the clock that RunTo measures from, so later times count from the
    // newest toast.
    NotificationDialog* Toast(const std::string& message, float delayHide, float spawn,
                              float moveY) {
        NotificationDialog* toast = nullptr;
        // The hook refers to locals of this function, so it may run only during the Step below.
        caller->fn = [&] {
            DialogManager::ShowNotification(message, delayHide, spawn, moveY);
            toast = dynamic_cast<NotificationDialog*>(manager->currentDialog.get());
        };
        engine.Step(kStep);
        shownAt = engine.time().realtime;
        return toast;
    }
    // Steps until `seconds` have passed since the toast was shown.
    void RunTo(double seconds) {
        while (engine.time().realtime - shownAt + 1e-9 < seconds) engine.Step(kStep);
    }
    // The slide moves the pivot, not the dialog's own transform, so height is read from the pivot.
    static float Y(NotificationDialog* t) { return t->pivotTransform->anchoredPosition().y; }
    static float Alpha(NotificationDialog* t) { return t->canvasGroup->alpha; }
};

}  // namespace

TEST_F(NotificationTest, TimelineOfAShortRefusal) {
    // A Ref turns false once its object is destroyed, which is how the tests detect the end of a
    // toast; a raw pointer would dangle.
    platform::Ref<NotificationDialog> toast = Toast("Not enough gems", 2, -100, 150);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->messageText->text(), "Not enough gems");
    EXPECT_EQ(toast->gameObject().name(), "View/UI/NotificationDialog");
    EXPECT_EQ(toast->transform().parent(), root);
    EXPECT_EQ(Y(toast), -100.0f) << "placed at the spawn height in the frame it is shown";
    EXPECT_EQ(Alpha(toast), 0.0f) << "fades in from the template's opacity";

    struct Key {
        double at;
        float y;
        float alpha;
    };
    const float rise = 250;  // from -100 to 150
    // The slide takes 0.5 s, so 0.05 s is a tenth of it, but half of the 0.1 s fade-in: out-quad
    // gives 1 - 0.5 * 0.5 = 0.75. Half-way through the fade-out, the same curve leaves 0.25.
    const Key keys[] = {
        {0.05, -100 + rise * OutBack(0.1f), 0.75f},  // default ease (out-quad) of the fades
        {0.1, -100 + rise * OutBack(0.2f), 1},
        {0.25, -100 + rise * OutBack(0.5f), 1},  // overshoots past 150
        {0.5, 150, 1},
        {1.5, 150, 1},
        {2.5, 150, 1},       // the fade-out starts 2 s after the slide ends
        {2.6, 150, 0.25f},   // half-way through the 0.2 s fade
        {2.698, 150, 0.0f},  // last frames of its life
    };
    for (const Key& k : keys) {
        RunTo(k.at);
        SCOPED_TRACE(k.at);
        // Checked at each moment, because reading a destroyed toast would crash the test.
        ASSERT_TRUE(toast);
        EXPECT_NEAR(Y(toast), k.y, 0.6f);
        EXPECT_NEAR(Alpha(toast), k.alpha, 0.012f);
    }
    // Confirms that the chosen key really lies in the overshoot: -100 + 250 * 1.088 is about 172.
    EXPECT_GT(-100 + rise * OutBack(0.5f), 150.0f);
    RunTo(2.703);
    EXPECT_FALSE(toast) << "destroyed 0.5 + 2 + 0.2 s after it was shown";
    // The toast is reached through currentDialog only, so it never appears in the dialog list or
    // in lookups by type.
    EXPECT_TRUE(manager->Dialogs.empty()) << "never registered";
    EXPECT_EQ(DialogManager::Get<NotificationDialog>(), nullptr);
}

TEST_F(NotificationTest, LifeIsSlidePlusDelayPlusFade) {
    struct Case {
        float delayHide, spawn, moveY;
    };
    // Covers a rise, a long delay, and a downward slide with no delay, whose whole life is 0.7 s.
    for (Case c : {Case{1, -300, 0}, Case{2, -100, 125}, Case{0, 40, -40}}) {
        SCOPED_TRACE(c.delayHide);
        platform::Ref<NotificationDialog> toast = Toast("msg", c.delayHide, c.spawn, c.moveY);
        EXPECT_EQ(Y(toast), c.spawn);
        RunTo(0.5);
        EXPECT_NEAR(Y(toast), c.moveY, 1e-3f);
        const double life = 0.5 + c.delayHide + 0.2;
        // Checks 3 ms either side of the end, a few frames at this step, so small timing
        // differences don't matter.
        RunTo(life - 0.003);
        EXPECT_TRUE(toast);
        RunTo(life + 0.003);
        EXPECT_FALSE(toast);
    }
}

TEST_F(NotificationTest, ASecondToastReplacesTheFirst) {
    platform::Ref<NotificationDialog> first = Toast("first", 1, -300, 0);
    RunTo(0.3);
    // Shown in the middle of the first toast's slide. From here RunTo counts from the second
    // toast.
    platform::Ref<NotificationDialog> second = Toast("second", 2, -100, 150);
    EXPECT_FALSE(first) << "gone by the end of the frame the second was shown in";
    ASSERT_TRUE(second);
    EXPECT_EQ(second->messageText->text(), "second");
    EXPECT_EQ(Y(second), -100.0f);
    // One child under the root means the first toast's object is gone, not merely hidden.
    EXPECT_EQ(root->childCount(), 1);
    RunTo(0.5);
    EXPECT_NEAR(Y(second), 150, 1e-3f);
    // 0.5 + 2 + 0.2 puts the end at 2.7 s. The first toast would have ended about 1.4 s after the
    // second appeared, so living past that shows its timers don't cut the second short.
    RunTo(2.69);
    EXPECT_TRUE(second) << "the replacement runs its full timeline";
    RunTo(2.71);
    EXPECT_FALSE(second);
}

TEST_F(NotificationTest, IsNotTouchedByFullScreenSwitches) {
    auto* home = AddDialog<dialogtest::HomeScreen>("Home", true);
    platform::Ref<NotificationDialog> toast = Toast("locked", 1, -300, 0);
    DialogManager::Show<dialogtest::StoreScreen>(true);  // nothing of that type: only hides
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_TRUE(toast->gameObject().activeSelf());
    // The single entry is Home; staying out of this list is what keeps the toast from being hidden
    // with it.
    EXPECT_EQ(manager->Dialogs.size(), 1u);
}

TEST_F(NotificationTest, AnotherDialogMadeFromATemplateIsNotReplaced) {
    platform::Resources::RegisterPrefab("View/UI/Other", [] {
        platform::RectTransform* rt = platform::CreateUIObject("Other");
        rt->gameObject().AddComponent<dialogtest::Popup>();
        return &rt->gameObject();
    });
    // Also built from a registered template, to show that a new toast replaces only an earlier
    // toast and not whatever dialog was created last.
    platform::Ref<dialogtest::Popup> other =
        DialogManager::Create<dialogtest::Popup>("View/UI/Other", false, false);
    platform::Ref<NotificationDialog> toast = Toast("hello", 1, 0, 10);
    EXPECT_TRUE(other);
    EXPECT_TRUE(toast);
}

TEST_F(NotificationTest, TemplateLetsTapsThrough) {
    auto* tmpl = platform::Resources::Load<NotificationDialog>(NotificationDialog::kResourcePath);
    ASSERT_NE(tmpl, nullptr);
    auto* group = tmpl->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The fade-in starts from this value, so a template with a higher opacity would make toasts
    // pop in.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    ASSERT_TRUE(tmpl->pivotTransform);
    // The pivot must be a child, so the slide can move the content while the dialog's own
    // transform stays put.
    EXPECT_EQ(tmpl->pivotTransform->parent(), &tmpl->transform());
    ASSERT_TRUE(tmpl->messageText);
}
