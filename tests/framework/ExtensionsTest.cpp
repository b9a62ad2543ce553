/*
 * Covers the shared helpers for scene objects, angles, vectors, table cells, rich text tags,
 * screen shape and callbacks. Tests that touch game objects create a platform::Engine first and
 * step it by hand when a change is due at the end of a frame. Helpers that report problems do so
 * through the log, so a LogCapture is set up before the call and its entries are checked
 * afterwards. The remaining tests are plain input and output pairs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/common/ActionExtentions.h"
#include "framework/common/Extensions.h"
#include "framework/common/MultiScreen.h"
#include "framework/common/TextUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"

using platform::GameObject;
using platform::Vector3;

TEST(Extensions, SetLayerWithChildrenReachesInactiveDescendants) {
    platform::Engine engine;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* grandchild = GameObject::Create("grandchild", &child->transform());
    auto* sibling = GameObject::Create("sibling", &root->transform());
    // Inactive on purpose: the recursive call must not skip it, in contrast to SetLayerAllChildren
    // in the next test.
    grandchild->SetActive(false);

    Extensions::SetLayer(*root, 8);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(child->layer(), 0) << "the default changes the root only";

    Extensions::SetLayer(*root, 9, true);
    for (GameObject* go : {root, child, grandchild, sibling}) EXPECT_EQ(go->layer(), 9);
}

TEST(Extensions, NamedLayersOnOneObjectOrOnTheActiveTree) {
    platform::Engine engine;
    int card = platform::LayerMask::NameToLayer("Card");
    // Stops the test if the name is unknown, because the comparisons with card below would then
    // prove nothing.
    ASSERT_GE(card, 0);
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* hidden = GameObject::Create("hidden", &root->transform());
    hidden->SetActive(false);

    Extensions::SetLayer(*root, "Card");
    EXPECT_EQ(root->layer(), card);
    EXPECT_EQ(child->layer(), 0);

    Extensions::SetLayerAllChildren(*root, "Card");
    EXPECT_EQ(child->layer(), card);
    EXPECT_EQ(hidden->layer(), 0) << "inactive descendants are left";

    // Set up after the valid calls, so the single entry expected below belongs to the refused
    // name.
    platform::LogCapture log;
    Extensions::SetLayer(*child, "NoSuchLayer");
    EXPECT_EQ(child->layer(), card) << "an unknown name is refused";
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, platform::LogType::Error);
}

TEST(Extensions, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    platform::Engine engine;
    auto* parent = GameObject::Create("parent");
    // A parent without children is accepted and nothing happens.
    Extensions::DestroyAllChildren(parent->transform());
    for (int i = 0; i < 3; ++i) GameObject::Create("c", &parent->transform());
    Extensions::DestroyAllChildren(parent->transform());
    // Destruction is deferred, so code in the same frame still sees and counts the children. They
    // are gone after Step.
    EXPECT_EQ(parent->transform().childCount(), 3) << "still there within the frame";
    engine.Step();
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST(Extensions, ActivityRotationAndComponents) {
    platform::Engine engine;
    struct Marker : platform::Behaviour {};
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // Without a second argument the objects are switched off; GOArray below passes true to switch
    // them on again.
    Extensions::GOList({a, b});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    std::vector<GameObject*> both{a, b};
    Extensions::GOArray(both, true);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());

    a->transform().SetEulerAngles({30, 45, 10});
    // Sets the x and z angles to zero and keeps y at 45.
    Extensions::AnulateRotationExceptY(a->transform());
    Vector3 e = a->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);

    Marker* m = Extensions::GetOrAdd<Marker>(*a);
    // The second call has to find the component that the first one added; the count below shows
    // that no duplicate was made.
    EXPECT_EQ(Extensions::GetOrAdd<Marker>(*a), m);
    EXPECT_EQ(a->GetComponents<Marker>().size(), 1u);
}

TEST(Extensions, WrapAngleAndRemap) {
    struct Case {
        float angle, wrapped;
    };
    // The remainder by 360 comes first, then 360 is subtracted if the result is above 180: 190
    // becomes -170, 725 becomes 5, and 540 leaves exactly 180, which stays. Negative angles are
    // not raised, so -190 and -270 come back unchanged.
    for (Case c : {Case{190, -170}, Case{540, 180}, Case{-190, -190}, Case{360, 0}, Case{180, 180},
                   Case{-270, -270}, Case{0, 0}, Case{725, 5}})
        EXPECT_EQ(Extensions::WrapAngle(c.angle), c.wrapped) << c.angle;
    EXPECT_EQ(Extensions::Remap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_EQ(Extensions::Remap(15, 0, 10, 100, 200), 250.0f) << "no clamping";
    // 0.75 lies a quarter of the way from 0.5 to 1.5, and a quarter of 1080 is 270.
    EXPECT_EQ(Extensions::Remap(0.75f, 0.5f, 1.5f, 0, 1080), 270.0f);
}

TEST(Extensions, VectorAndColourCopies) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Extensions::With(v), v);
    // An empty optional keeps the component, so y can be set without repeating x. In Add further
    // down, an empty optional adds nothing.
    EXPECT_EQ(Extensions::With(v, std::nullopt, 7.0f), Vector3(1, 7, 3));
    EXPECT_EQ(Extensions::WithX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(Extensions::WithY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(Extensions::WithZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(Extensions::Add(v, std::nullopt, 2.0f), Vector3(1, 4, 3));
    EXPECT_EQ(Extensions::Add(v, 1.0f, 1.0f, 1.0f), Vector3(2, 3, 4));
    // Two equal points have no direction; the result is zero instead of a division by a length of
    // zero.
    EXPECT_EQ(Extensions::DirectionTo(v, v), Vector3::zero());
    EXPECT_EQ(Extensions::DirectionTo({0, 0, 0}, {0, 5, 0}), Vector3(0, 1, 0));
    platform::Color c = Extensions::SetAlpha(platform::Color::red(), 0.25f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.a, 0.25f);
    EXPECT_EQ(Extensions::WithA(c, 0.5f).a, 0.5f);
}

TEST(Extensions, StrictIntegerCells) {
    struct Case {
        const char* cell;
        int value;
        const char* warning;  // null: none
    };
    // Spaces are removed first, also between digits, so 1 200 reads as 1200 and the warning for "1
    // 2 x" quotes 12x. A decimal point is refused even when the fraction is zero. Failure returns
    // -1 and logs one warning. The smallest int is written as a subtraction because 2147483648
    // alone does not fit an int.
    const Case cases[] = {
        {"1 200", 1200, nullptr},
        {"-12", -12, nullptr},
        {"+5", 5, nullptr},
        {"\t42\n", 42, nullptr},
        {"3.0", -1, "Unable to convert '3.0' to an integer."},
        {"", -1, "Unable to convert '' to an integer."},
        {"1 2 x", -1, "Unable to convert '12x' to an integer."},
        {"2147483648", -1, "Unable to convert '2147483648' to an integer."},
        {"-2147483648", -2147483647 - 1, nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the entry count from including warnings of earlier
        // rows.
        platform::LogCapture log;
        EXPECT_EQ(Extensions::ConvertExcelToInt(c.cell), c.value) << c.cell;
        if (c.warning) {
            ASSERT_EQ(log.Entries().size(), 1u) << c.cell;
            EXPECT_EQ(log.Entries()[0].message, c.warning);
            EXPECT_EQ(log.Entries()[0].type, platform::LogType::Warning);
        } else {
            EXPECT_TRUE(log.Entries().empty()) << c.cell;
        }
    }
}

TEST(TextUtils, SizeAndColourTags) {
    EXPECT_EQ(TextUtils::TextWith("Hi", 40), "<size=40>Hi</size>");
    EXPECT_EQ(TextUtils::TextWith("Hi", "red"), "<color=red>Hi</color>");
    // With both a size and a colour, the size tag is the outer one.
    EXPECT_EQ(TextUtils::TextWith("Hi", "#00FF00", 12),
              "<size=12><color=#00FF00>Hi</color></size>");
    EXPECT_EQ(TextUtils::TextWith("Hi", platform::Color::red()), "<color=#FF0000>Hi</color>");
    EXPECT_EQ(TextUtils::TextWith("Hi", platform::Color(0.5f, 0.5f, 0.5f), 3),
              "<size=3><color=#808080>Hi</color></size>");
    // Alpha is left out of the tag, so a fully transparent black still gives #000000.
    EXPECT_EQ(TextUtils::TextWith("Hi", platform::Color(0, 0, 0, 0)), "<color=#000000>Hi</color>");
    // Ties go to the even neighbour: 1.5 / 255 scales back to 1.5 and becomes 2, where 0.5 went
    // down to 0.
    struct Channel {
        float value;
        const char* hex;
    };
    // 127.5 rounds to 128 (even); 0.5 / 255 gives 0.5, which rounds to 0; out of range clamps.
    for (Channel c :
         {Channel{0.5f, "808080"}, Channel{0.5f / 255.0f, "000000"},
          Channel{1.5f / 255.0f, "020202"}, Channel{2.0f, "FFFFFF"}, Channel{-1.0f, "000000"}})
        EXPECT_EQ(TextUtils::ColorHex({c.value, c.value, c.value, 1}), c.hex) << c.value;
}

// The longer side is divided by the shorter, so orientation does not matter, and the result must
// be below 1.65: 1649 / 1000 is a tablet, 1650 / 1000 is not. A width of 0 counts as no tablet.
TEST(MultiScreen, TabletShapesAreBelowTheRatio) {
    struct Case {
        int w, h;
        bool tablet;
    };
    for (Case c : {Case{2048, 1536, true}, Case{1080, 1920, false}, Case{1600, 2560, true},
                   Case{1080, 2400, false}, Case{1000, 1650, false}, Case{1000, 1649, true},
                   Case{0, 100, false}, Case{768, 1024, true}}) {
        platform::EngineConfig config;
        config.screenWidth = c.w;
        config.screenHeight = c.h;
        // The screen size is handed over when the engine is built, so each row needs an engine of
        // its own.
        platform::Engine engine(config);
        EXPECT_EQ(MultiScreen::IsIPad(), c.tablet) << c.w << "x" << c.h;
    }
}

TEST(ActionExtentions, CallsOnlyASetCallbackAndRoutesErrorsToTheHandler) {
    std::vector<std::string> calls;
    std::function<void()> none;
    std::function<void(int, std::string)> two = [&](int a, std::string b) {
        calls.push_back(std::to_string(a) + b);
    };
    std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) {
        calls.push_back(std::to_string(a + b + c + d));
    };
    // Invoking an empty std::function directly would throw std::bad_function_call; here the call
    // is skipped.
    ActionExtentions::SafeInvoke(none);
    ActionExtentions::SafeInvoke(two, 1, "x");
    ActionExtentions::SafeInvoke(four, 1, 2, 3, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"1x", "10"}));

    std::function<void(int)> throws = [](int v) {
        throw std::runtime_error("bad " + std::to_string(v));
    };
    // Without a handler the exception passes through to the caller.
    EXPECT_THROW(ActionExtentions::SafeInvoke(throws, 3), std::runtime_error);
    std::string caught;
    // The handler follows the callback's own arguments, and once it has run nothing is thrown to
    // the caller.
    ActionExtentions::SafeInvoke(throws, 3, [&](const std::exception& e) { caught = e.what(); });
    EXPECT_EQ(caught, "bad 3");
    // The thrown int is not a std::exception, so the handler receives a substitute with a fixed
    // message.
    std::function<void()> throwsInt = [] { throw 5; };
    ActionExtentions::SafeInvoke(throwsInt, [&](const std::exception& e) { caught = e.what(); });
    EXPECT_EQ(caught, "unknown exception");
    ActionExtentions::SafeInvoke(none, [&](const std::exception&) { caught = "handler ran"; });
    // Still the text of the previous case, which shows that an unset callback does not reach the
    // handler.
    EXPECT_EQ(caught, "unknown exception");
}
