/*
 * Drives a ScreenManager through showing, going back and failed lookups, checking both which
 * objects are active and the order of its callbacks. The fixture parents two screens to the
 * manager, lets it collect its children, then runs Setup and installs two callbacks that write
 * into one event list. Tests compare return values, the back stack, captured log lines and that
 * list. The last test turns to a screen's own list of elements, which is searched by type in list
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kit/screen/ScreenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using Brask::ScreenManager;
using Brask::UIScreen;

namespace {

struct AwakeCount : platform::Behaviour {
    int* count = nullptr;
    void Awake() override { ++*count; }
};

class HomeScreen : public UIScreen {};
class ShopScreen : public UIScreen {};
class MissingScreen : public UIScreen {};
class InfoElement : public ElementUI {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
class OtherElement : public ElementUI {};

class ScreenSwitcherTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::LogCapture log;
    // Members initialize in declaration order: the engine has to exist before an object is
    // created, and the manager before MakeScreen parents a screen to its transform.
    ScreenManager* manager = platform::GameObject::Create("Screens")->AddComponent<ScreenManager>();
    // Created as "a", so finding the name "HomeScreen" later shows that the setup renamed the
    // object.
    HomeScreen* home = MakeScreen<HomeScreen>("a");
    ShopScreen* shop = MakeScreen<ShopScreen>("b");
    std::vector<std::string> events;

    template <class T>
    T* MakeScreen(const std::string& name) {
        auto* go = platform::GameObject::Create(name, &manager->transform());
        return go->AddComponent<T>();
    }
    void SetUp() override {
        // A child without a screen component. Collecting the children has to pass over it, which
        // is why the tests expect two screens and not three.
        platform::GameObject::Create("not a screen", &manager->transform());
        manager->GetAllScreenForChild();
        manager->Setup();
        // Dereferences from without a null check, so it relies on the manager skipping this
        // callback when no screen was current yet.
        manager->OnSwitchingScreens = [this](UIScreen* from, UIScreen* to) {
            events.push_back(from->gameObject().name() + ">" + to->gameObject().name());
        };
        manager->OnShowingScreen = [this](UIScreen* to) {
            events.push_back("show " + to->gameObject().name());
        };
    }
};

}  // namespace

TEST_F(ScreenSwitcherTest, ChildrenBecomeScreensNamedAfterTheirClassAndStartHidden) {
    ASSERT_EQ(manager->Screens.size(), 2u);
    EXPECT_EQ(home->gameObject().name(), "HomeScreen");
    EXPECT_EQ(shop->gameObject().name(), "ShopScreen");
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
}

TEST_F(ScreenSwitcherTest, ForwardThenBackThenAWarningOnAnEmptyStack) {
    EXPECT_EQ(manager->Show<HomeScreen>(), home);
    EXPECT_EQ(manager->Show<ShopScreen>(), shop);
    // The first Show had no current screen to push and the second pushed home, so two shows leave
    // one entry.
    EXPECT_EQ(manager->backStack.size(), 1u);
    manager->Back();
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->CurrentScreen(), home);
    EXPECT_TRUE(manager->backStack.empty());
    // The stack is empty now: this call logs the warning, keeps home current and adds no event.
    manager->Back();
    EXPECT_EQ(log.Count("[ScreenController] There is no screen on the back stack to go back to."),
              1);
    // A switch reports the pair first and the shown screen second. Back goes through the same two
    // callbacks as Show, so Show, Show, Back gives 1 + 2 + 2 = 5 entries.
    EXPECT_EQ(events, (std::vector<std::string>{"show HomeScreen", "HomeScreen>ShopScreen",
                                                "show ShopScreen", "ShopScreen>HomeScreen",
                                                "show HomeScreen"}));
    EXPECT_EQ(log.Count("[ScreenController] Showing screen HomeScreen"), 2);
}

TEST_F(ScreenSwitcherTest, ShowingTheCurrentScreenPushesItUnlessBack) {
    manager->Show<HomeScreen>();
    // Home is already current, yet it is pushed like a screen being left, and it stays active
    // although it is on both sides of the switch.
    manager->Show<HomeScreen>();
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_EQ(manager->backStack.size(), 1u);
    // With true the show counts as a step back: home is left without being pushed, so the stack
    // stays at one entry.
    manager->Show<ShopScreen>(true);
    EXPECT_EQ(manager->backStack.size(), 1u);
    manager->ClearBackStack();
    EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(ScreenSwitcherTest, AnUnlistedScreenLogsTwoErrorsAndChangesNothing) {
    manager->Show<HomeScreen>();
    // The type has no object under the manager. The lookup and the manager each log their own
    // error, and home must be neither replaced nor pushed.
    EXPECT_EQ(manager->Show<MissingScreen>(), nullptr);
    EXPECT_EQ(log.Count("[ScreenTransitionController] No Screen exists in List Screens"), 1);
    EXPECT_EQ(log.Count("[ScreenController] Could not find screen in list screens "), 1);
    EXPECT_EQ(manager->CurrentScreen(), home);
    EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(ScreenSwitcherTest, ElementsShowByTypeFirstMatchOnly) {
    auto* first =
        platform::GameObject::Create("i1", &home->transform())->AddComponent<InfoElement>();
    auto* second =
        platform::GameObject::Create("i2", &home->transform())->AddComponent<InfoElement>();
    auto* other =
        platform::GameObject::Create("o", &home->transform())->AddComponent<OtherElement>();
    for (ElementUI* e : std::vector<ElementUI*>{first, second, other}) {
        // Switched off up front, so an element found active later was activated by ShowElement.
        e->gameObject().SetActive(false);
        home->AddElementToList(e);
    }
    // Adding an element that is already listed is ignored, which keeps the size at 3.
    home->AddElementToList(first);
    EXPECT_EQ(home->elementUIList.size(), 3u);
    manager->Show<HomeScreen>();
    // Two elements have this type; the one added earlier is returned and the other stays inactive.
    EXPECT_EQ(home->ShowElement<InfoElement>(), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    home->ShowElement<OtherElement>();
    EXPECT_TRUE(first->gameObject().activeSelf());  // earlier element stays shown
    EXPECT_EQ(home->currentElementUI.get(), other);
    engine.Step();
    // Initialize ran once, although first was offered to the list twice and shown once.
    EXPECT_EQ(first->initialized, 1);
    home->RemoveElementToList(first);
    EXPECT_EQ(home->GetElement<InfoElement>(), second);
    // With both InfoElements removed, OtherElement is still listed but does not match the type, so
    // the lookup gives null.
    home->RemoveElementToList(second);
    EXPECT_EQ(home->GetElement<InfoElement>(), nullptr);
    EXPECT_EQ(log.Count("[ElementUIList] No element exists in List"), 1);
    EXPECT_EQ(home->ShowElement<InfoElement>(), nullptr);
    // Still 1 after two misses: GetElement logged this message, while ShowElement returned null
    // without repeating it.
    EXPECT_EQ(log.Count("[ElementUIList] No element exists in List"), 1);
}
