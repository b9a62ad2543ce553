/*
 * Checks tweens on materials, cameras, sprites and 3D text. One table runs each tween for a second
 * and compares the value read at the start, halfway and at the end. A second test takes the
 * targets away mid-flight and expects the tweens to vanish without completing. Both advance a real
 * engine, and the table's cases share one set of targets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WorldTweens.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"
#include "platform/world/WorldAssets.h"

using namespace platform;

namespace {

class WorldTweensTest : public ::testing::Test {
protected:
    Engine engine;
    Material* material = Material::Create("Card");
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    SpriteRenderer* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    TextMesh* text = GameObject::Create("Label")->AddComponent<TextMesh>();
};

}  // namespace

TEST_F(WorldTweensTest, EachTweenReachesItsTarget) {
    struct Case {
        std::string name;
        std::function<Tween()> make;
        std::function<float()> read;
        float start, end;
    };
    // Gives the named colour a known start with blue at 0, which the "named colour" case takes as
    // its start value.
    material->SetColor("_Glow", Color(0, 0, 0, 1));
    // Order matters for the material: the colour case ends with alpha 0.5, where the fade case
    // begins. Its reading adds green and alpha, going from 1 + 1 = 2 to 0 + 0.5.
    const std::vector<Case> cases = {
        {"material colour", [&] { return tweens::ColorTo(*material, Color(1, 0, 0, 0.5f), 1); },
         [&] { return material->color().g + material->color().a; }, 2, 0.5f},
        {"material fade", [&] { return tweens::Fade(*material, 1, 1); },
         [&] { return material->color().a; }, 0.5f, 1},
        {"named colour", [&] { return tweens::ColorTo(*material, Color(0, 0, 1, 1), 1, "_Glow"); },
         [&] { return material->GetColor("_Glow").b; }, 0, 1},
        {"texture offset",
         [&] {
             return tweens::TextureOffset(*material, {0.5f, 0.25f}, 1);
         },
         [&] { return material->mainTextureOffset().x + material->mainTextureOffset().y; }, 0,
         0.75f},
        {"field of view", [&] { return tweens::FieldOfView(*camera, 30, 1); },
         [&] { return camera->fieldOfView(); }, 60, 30},
        {"orthographic size", [&] { return tweens::OrthographicSize(*camera, 9, 1); },
         [&] { return camera->orthographicSize(); }, 5, 9},
        {"sprite colour", [&] { return tweens::ColorTo(*sprite, Color(0, 1, 1, 1), 1); },
         [&] { return sprite->color.r; }, 1, 0},
        {"sprite fade", [&] { return tweens::Fade(*sprite, 0.25f, 1); },
         [&] { return sprite->color.a; }, 1, 0.25f},
        {"3D text fade", [&] { return tweens::Fade(*text, 0, 1); }, [&] { return text->color.a; },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.read(), c.start, 1e-4f);
        c.make().SetEase(Ease::Linear);
        engine.Advance(0.5);
        // For the field of view, going from 60 to 30, this expects 45 within about 1.5, which
        // leaves room for the frame not landing exactly on half a second.
        EXPECT_NEAR(c.read(), (c.start + c.end) / 2, std::abs(c.end - c.start) * 0.05f + 1e-3f);
        engine.Advance(0.55);
        EXPECT_NEAR(c.read(), c.end, 1e-4f);
    }
}

TEST_F(WorldTweensTest, TweensOfADestroyedTargetStopSilently) {
    int completions = 0;
    tweens::ColorTo(*material, Color(1, 0, 0, 1), 1).OnComplete([&] { ++completions; });
    tweens::FieldOfView(*camera, 20, 1).OnComplete([&] { ++completions; });
    tweens::Fade(*sprite, 0, 1).OnComplete([&] { ++completions; });
    engine.Advance(0.3);
    // Targets go away in three ways: a released asset, a destroyed game object and a single
    // destroyed component. Each must end its tween without a completion.
    EXPECT_TRUE(WorldAssets::Release(material));
    Destroy(&camera->gameObject());
    Destroy(sprite);
    engine.Advance(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens::ActiveCount(), 0);
}
