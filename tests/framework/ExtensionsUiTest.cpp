/*
 * Checks the helpers that change the alpha of images and texts and the colours of materials, using
 * real components created under an engine. The alpha helpers must leave red, green and blue as
 * they were, so the tests compare whole colours after a change. The material helpers write one
 * named property, on a single material or on a list of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/common/Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Material.h"
#include "platform/world/TextMesh.h"

using platform::Color;

TEST(ExtensionsUi, AlphaOfGraphicsAndTexts) {
    platform::Engine engine;
    auto* image = platform::CreateUIObject<platform::Image>("Image", nullptr);
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    Extensions::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color(), (Color{0.1f, 0.2f, 0.3f, 0.25f}));

    // Returns the component itself and not a copy, so further calls can be chained onto it, as
    // with SetText below.
    platform::Image& same = Extensions::ChangeAlpha(*image, 0.5f);
    EXPECT_EQ(&same, image) << "chainable";
    EXPECT_EQ(image->color().a, 0.5f);

    auto* text = platform::CreateUIObject<platform::Text>("Text", nullptr);
    text->SetColor({1, 0, 0, 1});
    Extensions::ChangeAlpha(*text, 0.1f).SetText("chained");
    EXPECT_EQ(text->text(), "chained");
    Extensions::SetTextFade(*text, 0.75f);
    EXPECT_EQ(text->color(), (Color{1, 0, 0, 0.75f}));

    // TextMesh exposes its colour as a plain field while Text has a setter, yet both go through
    // the same helper name.
    auto* label = platform::GameObject::Create("Label")->AddComponent<platform::TextMesh>();
    label->color = {0, 1, 0, 1};
    Extensions::SetTextFade(*label, 0);
    EXPECT_EQ(label->color, (Color{0, 1, 0, 0}));
}

TEST(ExtensionsUi, MaterialColours) {
    platform::Engine engine;
    platform::Material* a = platform::Material::Create("a");
    platform::Material* b = platform::Material::Create("b");
    Extensions::SetColorMaterial(*a, "_TintColor", {1, 0, 0, 1});
    EXPECT_EQ(a->GetColor("_TintColor"), (Color{1, 0, 0, 1}));
    // A material can hold several colours by name. Writing _TintColor must leave the main colour
    // white.
    EXPECT_EQ(a->color(), Color::white()) << "only the named property";
    std::vector<platform::Material*> both{a, b};
    // _Color is the property that color() reads, so the change shows there for both materials.
    Extensions::SetColorMaterials(both, "_Color", {0, 0, 1, 0.5f});
    EXPECT_EQ(a->color(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(b->color(), (Color{0, 0, 1, 0.5f}));
}
