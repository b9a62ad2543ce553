/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a rect,
 * both in its own units and in screen pixels after the canvas scale. A table of worked cases
 * covers phone and tablet screens; further tests cover the canvas scale factor, offsets, edge
 * insets, re-parenting and template copies. The last test drives pseudo-random edits through the
 * same interface and compares the kept rects with a separate calculation from the parent. Some
 * values are read before engine.Step() and again after it, because the frame's late pass refits
 * canvases and syncs the objects below them.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

struct RectCase {
    const char* name;
    int screenW, screenH;
    // 0 scales by screen width and 1 by height.
    float match;
    // anchored is the offset of the pivot from its anchor, in canvas units; sizeDelta is added to
    // the distance between the anchors.
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;  // screen pixels, origin bottom-left
};

}  // namespace

TEST(RectTransformTest, AnchorsAndPivotGiveTheWorldRectOnPhoneAndTabletScreens) {
    // On 1536x2048, scaling by width gives 1536/1080 (canvas 1080x1440 units); scaling by
    // height gives 2048/1920 (canvas 1440x1920 units).
    const float kw = 1536.0f / 1080.0f, kh = 2048.0f / 1920.0f;
    // In the top-left phone case the pivot is at (20, 1920 - 30), and the box hangs 100 below it,
    // so y is 1790. The bottom stretch is 1080 - 40 = 1040 wide and centred, so x is 20. In the
    // centred tablet case the pivot is 100 * kh right of 768 and half the width is also 100 * kh,
    // which puts the left edge back at 768.
    std::vector<RectCase> cases = {
        {"phone centred",
         1080,
         1920,
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"phone top-left pivot",
         1080,
         1920,
         0,
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         {20, 1790, 200, 100}},
        {"phone bottom stretch",
         1080,
         1920,
         0,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 50},
         {-40, 120},
         {20, 50, 1040, 120}},
        {"phone full stretch with insets",
         1080,
         1920,
         0,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -200},
         {50, 100, 980, 1720}},
        {"tablet by width, top-left",
         1536,
         2048,
         0,
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         {20 * kw, 2048 - 130 * kw, 200 * kw, 100 * kw}},
        {"tablet by width, right pivot",
         1536,
         2048,
         0,
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-10, 0},
         {300, 80},
         {1536 - 310 * kw, 1024 - 40 * kw, 300 * kw, 80 * kw}},
        {"tablet by height, top stretch",
         1536,
         2048,
         1,
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 150},
         {0, 2048 - 150 * kh, 1536, 150 * kh}},
        {"tablet by height, centred",
         1536,
         2048,
         1,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 0},
         {200, 100},
         {768, 1024 - 50 * kh, 200 * kh, 100 * kh}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineConfig config;
        config.screenWidth = c.screenW;
        config.screenHeight = c.screenH;
        Engine engine(config);
        Canvas* canvas = uitest::MakeCanvas("Canvas");
        canvas->matchWidthOrHeight = c.match;
        RectTransform* rt = CreateUIObject("Box", &canvas->transform());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        // No frame has run since the match value and the anchors were set, so worldRect has to
        // account for them itself.
        ExpectRect(rt->worldRect(), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
        // The same after a frame (the late pass syncs everything again).
        engine.Step();
        ExpectRect(rt->worldRect(), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
    }
}

TEST(RectTransformTest, CanvasScaleFactorFollowsTheScaler) {
    EXPECT_FLOAT_EQ(ScreenScaleFactor({1080, 1920}, {1080, 1920}, 0), 1);
    EXPECT_NEAR(ScreenScaleFactor({1536, 2048}, {1080, 1920}, 0), 1536.0f / 1080, 1e-5);
    EXPECT_NEAR(ScreenScaleFactor({1536, 2048}, {1080, 1920}, 1), 2048.0f / 1920, 1e-5);
    // Half way blends in log space: the geometric mean.
    EXPECT_NEAR(ScreenScaleFactor({2160, 1920}, {1080, 1920}, 0.5f), std::sqrt(2.0f), 1e-5);
    // A screen without width yields a factor of 1 instead of 0.
    EXPECT_FLOAT_EQ(ScreenScaleFactor({0, 1920}, {1080, 1920}, 0), 1);

    EngineConfig tablet;
    tablet.screenWidth = 1536;
    tablet.screenHeight = 2048;
    Engine engine(tablet);
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    auto* root = canvas->rectTransform();
    ExpectRect(root->worldRect(), 0, 0, 1536, 2048);
    // The canvas is 1080 units wide at a scale of 1536 / 1080, so 2048 pixels make 1440 units.
    EXPECT_NEAR(root->rect().height, 2048 / (1536.0f / 1080), 0.01f);
    canvas->uiScaleMode = ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    EXPECT_NEAR(root->rect().width, 1080, 0.01f);  // refitted in the frame's late pass
    engine.Step();
    // 1536 pixels at 2 pixels per unit are 768 units; the world rect still fills the screen.
    EXPECT_NEAR(root->rect().width, 768, 0.01f);
    ExpectRect(root->worldRect(), 0, 0, 1536, 2048);
}

