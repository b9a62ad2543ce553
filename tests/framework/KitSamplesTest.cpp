/*
 * Exercises the small framework helpers one at a time, each against a platform engine created for
 * that test. The wheel tests share a fixture that wires up a spinner, a result text and a piece
 * template, then drive spawning, spinning and finishing by calling the component and advancing
 * engine time. The others build their own objects and compare results with values worked out by
 * hand: collision casts, texture quarters, sprite and colour picking, and colour merging. Objects
 * are created after the engine, so it must stay the first thing built in each test that has one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/common/ColoredFoldoutGroupAttribute.h"
#include "framework/common/PhysicsHelper.h"
#include "framework/common/TextureUtils.h"
#include "framework/common/WheelSpin.h"
#include "framework/engine/core/ImageSpritePicker.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Physics.h"

namespace {

// A wheel of four items, so each slice covers 90 degrees. The tests below rely on that count and
// on the item order: gold, gem, card, nothing.
class WheelSpinTest : public ::testing::Test {
protected:
    // Declared first because members initialise in declaration order: the engine exists before the
    // initialisers below create objects.
    platform::Engine engine;
    WheelSpin* wheel = platform::GameObject::Create("wheel")->AddComponent<WheelSpin>();
    platform::GameObject* spinnerObject = platform::GameObject::Create("spinner");
    platform::Text* result = platform::CreateUIObject<platform::Text>("result");
    // The text sits on a child of the piece, so the lookup of a slice's label has to search
    // children, not just the piece itself.
    platform::GameObject* piece = engine.BuildTemplate([] {
        auto* p = platform::GameObject::Create("piece");
        platform::GameObject::Create("label", &p->transform())->AddComponent<platform::Text>();
        return p;
    });
    WheelSpinTest() {
        wheel->spinner = &spinnerObject->transform();
        wheel->resultText = result;
        wheel->dataWheelSpin.piecePrefab = piece;
        wheel->dataWheelSpin.wheelItems = {"gold", "gem", "card", "nothing"};
    }
};

}  // namespace

TEST_F(WheelSpinTest, SlicesSitOnTheirChordMiddles) {
    wheel->SpawnPieces();
    auto& t = spinnerObject->transform();
    ASSERT_EQ(t.childCount(), 4);
    platform::Vector3 first = t.GetChild(0)->localPosition();
    // The middle of a chord lies at radius times the cosine of half the slice angle; 70.71 is 100
    // * cos(45).
    EXPECT_NEAR(first.magnitude(), 70.71f, 0.01f);
    // Up is 90 degrees in atan2 terms, and the first slice's middle is half a slice further on, at
    // 135.
    EXPECT_NEAR(std::atan2(first.y, first.x) * 180 / M_PI, 90 + 45, 1e-3);  // 45 CCW from up
    EXPECT_EQ(t.GetChild(2)->GetComponentInChildren<platform::Text>()->text(), "card");
    // Spawning from an empty item list adds nothing and leaves the four existing pieces in place.
    wheel->dataWheelSpin.wheelItems.clear();
    wheel->SpawnPieces();
    EXPECT_EQ(t.childCount(), 4);
}

TEST_F(WheelSpinTest, OneSpinAtATimeLastingDurationTimesTurns) {
    // Equal bounds remove the randomness from the number of turns; the final angle still varies,
    // so it is checked as a range.
    wheel->minSpinCount = wheel->maxSpinCount = 2;
    int completed = 0;
    wheel->onCompleted.AddListener([&] { ++completed; });
    wheel->StartSpin();
    // Kept before the second StartSpin, so the result is later compared with the first spin's
    // angle. The second call must be ignored while the wheel turns, which the single completion
    // confirms.
    float angle = wheel->lastFinalAngle;
    wheel->StartSpin();
    EXPECT_EQ(wheel->lastTurns, 2);
    // Two turns end somewhere in the second revolution, from 360 up to but not including 720.
    EXPECT_GE(angle, 360.0f);
    EXPECT_LT(angle, 720.0f);
    // Two turns take about 4 seconds: the wheel still spins at 3.9 and has stopped at 4.1.
    engine.Advance(3.9);
    EXPECT_TRUE(wheel->isSpinning);
    engine.Advance(0.2);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(completed, 1);
    // Whole revolutions are dropped and the rest is divided by the slice width: 500 leaves 140,
    // and 140 / 90 gives index 1, gem.
    int index = static_cast<int>(std::fmod(angle, 360.0f) / 90.0f);
    EXPECT_EQ(result->text(), "Result: " + wheel->dataWheelSpin.wheelItems[index]);
}

TEST_F(WheelSpinTest, FinishPicksTheSliceUnderTheAngle) {
    // 820 leaves 100 after two revolutions, which falls in the second slice, 90 to 180.
    wheel->FinishSpin(720 + 100);
    EXPECT_EQ(result->text(), "Result: gem");
    // An exact multiple of 360 leaves 0 and belongs to the first slice, not the last.
    wheel->FinishSpin(360 * 3);
    EXPECT_EQ(result->text(), "Result: gold");
}

TEST(PhysicsHelperTest, LayerMasksReverseVectorsAndCasts) {
    platform::Engine engine;
    auto* go = platform::GameObject::Create("box");
    go->SetLayer(3);
    // A mask holds one bit per layer: layer 3 is 1 << 3 = 8, while 4 is the bit of layer 2.
    EXPECT_TRUE(PhysicsHelper::IsInLayerMask(*go, 8));
    EXPECT_FALSE(PhysicsHelper::IsInLayerMask(*go, 4));
    // The result is the unit vector from the first point to the second; equal points give zero
    // rather than a division by zero.
    EXPECT_EQ(PhysicsHelper::ReverseVector(platform::Vector2{1, 1}, platform::Vector2{1, 1}),
              (platform::Vector2{0, 0}));
    EXPECT_EQ(PhysicsHelper::ReverseVector(platform::Vector3{0, 0, 0}, platform::Vector3{0, 3, 0}),
              (platform::Vector3{0, 1, 0}));

    auto* self = go->AddComponent<platform::BoxCollider>();
    auto make = [](const char* name, platform::Vector3 at, bool trigger, int layer) {
        auto* o = platform::GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<platform::BoxCollider>()->SetIsTrigger(trigger);
    };
    // "far" is created before "near" so that the order of the hits can't come from creation order.
    // The other three are each left out for a different reason: a trigger, an ignored layer pair,
    // and a box 5 units off the path.
    make("far", {6, 0, 0}, false, 0);
    make("near", {3, 0, 0}, false, 0);
    make("trigger", {2, 0, 0}, true, 0);
    make("ignored", {4, 0, 0}, false, 5);
    make("beside", {3, 5, 0}, false, 0);
    // The casting box is on layer 3, so this pair hides the layer 5 box and must be set before the
    // cast.
    platform::Physics::IgnoreLayerCollision(3, 5);
    auto hits = PhysicsHelper::CheckCollisions(*self, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "near");
    // Distance is the travel until the faces touch, not between centres: 3 minus half a unit for
    // each box is 2.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-5);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "far");
    // A reach of 1.5 stops short of the first contact at 2.
    EXPECT_TRUE(PhysicsHelper::CheckCollisions(*self, {1, 0}, 1.5f).empty());
}

TEST(TextureSplit, QuartersInOrderDroppingAnOddEdge) {
    platform::Engine engine;
    platform::Texture2D source(5, 3);
    // Each pixel's colour encodes its own coordinates, so a pixel copied from the wrong place
    // shows up as a wrong colour.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.SetPixel(x, y, platform::Color(x / 10.0f, y / 10.0f, 0, 1));
    auto parts = TextureUtils::SplitTexture(source);
    ASSERT_EQ(parts.size(), 4u);
    // Halving 5 by 3 with integer division gives 2 by 1 quarters, so column 4 and row 2 are
    // dropped. The order runs along x first, then y.
    const int origins[4][2] = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parts[i]->width(), 2);
        EXPECT_EQ(parts[i]->height(), 1);
        // Reads the second pixel of each quarter; for the last quarter that is source pixel (3,
        // 1).
        EXPECT_EQ(parts[i]->GetPixel32(1, 0), source.GetPixel32(origins[i][0] + 1, origins[i][1]))
            << i;
        EXPECT_EQ(parts[i]->applyCount(), 1);
    }
}

TEST(SpritePicker, FramesColoursAndSwitchForm) {
    platform::Engine engine;
    auto* image = platform::CreateUIObject<platform::Image>("img");
    auto* picker = image->gameObject().AddComponent<WispEngine::Core::ImageSpritePicker>();
    auto* s0 = platform::Sprite::Create("s0", {0, 0, 10, 10});
    auto* s1 = platform::Sprite::Create("s1", {0, 0, 40, 20});
    picker->frames = {s0, s1};
    picker->colors = {platform::Color::red()};
    image->SetColor(platform::Color::blue());
    picker->setFrameIndex(1);
    EXPECT_EQ(image->sprite(), s1);
    EXPECT_EQ(image->color(), platform::Color::blue());  // no colour for index 1
    picker->setFrameIndex(0);
    EXPECT_EQ(image->color(), platform::Color::red());
    // Index 1 now has a colour, so a red image after the next call shows that the bool overload
    // skips colours altogether.
    picker->colors.push_back(platform::Color::green());
    picker->setFrameIndex(true);
    EXPECT_EQ(image->sprite(), s1);
    EXPECT_EQ(image->color(), platform::Color::red());  // the switch form leaves the colour
    picker->isPixelPerfect = true;
    // There are only two frames, so index 5 leaves s1 showing, and the pixel-perfect option still
    // sizes the rectangle to that sprite's 40 by 20.
    picker->setFrameIndex(5);
    EXPECT_EQ(image->sprite(), s1);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (platform::Vector2{40, 20}));
}

TEST(ColoredFoldout, CombineTakesTheLargerChannel) {
    ColoredFoldoutGroupAttribute a("Group");
    EXPECT_EQ(a.A, 0);
    ColoredFoldoutGroupAttribute b("Group", 0.5f, 0.1f, 1, 0.2f);
    a.R = 0.7f;
    // Each channel is merged on its own: red keeps 0.7 over 0.5, while alpha rises from 0 to 0.2.
    a.CombineValuesWith(b);
    EXPECT_FLOAT_EQ(a.R, 0.7f);
    EXPECT_FLOAT_EQ(a.G, 0.1f);
    EXPECT_FLOAT_EQ(a.B, 1);
    EXPECT_FLOAT_EQ(a.A, 0.2f);
}
