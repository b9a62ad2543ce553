#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/FrameRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Texture2D.h"

namespace platform {
namespace {

EngineConfig Small() {
    EngineConfig c;
    c.screenWidth = 200;
    c.screenHeight = 100;
    return c;
}

class FrameRendererTest : public ::testing::Test {
protected:
    Engine engine{Small()};
    Canvas* canvas = MakeCanvas();

    Canvas* MakeCanvas() {
        auto* c = CreateUIObject<Canvas>("Canvas");
        c->uiScaleMode = ScaleMode::ConstantPixelSize;
        return c;
    }
    // A rect at (x, y) from the bottom-left of the screen, w x h pixels.
    template <class T>
    T* At(const char* name, float x, float y, float w, float h, Transform* parent = nullptr) {
        T* g = CreateUIObject<T>(name, parent ? parent : &canvas->transform());
        RectTransform* rt = g->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        Vector2 origin{0, 0};
        if (parent)
            if (auto* prt = dynamic_cast<RectTransform*>(parent)) {
                Rect pr = prt->worldRect();
                origin = {pr.x, pr.y};
            }
        rt->SetAnchoredPosition({x - origin.x, y - origin.y});
        return g;
    }
    FrameImage Frame() {
        engine.Step();
        return FrameRenderer::Render();
    }
    // Screen pixel (x, y) from the bottom-left corner.
    static Color32 Px(const FrameImage& img, int x, int y) { return img.At(x, img.height - 1 - y); }
};

}  // namespace

TEST_F(FrameRendererTest, RectanglesInTheirColoursBackToFront) {
    At<Image>("back", 10, 10, 100, 50)->SetColor(Color(1, 0, 0, 1));
    At<Image>("front", 50, 20, 30, 20)->SetColor(Color(0, 0, 1, 1));
    FrameImage img = Frame();
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 100);
    EXPECT_EQ(Px(img, 15, 15), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 60, 30), Color32(0, 0, 255, 255));
    EXPECT_EQ(Px(img, 109, 59), Color32(255, 0, 0, 255));  // last pixel inside
    EXPECT_EQ(Px(img, 110, 30).r, 0);                      // first one outside
    EXPECT_EQ(Px(img, 5, 5).a, 255);                       // background is opaque
}

TEST_F(FrameRendererTest, GroupsFadeAndMasksClip) {
    At<Image>("base", 0, 0, 200, 100)->SetColor(Color(0, 0, 0, 1));
    auto* faded = At<Image>("faded", 10, 10, 20, 20);
    faded->SetColor(Color(1, 1, 1, 1));
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* window = At<Image>("window", 100, 10, 40, 40);
    window->SetColor(Color(0, 1, 0, 1));
    window->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    At<Image>("content", 90, 0, 100, 100, &window->transform())->SetColor(Color(1, 1, 0, 1));
    FrameImage img = Frame();
    Color32 half = Px(img, 20, 20);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(Px(img, 120, 30), Color32(255, 255, 0, 255));  // inside the mask
    EXPECT_EQ(Px(img, 95, 30), Color32(0, 0, 0, 255));       // clipped left of it
    EXPECT_EQ(Px(img, 150, 30), Color32(0, 0, 0, 255));      // and right of it
}

TEST_F(FrameRendererTest, PicturesSampleTheirTexture) {
    auto* tex = Texture2D::Create(2, 2);
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));
    tex->SetPixel(1, 0, Color(0, 1, 0, 1));
    tex->SetPixel(0, 1, Color(0, 0, 1, 1));
    tex->SetPixel(1, 1, Color(1, 1, 1, 1));
    auto* sprite = Sprite::Create("quads", {0, 0, 2, 2}, {0.5f, 0.5f}, 100, tex);
    auto* image = At<Image>("img", 0, 0, 40, 40);
    image->SetSprite(sprite);
    image->SetColor(Color(1, 1, 1, 1));
    auto* raw = At<RawImage>("raw", 100, 0, 40, 40);
    raw->SetTexture(tex);
    raw->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 35, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(Px(img, 5, 35), Color32(0, 0, 255, 255));
    EXPECT_EQ(Px(img, 135, 35), Color32(128, 128, 128, 255));  // tinted white
}

TEST_F(FrameRendererTest, LabelsDrawGlyphsInTheirColourInsideTheirBox) {
    auto* text = At<Text>("label", 20, 20, 160, 60);
    text->SetText("<b>HI</b>");
    text->SetFontSize(16);
    text->SetColor(Color(0, 1, 0, 1));
    text->SetAlignment(TextAnchor::MiddleCenter);
    FrameImage img = Frame();
    int ink = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color32 p = img.At(x, y);
            if (p == Color32(0, 255, 0, 255)) {
                ++ink;
                int sy = img.height - 1 - y;
                if (x < 20 || x >= 180 || sy < 20 || sy >= 80) ++outside;
            }
        }
    // "H" and "I" at 2 x 2 pixels per dot: H has 17 dots, I has 11 (tags are not drawn).
    EXPECT_EQ(ink, (17 + 11) * 4);
    EXPECT_EQ(outside, 0);
    // Centred: the ink spans the middle of the box.
    EXPECT_EQ(Px(img, 100 - 11, 50 + 6), Color32(0, 255, 0, 255));
}

TEST_F(FrameRendererTest, WorldSpritesUnderTheUi) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    cam->SetBackgroundColor(Color(0, 0, 0, 0));
    camGo->transform().SetPosition({0, 0, -10});
    auto* go = GameObject::Create("sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create("s", {0, 0, 200, 200});  // 2 x 2 world units
    r->color = Color(1, 0, 1, 1);
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 100, 50), Color32(255, 0, 255, 255));  // the centre of the screen
    EXPECT_EQ(Px(img, 100, 85), Color32(0, 0, 0, 255));      // 3.5 units up: outside
}

TEST(PngCodec, RoundTripAndRejectsOtherBytes) {
    FrameImage img(3, 2, Color32(1, 2, 3, 255));
    img.pixels[4] = Color32(200, 100, 50, 128);
    std::string error;
    std::string png = EncodePng(img, &error);
    ASSERT_FALSE(png.empty()) << error;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    FrameImage back;
    ASSERT_TRUE(DecodePng(png, back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, img.pixels);
    EXPECT_FALSE(DecodePng("not a picture", back, &error));
    EXPECT_FALSE(DecodePng(png.substr(0, png.size() / 2), back, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace platform