TEST(RectTransformTest, OffsetsAndEdgeInsets) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    RectTransform* rt = CreateUIObject("Box", &canvas->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->worldRect(), 10, 20, 1040, 1860);
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 50, 300);
    // Each call sets one axis and leaves the other: the top inset gives y = 1920 - 100 - 200, the
    // right inset x = 1080 - 50 - 300.
    ExpectRect(rt->worldRect(), 1080 - 350, 1920 - 300, 300, 200);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(rt->rect().width, 120, 1e-3);
    rt->Stretch();
    ExpectRect(rt->worldRect(), 0, 0, 1080, 1920);
}

TEST(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentChanges) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    RectTransform* panel = CreateUIObject("Panel", &canvas->transform());
    panel->SetSizeDelta({400, 400});
    RectTransform* corner = CreateUIObject("Corner", panel);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    // The panel's top-right corner is (740, 1160); the pivot lies 10 inside it and the box extends
    // 50 further, hence 60.
    ExpectRect(corner->worldRect(), 540 + 200 - 60, 960 + 200 - 60, 50, 50);

    panel->SetSizeDelta({600, 200});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    ExpectRect(corner->worldRect(), 540 + 300 - 60, 960 + 100 - 60, 50, 50);

    // A move through the plain transform interface is taken over as anchored position.
    corner->SetLocalPosition({0, 0, 0});
    // Local position zero puts the pivot on the panel's own pivot, its centre. The anchor is the
    // corner 300 right and 100 up from there, so the offset is (-300, -100).
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-300, -100));
    ExpectRect(corner->worldRect(), 540 - 50, 960 - 50, 50, 50);

    // Reparenting keeps the world place by default, or the anchored position on request.
    RectTransform* other = CreateUIObject("Other", &canvas->transform());
    other->SetSizeDelta({100, 100});
    other->SetAnchoredPosition({-300, 0});
    corner->SetParent(other);
    ExpectRect(corner->worldRect(), 540 - 50, 960 - 50, 50, 50);
    corner->SetParent(panel, false);
    corner->SetAnchoredPosition({-10, -10});
    corner->SetParent(other, false);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // Other spans 190 to 290 by 910 to 1010, and the same 60 back from its top-right corner gives
    // (230, 950).
    ExpectRect(corner->worldRect(), 540 - 300 + 50 - 60, 960 + 50 - 60, 50, 50);
}

TEST(RectTransformTest, ACopyUnderAnotherParentKeepsItsAnchoredPosition) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    GameObject* tmpl = engine.BuildTemplate([] {
        RectTransform* rt = CreateUIObject("Toast");
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({600, 100});
        rt->SetAnchoredPosition({0, -100});
        return &rt->gameObject();
    });
    // The template was built without a parent; its rect is resolved against the canvas here, with
    // the top edge 100 below the screen's top.
    GameObject* copy = Instantiate(*tmpl, &canvas->transform());
    RectTransform* rt = AsRect(*copy);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -100));
    ExpectRect(rt->worldRect(), 240, 1920 - 200, 600, 100);
}

namespace {

// The rect worked out from the parent's, the long way.
Rect RectFromParent(RectTransform& r) {
    Rect p;
    // Without a rect parent p keeps its default, so the result then rests on sizeDelta alone.
    if (Transform* parent = r.parent(); parent && AsRect(*parent)) p = AsRect(*parent)->rect();
    Vector2 amin = r.anchorMin(), amax = r.anchorMax(), s = r.sizeDelta(), pv = r.pivot();
    float w = p.width * (amax.x - amin.x) + s.x;
    float h = p.height * (amax.y - amin.y) + s.y;
    // The rect is relative to the pivot: a 200 wide box with pivot x 0.5 starts at -100.
    return {-pv.x * w, -pv.y * h, w, h};
}

}  // namespace

