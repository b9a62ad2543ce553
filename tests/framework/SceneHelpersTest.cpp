/*
 * Exercises the scene helpers on small object trees: component and interface lookup, cached
 * component lists, transform maths, sprite and texture lookup, image fitting and a generated mesh.
 * The fixture gives each test its own engine and captures the log, since some failed lookups
 * return null and report it there while others throw. Destruction takes effect when a frame ends,
 * so checks on destroyed objects come after Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/ultis/GameObjectExtensions.h"
#include "framework/engine/ultis/GameObjectUltis.h"
#include "framework/engine/ultis/MeshUtility.h"
#include "framework/engine/ultis/ResourceExtension.h"
#include "framework/engine/ultis/TransformExtension.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"

using namespace WispEngine::Ultis;

namespace {

// Has no link to the component classes, so finding it on an object means looking at a component's
// other base.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : platform::Behaviour, IGreeter {
    std::string Greet() const override { return "hi"; }
};
struct Plain : platform::Behaviour {};

class SceneHelpersTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::LogCapture log;
};

}  // namespace

TEST_F(SceneHelpersTest, ComponentAndInterfaceQueries) {
    // A chain of three with a Greeter at the top and the bottom and none in the middle, so each
    // query shows where it starts and how far it goes.
    auto* root = platform::GameObject::Create("root");
    auto* child = platform::GameObject::Create("child", &root->transform());
    auto* leaf = platform::GameObject::Create("leaf", &child->transform());
    root->AddComponent<Plain>();
    auto* rootGreeter = root->AddComponent<Greeter>();
    auto* leafGreeter = leaf->AddComponent<Greeter>();
    leaf->AddComponent<Plain>();

    EXPECT_EQ(GameObjectUltis::GetOrAddComponent<Plain>(*root), root->GetComponent<Plain>());
    // The child has no Plain yet, so this call adds one, while the call above returned the
    // existing one.
    EXPECT_NE(GameObjectUltis::GetOrAddComponent<Plain>(*child), nullptr);
    EXPECT_EQ(GameObjectExtensions::GetInterface<IGreeter>(*root), rootGreeter);
    EXPECT_EQ(GameObjectExtensions::GetInterface<IGreeter>(*child), nullptr);
    EXPECT_EQ(GameObjectExtensions::GetInterfacesInChildren<IGreeter>(*root).size(), 2u);
    EXPECT_EQ(GameObjectExtensions::GetInterfaceInChildren<IGreeter>(*child), leafGreeter);
    // Plain is a component class and not an interface; asking for it throws instead of giving an
    // empty list.
    EXPECT_THROW(GameObjectExtensions::GetInterfaces<Plain>(*root), std::invalid_argument);

    // The flag says whether the search starts at the object itself. From the leaf, true finds its
    // own Greeter, and false goes up past the child to the root's.
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Greeter>(*leaf, true), leafGreeter);
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Greeter>(*leaf, false), rootGreeter);
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Greeter>(*child, false), rootGreeter);

    auto types = GameObjectExtensions::getAllComponentStringType(leaf);
    ASSERT_TRUE(types.has_value());
    auto names = GameObjectExtensions::convertStrings(*types);
    ASSERT_EQ(names.size(), 3u);  // transform, greeter, plain
    EXPECT_NE(names[1].find("Greeter"), std::string::npos);
    EXPECT_FALSE(GameObjectExtensions::getAllComponentStringType(nullptr).has_value());

    GameObjectExtensions::SetLayerRecursively(*root, 6);
    EXPECT_EQ(leaf->layer(), 6);
    child->SetActive(false);
    // The leaf is off only through its parent; the object returned is the child, whose own switch
    // is off.
    EXPECT_EQ(GameObjectExtensions::findInActiveObject({root, leaf, child}), child);
    // A Ref can still be asked about its target after the target is destroyed, which the plain
    // pointer can't.
    platform::Ref<Greeter> ref(leafGreeter);
    EXPECT_FALSE(GameObjectExtensions::IsDestroyed(ref));
    GameObjectExtensions::DestroyAllChildren(*root);
    EXPECT_EQ(root->transform().childCount(), 1);  // gone at the end of the frame
    engine.Step();
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_TRUE(GameObjectExtensions::IsDestroyed(ref));
}

TEST_F(SceneHelpersTest, FindAndCleanWalksFromTheEnd) {
    std::vector<std::string> v{"a", "b", "c"};
    // From the end: "c" matches the second test and is removed, then "b" matches the first and
    // ends the walk. "a" would match too but is not reached, and the found item stays in the list.
    auto found = GameObjectExtensions::FindAndClean<std::string>(
        v, [](const std::string& s) { return s == "a" || s == "b"; },
        [](const std::string& s) { return s == "c"; });
    EXPECT_EQ(found, "b");
    EXPECT_EQ(v, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SceneHelpersTest, MonosAreCachedUntilTheSceneChanges) {
    platform::GameObject::Create("one")->AddComponent<Plain>();
    // The list is held behind static calls and may date from an earlier test, so it is dropped
    // before the first count.
    MonoBehaviorExtension::changeScene();
    std::size_t first = MonoBehaviorExtension::Monos().size();
    auto* hidden = platform::GameObject::Create("two");
    hidden->AddComponent<Plain>();
    hidden->SetActive(false);
    EXPECT_EQ(MonoBehaviorExtension::Monos().size(), first);
    MonoBehaviorExtension::changeScene();
    EXPECT_EQ(MonoBehaviorExtension::Monos().size(), first + 1);  // inactive ones count
    // Drops the list again, so that it doesn't keep components of this test's engine.
    MonoBehaviorExtension::changeScene();
}

TEST_F(SceneHelpersTest, TransformHelpers) {
    auto* go = platform::GameObject::Create("t");
    auto& t = go->transform();
    t.SetLocalPosition({0, 5, 7});
    // A positive angle turns clockwise: (0, 5) goes to (5, 0), where a counter-clockwise turn
    // would give (-5, 0). The depth of 7 is untouched.
    TransformExtension::TranposeAroundLocal2D(t, {0, 0}, 90);
    EXPECT_NEAR(t.localPosition().x, 5, 1e-4);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4);
    EXPECT_EQ(t.localPosition().z, 7);
    TransformExtension::setLocalPosition2D(t, {1, 2});
    TransformExtension::setLocaPosZ(t, 3);
    EXPECT_EQ(t.localPosition(), platform::Vector3(1, 2, 3));
    TransformExtension::RotationDirect2D(t, {0, 1});  // up, minus 90: no turn
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3);
    // With RIGHT no quarter turn is taken off, so a direction to the left gives its plain angle of
    // 180.
    TransformExtension::RotationDirect2D(t, {-1, 0}, FacingDirection::RIGHT);
    EXPECT_NEAR(t.eulerAngles().z, 180, 1e-3);
    platform::Transform* child = TransformExtension::AddChild(t, "kid");
    EXPECT_EQ(child->parent(), &t);
    EXPECT_EQ(child->gameObject().name(), "kid");
    EXPECT_EQ(child->localScale(), platform::Vector3::one());

    platform::GameObject::Create("Main")->AddComponent<platform::Camera>();
    auto* ui = platform::GameObject::Create("UI")->AddComponent<platform::Camera>();
    EXPECT_EQ(CameraExtension::getCameraByName("UI"), ui);
    EXPECT_EQ(CameraExtension::getCameraByName("none"), nullptr);
    EXPECT_TRUE(Layers::LayerInLayerMask(3, 8));
    // Mask 8 is the bit of layer 3. The layer number wraps at 32, so 35 counts as 3 and is found
    // as well.
    EXPECT_TRUE(Layers::LayerInLayerMask(35, 8));
    EXPECT_FALSE(Layers::LayerInLayerMask(4, 8));
}

TEST_F(SceneHelpersTest, AtlasAndTextureCaches) {
    for (const char* name : {"Atlas/red", "Atlas/blue"}) {
        std::string n = std::string(name).substr(6);
        // The name is captured by value because the factory can run after this pass of the loop
        // has ended.
        platform::Resources::RegisterAsset<platform::Sprite>(name, [n] {
            return std::make_unique<platform::Sprite>(n, platform::Rect{0, 0, 8, 8});
        });
    }
    AtlasLoader atlas("Atlas");
    EXPECT_EQ(atlas.atlasCount(), 2);
    ASSERT_NE(atlas.getAtlas("red"), nullptr);
    EXPECT_EQ(atlas.getAtlas("green"), nullptr);
    EXPECT_EQ(log.Count("The Provided atlas `green` does not exist!"), 1);
    AtlasLoader none("Nothing");
    EXPECT_EQ(log.Count("The Provided Base-Atlas Sprite `Nothing` does not exist!"), 1);
    EXPECT_EQ(ResourceExtension::LoadAtlas("Atlas", "blue")->name(), "blue");
    // Here a missing sprite throws, while getAtlas returns null and logs.
    EXPECT_THROW(ResourceExtension::LoadAtlas("Atlas", "pink"), std::out_of_range);
    EXPECT_EQ(SpriteExtends::loadSprite("red"), nullptr);

    CacheTexture2D cache;
    platform::Texture2D a(1, 1), b(1, 1);
    a.name = "a";
    b.name = "b";
    cache.addTexture(&a);
    cache.addTexture(&b);
    // Adding the same texture again is not filtered out, hence three entries at the end.
    cache.addTexture(&a);
    EXPECT_EQ(cache.getTextureByName("b"), &b);
    EXPECT_EQ(cache.getTextureByName("c"), nullptr);
    EXPECT_EQ(cache._cacheTexture.size(), 3u);
}

TEST_F(SceneHelpersTest, SetSpriteFitsTheBox) {
    auto* image = platform::CreateUIObject<platform::Image>("img");
    // A scale other than one shows that fitting changes the size and leaves the scale alone.
    image->transform().SetLocalScale({2, 2, 2});
    struct Case {
        float w, h, ew, eh;
    };
    // The longer side is brought to 100 and the other follows. For 30 by 70 the width is 30 * 100
    // / 70 = 42.86, and the fraction is cut off to 42, not rounded to 43.
    for (Case c : {Case{200, 100, 100, 50}, Case{100, 200, 50, 100}, Case{30, 70, 42, 100}}) {
        auto* s = platform::Sprite::Create("s", {0, 0, c.w, c.h});
        ImageExtension::SetSprite(*image, s, {100, 100});
        EXPECT_EQ(image->rectTransform()->sizeDelta(), (platform::Vector2{c.ew, c.eh})) << c.w;
        EXPECT_EQ(image->transform().localScale(), platform::Vector3(2, 2, 2));
    }
    // Without a sprite there is nothing to fit, and the image's object is switched off.
    ImageExtension::SetSprite(*image, nullptr, {100, 100});
    EXPECT_FALSE(image->gameObject().activeSelf());
}

TEST_F(SceneHelpersTest, ArchMesh) {
    platform::Mesh* mesh = MeshUtility::GenerateArchMesh(2, 90);
    // The points run along the arc from (2, 0) to (0, 2), both ends included, with no extra point
    // at the centre.
    ASSERT_EQ(mesh->vertices.size(), 101u);
    EXPECT_NEAR(mesh->vertices[0].x, 2, 1e-5);
    EXPECT_NEAR(mesh->vertices[100].y, 2, 1e-5);
    EXPECT_NEAR(mesh->vertices[100].x, 0, 1e-5);
    // A polygon of 101 corners splits into 101 - 2 = 99 triangles of three indexes each.
    EXPECT_EQ(mesh->triangles.size(), 99u * 3);
    for (int index : mesh->triangles) EXPECT_LT(index, 101);
    EXPECT_EQ(mesh->normals[50], platform::Vector3(0, 0, 1));
    EXPECT_EQ(mesh->colors[3], platform::Color::white());
}
