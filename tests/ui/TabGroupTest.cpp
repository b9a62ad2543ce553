/*
 * Drives a tab group through simulated frames and checks which tab is pressed, which page shows or
 * slides, and who hears about it. The fixture builds the group on an inactive object, so that a
 * test can still set options before Open() activates it and runs one frame. Clicks and changeTab
 * calls go in; the results come back through two recorders, `heard` for the tabs' own events and
 * `chosen` for the group's index event, and through the colours, sprites, positions and active
 * flags of the objects. The last test stands apart and covers a component that tints a set of
 * graphics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/ui/UIElement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiPrefabs.h"
#include "ui/kit/GroupColorUI.h"
#include "ui/kit/WispGroupTabNGUI.h"

using namespace platform;

namespace {

// Three tab buttons and three pages over a 600-wide viewport.
class TabGroupTest : public ::testing::Test {
protected:
    // One frame is 10 ms, which sets how closely a test can bracket a delay: 0.19 s falls before a
    // 0.2 s mark and 0.21 s after it.
    static constexpr double kDt = 1.0 / 100;

    TabGroupTest() {
        canvas = CreateUIObject<Canvas>("Canvas");
        RectTransform* root = UiPrefabs::Node(canvas->transform(), "Tabs", {0, 0}, {600, 800});
        // Switched off before the component is added, so the group's first enable comes in Open(),
        // when the tabs, pages and options are in place.
        root->gameObject().SetActive(false);
        group = root->gameObject().AddComponent<WispGroupTabNGUI>();
        group->viewPort = UiPrefabs::Node(root->transform(), "ViewPort", {0, 0}, {600, 600});
        for (int i = 0; i < 3; ++i) {
            // The offsets are x = -200, 0 and 200; at a width of 180 the buttons stay 20 apart.
            Button* button = UiPrefabs::MakeButton(root->transform(), "Tab" + std::to_string(i), "",
                                                   {-200.0f + 200 * i, 350}, {180, 90});
            auto* tab = button->gameObject().AddComponent<WispTabNGUI>();
            tab->colorNormal = Color(0.5f, 0.5f, 0.5f, 1);
            tab->colorPressed = Color(1, 1, 0, 1);
            // The listener's own `i` hides the loop variable, so what is recorded is the index the
            // event carries, not the one known here.
            tab->eventOnPressed.AddListener(
                [this](int i) { heard.push_back("press " + std::to_string(i)); });
            tab->eventOnUnPress.AddListener(
                [this](int i) { heard.push_back("release " + std::to_string(i)); });
            group->groupTab.emplace_back(tab);
            RectTransform* page =
                UiPrefabs::Node(group->viewPort->transform(), "Page" + std::to_string(i));
            group->groupLayer.emplace_back(page);
        }
        group->onChooseIndex.AddListener([this](int i) { chosen.push_back(i); });
    }

    // The index goes to the list as it is, so i must be 0 to 2; the same holds for Page.
    WispTabNGUI& Tab(int i) { return *group->groupTab[static_cast<size_t>(i)]; }
    Transform& Page(int i) { return *group->groupLayer[static_cast<size_t>(i)]; }
    // Options that act on enabling or in the first frame must be set before this call.
    void Open() {
        group->gameObject().SetActive(true);
        engine.Step(kDt);
    }

    // Being a member, the engine exists before the constructor body creates objects. The fixture
    // never deletes what the raw pointers below refer to.
    Engine engine;
    Canvas* canvas = nullptr;
    WispGroupTabNGUI* group = nullptr;
    std::vector<std::string> heard;
    std::vector<int> chosen;
};

TEST_F(TabGroupTest, AClickPressesItsTabReleasesTheOthersAndRaisesTheIndex) {
    Open();
    EXPECT_EQ(Tab(2).Index(), 2);
    EXPECT_EQ(Tab(2).ParentTab(), group);
    // Raises the button's event directly, so the test covers the path from button to tab to group
    // without any pointer input.
    Tab(2).ButtonTab()->onClick.Invoke();
    EXPECT_EQ(chosen, std::vector<int>{2});
    // Tabs 0 and 1 were not pressed before, so they raise no release event; only a real change of
    // state is heard.
    EXPECT_EQ(heard, std::vector<std::string>{"press 2"});
    EXPECT_EQ(group->CurrentTab(), 2);
    EXPECT_EQ(Tab(2).ImageSkin()->color(), Color(1, 1, 0, 1));

    Tab(0).performClick();
    // The order matters here: the new tab is pressed first, and the old one is released after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"press 2", "press 0", "release 2"}));
    EXPECT_EQ(Tab(2).ImageSkin()->color(), Color(0.5f, 0.5f, 0.5f, 1));

    // The current tab again: the index is raised, the tabs stay as they are.
    Tab(0).performClick();
    EXPECT_EQ(chosen, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(heard.size(), 3u);
    // Not performed as an action: no index.
    group->changeTab(1, false);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_TRUE(Tab(1).Pressed());

    // Removed, the click reaches the group no more.
    Tab(1).UnregisterClick();
    Tab(1).ButtonTab()->onClick.Invoke();
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(TabGroupTest, SpritesSwapOnlyWhenBothAreSet) {
    Open();
    Sprite* normal = UiPrefabs::NamedSprite("tab-normal");
    Sprite* pressed = UiPrefabs::NamedSprite("tab-pressed");
    Sprite* own = UiPrefabs::NamedSprite("own");
    // A sprite of its own on tab 0 shows that an incomplete pair leaves the image alone instead of
    // clearing it.
    Tab(0).ImageSkin()->SetSprite(own);
    Tab(0).pressedSprite2D = pressed;  // the normal one is missing
    Tab(1).normalSprite2D = normal;
    Tab(1).pressedSprite2D = pressed;
    group->changeTab(0, true);
    EXPECT_EQ(Tab(0).ImageSkin()->sprite(), own);
    // The colour does not depend on the sprites: it changes even where the swap is skipped.
    EXPECT_EQ(Tab(0).ImageSkin()->color(), Color(1, 1, 0, 1));
    group->changeTab(1, true);
    EXPECT_EQ(Tab(1).ImageSkin()->sprite(), pressed);
    group->changeTab(2, true);
    EXPECT_EQ(Tab(1).ImageSkin()->sprite(), normal);
}

TEST_F(TabGroupTest, ASlideBackBringsTheNewPageFromTheLeftAndSendsTheOldRight) {
    group->pageSwapTween = true;
    // Sits on the page that will leave, so the test can see it turned invisible and deaf to input
    // as soon as the slide begins, with no frame run in between.
    auto* oldGroup = Page(2).gameObject().AddComponent<CanvasGroup>();
    Open();
    group->changeTab(2, false);
    // Lets the slide to page 2 come to rest first; 0.5 s is longer than the 0.41 s in which the
    // slides below arrive.
    engine.Advance(0.5, kDt);
    const Vector3 centre = group->viewPort->position();
    const auto corners = group->viewPort->GetWorldCorners();
    // The width is measured in world units, like the page positions it is compared with, so the
    // scale of the canvas does not matter.
    const float w = std::abs(corners[3].x - corners[0].x);
    ASSERT_GT(w, 0);

    group->changeTab(0, true);
    // Checked before any frame has run: changeTab itself puts the new page one width to the left,
    // since index 0 is below 2.
    EXPECT_NEAR(Page(0).position().x, centre.x - w, 0.01f);
    EXPECT_FLOAT_EQ(oldGroup->alpha, 0);
    EXPECT_FALSE(oldGroup->interactable);
    EXPECT_FALSE(oldGroup->blocksRaycasts);
    engine.Advance(0.2, kDt);
    // Midway only the bounds are checked, which leaves the shape of the easing free.
    EXPECT_GT(Page(0).position().x, centre.x - w);
    EXPECT_LT(Page(0).position().x, centre.x);
    engine.Advance(0.21, kDt);
    EXPECT_NEAR(Page(0).position().x, centre.x, 0.01f);
    EXPECT_NEAR(Page(2).position().x, centre.x + w, 0.01f);

    // Forward: the new page from the right, the old one out to the left.
    group->changeTab(1, true);
    EXPECT_NEAR(Page(1).position().x, centre.x + w, 0.01f);
    engine.Advance(0.41, kDt);
    EXPECT_NEAR(Page(1).position().x, centre.x, 0.01f);
    EXPECT_NEAR(Page(0).position().x, centre.x - w, 0.01f);
}

TEST_F(TabGroupTest, APageComesUpBehindTheLoadingIndicator) {
    group->useCanvasGroupHide = true;
    RectTransform* indicator = UiPrefabs::Node(canvas->transform(), "Loading");
    indicator->gameObject().SetActive(false);
    group->waitingLoadTab = &indicator->gameObject();
    auto* pageGroup = Page(1).gameObject().AddComponent<CanvasGroup>();
    Page(1).gameObject().SetActive(false);
    RectTransform* sub = UiPrefabs::Node(canvas->transform(), "Sub");
    // Starts at zero scale, so the (1, 1, 1) expected below can only come from the tab change.
    sub->SetLocalScale({0, 0, 0});
    group->listSubObject.emplace_back(sub);
    Open();
    group->changeTab(1, true);
    // At once the indicator comes up and the page's alpha is set to 1, but the page object itself
    // stays inactive until about 0.2 s later.
    EXPECT_TRUE(indicator->gameObject().activeSelf());
    EXPECT_FALSE(Page(1).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(pageGroup->alpha, 1);
    EXPECT_EQ(sub->localScale(), Vector3(1, 1, 1));
    engine.Advance(0.19, kDt);
    EXPECT_FALSE(Page(1).gameObject().activeSelf());
    engine.Advance(0.02, kDt);
    EXPECT_TRUE(Page(1).gameObject().activeSelf());
    // The time since the change is now 0.19 + 0.02 + 0.77 = 0.98 s; the next advance takes it to
    // 1.02 s, past the 1 s mark where the indicator goes.
    engine.Advance(0.77, kDt);
    EXPECT_TRUE(indicator->gameObject().activeSelf());
    engine.Advance(0.04, kDt);  // 0.8 s after the page, within a frame
    EXPECT_FALSE(indicator->gameObject().activeSelf());

    // Without an indicator an inactive page comes up at once.
    group->waitingLoadTab = nullptr;
    Page(2).gameObject().SetActive(false);
    Page(2).gameObject().AddComponent<CanvasGroup>();
    group->changeTab(2, true);
    EXPECT_TRUE(Page(2).gameObject().activeSelf());
}

TEST_F(TabGroupTest, APanelPageIsShownAndTheFirstFrameChoosesTheDefaultTab) {
    auto* panel = Page(1).gameObject().AddComponent<WispEngine::UI::UIElement>();
    Page(1).gameObject().SetActive(false);
    // Together with defaultTab this makes the group choose a tab by itself, raising its index as a
    // click would.
    group->AtleastOneTabChoosed = true;
    group->defaultTab = 1;
    Open();
    EXPECT_FALSE(group->isFirst);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_TRUE(Tab(1).Pressed());
    EXPECT_TRUE(panel->gameObject().activeSelf());

    // Enabled again on tab 0: chosen again, unless locked.
    group->changeTab(0, false);
    group->gameObject().SetActive(false);
    group->gameObject().SetActive(true);
    // Enabling repeats the current tab, 0, and not the default one, 1, and it raises the index
    // even though the changeTab before it did not.
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
    group->isLockOnEnable = true;
    group->gameObject().SetActive(false);
    group->gameObject().SetActive(true);
    EXPECT_EQ(chosen.size(), 2u);
}

// With nothing asking for a chosen tab, the refresh on enable releases tab 2 as well. No index is
// raised at any point, because the change to tab 2 was made with false.
TEST_F(TabGroupTest, RefreshingOnEnableWithoutAChosenTabReleasesEveryTab) {
    group->refreshPageOnEnable = true;
    Open();
    group->changeTab(2, false);
    group->gameObject().SetActive(false);
    group->gameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Tab(i).Pressed()) << i;
    EXPECT_TRUE(chosen.empty());
}

TEST(GroupColorUITest, MultiplyingTintsEachFirstColourAndWhiteGivesItBack) {
    Engine engine;
    auto* a = CreateUIObject<Image>("a", nullptr);
    auto* b = CreateUIObject<Image>("b", nullptr);
    a->SetColor(Color(1, 0.8f, 0.4f, 1));
    b->SetColor(Color(0.2f, 0.6f, 1, 0.5f));
    auto* tint = GameObject::Create("tint")->AddComponent<GroupColorUI>();
    tint->graphics = {a, b};
    // In this mode each channel, alpha included, is the graphic's first colour times the tint:
    // green of `a` is 0.8 * 0.5 = 0.4, and alpha of `b` stays 0.5 * 1 = 0.5.
    tint->mul = true;
    tint->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(a->color(), Color(0.5f, 0.4f, 0.2f, 1));
    EXPECT_EQ(b->color(), Color(0.1f, 0.3f, 0.5f, 0.5f));
    tint->SetColor(Color(0.5f, 0.5f, 0.5f, 1));  // from the first colours, not compounded
    // Multiplying the already tinted colour again would have given a red of 0.25 here.
    EXPECT_EQ(a->color(), Color(0.5f, 0.4f, 0.2f, 1));
    tint->SetColor(Color::white());
    EXPECT_EQ(a->color(), Color(1, 0.8f, 0.4f, 1));
    EXPECT_EQ(b->color(), Color(0.2f, 0.6f, 1, 0.5f));
    // The getter returns the tint that was set, not a product with a graphic's colour.
    EXPECT_EQ(tint->Color(), Color::white());

    // Without mul the tint replaces the colours outright, so the alpha of `b` goes from 0.5 to 1.
    tint->mul = false;
    tint->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(a->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(b->color(), Color(0, 1, 0, 1));
    // Enabling applies the colour again.
    a->SetColor(Color::white());
    tint->gameObject().SetActive(false);
    tint->gameObject().SetActive(true);
    EXPECT_EQ(a->color(), Color(0, 1, 0, 1));
}

}  // namespace
