/*
 * Checks how renderers hold materials, what they say they show and what becomes of their assets
 * when these go away. A renderer starts from a shared material and gets its own instance once
 * material() is called, so later changes stay with that renderer. The descriptions name the
 * picture, text or sprite, which lets a test tell what is shown without drawing.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "platform/core/Objects.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"
#include "platform/world/WorldAssets.h"

using namespace platform;
using namespace worldtest;

TEST(RendererTest, MaterialInstancesStayOnTheirRenderer) {
    Engine engine;
    Material* shared = Material::Create("CardFace");
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    auto icon = PictureLibrary::LoadTexture("Icons/7");
    // Asking for material() makes the instance on this first call, so the texture goes there and
    // the shared material keeps an empty slot.
    a->material()->SetTexture("_MainTex", icon);
    EXPECT_EQ(a->material(), a->material());  // made once
    EXPECT_NE(a->material(), shared);
    EXPECT_EQ(a->material()->name, "CardFace (Instance)");
    EXPECT_EQ(shared->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->material()->mainTexture(), icon);

    // A copy gets its own instance; the shared material stays shared.
    GameObject* copy = Instantiate(a->gameObject());
    auto* ca = copy->GetComponent<MeshRenderer>();
    EXPECT_NE(ca->material(), a->material());
    // The copy's instance starts with the texture of the one it was copied from, but from then on
    // the two change separately, as the colour shows.
    EXPECT_EQ(ca->material()->mainTexture(), icon);
    ca->material()->SetColor(Color::red());
    EXPECT_EQ(a->material()->color(), Color::white());
    GameObject* copyB = Instantiate(b->gameObject());
    EXPECT_EQ(copyB->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
}

TEST(RendererTest, NamedSlotsDefaultsAndClearing) {
    Material m;
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_EQ(m.color(), Color::white());
    // An unset named colour reads as clear, unlike the main colour, which reads as white. Reading
    // an unset slot does not create it, so HasProperty stays false below.
    EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
    EXPECT_EQ(m.GetTextureScale("_Fontcard"), Vector2::one());
    EXPECT_FALSE(m.HasProperty("_Fontcard"));
    Engine engine;
    Texture2D* t = Texture2D::Create(2, 2, "frame");
    m.SetTexture("_Fontcard", t);
    m.SetTextureOffset("_backcard", {0.5f, 0});
    EXPECT_EQ(m.GetTexture("_Fontcard"), t);
    EXPECT_EQ(m.GetTextureOffset("_backcard"), Vector2(0.5f, 0));
    m.SetTexture("_Fontcard", nullptr);  // a record without an outline clears the slot
    EXPECT_EQ(m.GetTexture("_Fontcard"), nullptr);
    // The slot counts as present once it has been set, even when it now holds null.
    EXPECT_TRUE(m.HasProperty("_Fontcard"));
}

TEST(RendererTest, DescriptionsSayWhatIsShown) {
    Engine engine;
    GameObject* card = GameObject::Create("Card");
    auto* face = card->AddComponent<MeshRenderer>();
    face->material()->SetMainTexture(PictureLibrary::LoadTexture("Icons/Fire_1"));
    GameObject* label = GameObject::Create("Label", &card->transform());
    label->AddComponent<TextMesh>()->text = "+10";
    GameObject* badge = GameObject::Create("Badge", &card->transform());
    badge->AddComponent<SpriteRenderer>()->sprite = PictureLibrary::LoadSprite("Badges/New");
    badge->SetActive(false);
    EXPECT_EQ(face->Describe(), "picture Icons/Fire_1");
    EXPECT_EQ(label->GetComponent<TextMesh>()->Describe(), "text \"+10\"");
    EXPECT_EQ(badge->GetComponent<SpriteRenderer>()->Describe(), "sprite Badges/New");
    // The badge's object is inactive, which hides it but leaves its description readable.
    EXPECT_FALSE(badge->GetComponent<SpriteRenderer>()->isVisible());
    EXPECT_TRUE(face->isVisible());
    Bounds b = face->bounds();
    EXPECT_EQ(b.size(), Vector3::one());
}

TEST(RendererTest, InstancesLiveWithTheirRendererAndTexturesReadNullWhenGone) {
    Engine engine;
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    // The Ref watches the instance without keeping it alive: it turns false once the renderer's
    // object is gone. Destroy needs the step below to take effect.
    Ref<Material> instance(r->material());
    Texture2D* t = Texture2D::Create(4, 4, "temp");
    instance->SetMainTexture(t);
    WorldAssets::Release(t);
    EXPECT_EQ(instance->mainTexture(), nullptr);
    Destroy(&r->gameObject());
    engine.Step();
    EXPECT_FALSE(instance);
}