// Rects are kept and only objects that may be out of place are synced by the frame; through
// any mix of resizes, moves from outside, re-parenting (also under an inactive canvas and
// through a plain transform), copies and a plain transform turned into a rect, every rect
// must equal the one worked out from its parent, and after a frame a full sync of the active
// canvas must move nothing.
TEST(RectTransformTest, KeptRectsAndFrameSyncMatchAFullRecomputation) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    Canvas* hidden = uitest::MakeCanvas("Hidden");
    hidden->gameObject().SetActive(false);
    // The two canvases are never destroyed below, so the list is never empty and next is never
    // asked for a remainder by 0.
    std::vector<Ref<RectTransform>> rects{canvas->rectTransform(), hidden->rectTransform()};
    std::vector<Ref<GameObject>> plains;
    // A fixed seed makes each run take the same steps, so a step number in a failure can be
    // reproduced.
    uint32_t state = 99;
    auto next = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        // The high bits are used because the low bits of such a generator repeat after short
        // periods.
        return (state >> 16) % n;
    };
    // Ranges from -100 to just under 300, so sizes can be negative too.
    auto value = [&next] { return (static_cast<float>(next(1200)) - 300.0f) / 3.0f; };
    auto fraction = [&next] { return static_cast<float>(next(5)) / 4.0f; };
    for (int step = 0; step < 600; ++step) {
        // Destroyed objects leave null refs, which have to go before a and b are dereferenced.
        std::erase_if(rects, [](const Ref<RectTransform>& r) { return !r; });
        RectTransform& a = *rects[next(static_cast<uint32_t>(rects.size()))];
        RectTransform& b = *rects[next(static_cast<uint32_t>(rects.size()))];
        bool isCanvas = &a == canvas->rectTransform() || &a == hidden->rectTransform();
        switch (next(11)) {
            case 0:
                if (rects.size() < 60) rects.emplace_back(CreateUIObject("r", &b));
                break;
            case 1:
                a.SetSizeDelta({value(), value()});
                break;
            case 2:
                if (!isCanvas) {
                    float x = fraction(), y = fraction();
                    a.SetAnchors({x, y}, {std::max(x, fraction()), std::max(y, fraction())});
                }
                break;
            case 3:
                if (!isCanvas) a.SetPivot({fraction(), fraction()});
                break;
            case 4:
                a.SetAnchoredPosition({value(), value()});
                break;
            case 5:
                if (!isCanvas) a.SetLocalPosition({value(), value(), 0});
                break;
            case 6:
                // Putting a under its own descendant would make a cycle.
                if (!isCanvas && !b.IsChildOf(a)) a.SetParent(&b, next(2) == 0);
                break;
            case 7:
                if (!isCanvas && rects.size() < 60) {
                    GameObject* copy = Instantiate(a.gameObject(), &b, next(2) == 0);
                    // The whole copied subtree is tracked, inactive objects included; the limit is
                    // tested before the copy, so the list can grow past 60.
                    for (RectTransform* r : copy->GetComponentsInChildren<RectTransform>(true))
                        rects.emplace_back(r);
                }
                break;
            case 8:
                if (plains.size() < 4) {
                    // A plain object with a rect child, turned into a rect later.
                    GameObject* plain = GameObject::Create("plain", &b);
                    // Entries stay here after their object dies, so the size stays at 4 once
                    // reached and next(4) is a valid index.
                    plains.emplace_back(plain);
                    rects.emplace_back(CreateUIObject("under plain", &plain->transform()));
                } else if (GameObject* p = plains[next(4)].get(); p && !AsRect(*p)) {
                    rects.emplace_back(p->AddComponent<RectTransform>());
                }
                break;
            case 9:
                if (!isCanvas && next(3) == 0) Destroy(&a.gameObject());
                break;
            case 10:
                engine.Step();
                break;
        }
        for (auto& r : rects) {
            if (!r) continue;
            ASSERT_EQ(r->rect(), RectFromParent(*r)) << "step " << step;
        }
        if (step % 10 != 9) continue;
        engine.Step();
        // Positions are taken after the frame and before the full sync, so a difference means the
        // frame left an object out of place.
        std::vector<std::pair<Ref<RectTransform>, Vector3>> before;
        for (auto& r : rects)
            if (r && r->IsChildOf(canvas->transform())) before.emplace_back(r, r->localPosition());
        canvas->rectTransform()->SyncSubtree();
        for (auto& [r, p] : before) ASSERT_EQ(r->localPosition(), p) << "step " << step;
    }
}
