/*
 * Renders small scenes of UI, sprites, meshes and text, then checks single pixels of the resulting
 * image, and also tests the PNG encoder and decoder. The base fixture owns an engine and a
 * pixel-sized canvas; the derived one adds a perspective main camera. A test builds its objects,
 * calls Frame() to step the engine once and draw, and reads the colours back. Image rows run from
 * the top, while the tests count y from the bottom, so Px and InkOf flip the row. Sample points
 * sit a little inside or outside the computed edges, so rounding does not decide a result.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"
#include "platform/world/Texture2D.h"

namespace platform {
namespace {

// With 200 x 100 pixels the screen centre is (100, 50), the point from which the world tests
// measure.
EngineConfig Small() {
    EngineConfig c;
    c.screenWidth = 200;
    c.screenHeight = 100;
    return c;
}

class FrameRendererTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the engine already exists when MakeCanvas
    // runs for the next one. Keep this order.
    Engine engine{Small()};
    Canvas* canvas = MakeCanvas();

    Canvas* MakeCanvas() {
        auto* c = CreateUIObject<Canvas>("Canvas");
        // One canvas unit is one pixel, so the sizes given to At can be compared with image
        // coordinates directly.
        c->uiScaleMode = ScaleMode::ConstantPixelSize;
        return c;
    }
    // A rect at (x, y) from the bottom-left of the screen, w x h pixels.
    template <class T>
    T* At(const char* name, float x, float y, float w, float h, Transform* parent = nullptr) {
        T* g = CreateUIObject<T>(name, parent ? parent : &canvas->transform());
        RectTransform* rt = g->rectTransform();
        // With both anchors and the pivot in the bottom-left corner, the anchored position is
        // simply the offset from the parent's bottom-left corner, and the size delta is the full
        // size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        Vector2 origin{0, 0};
        if (parent)
            if (auto* prt = dynamic_cast<RectTransform*>(parent)) {
                // Positions stay in screen coordinates even under a parent, so the parent's corner
                // is subtracted. For example, x = 90 inside a parent at 100 is stored as -10.
                Rect pr = prt->worldRect();
                origin = {pr.x, pr.y};
            }
        rt->SetAnchoredPosition({x - origin.x, y - origin.y});
        return g;
    }
    FrameImage Frame() {
        // Every call advances the engine by one step, so a test that changes its objects calls
        // Frame() again to see the effect.
        engine.Step();
        return FrameRenderer::Render();
    }
    // A picture of 200 x 200 pixels in one colour: 2 x 2 world units.
    static Sprite* SolidSprite(Color colour) {
        auto* tex = Texture2D::Create(1, 1);
        tex->SetPixel(0, 0, colour);
        // One pixel at 0.5 pixels per unit covers 1 / 0.5 = 2 world units each way, and the pivot
        // in the middle centres the sprite on its object.
        return Sprite::Create("solid", {0, 0, 1, 1}, {0.5f, 0.5f}, 0.5f, tex);
    }
    // Screen pixel (x, y) from the bottom-left corner.
    static Color32 Px(const FrameImage& img, int x, int y) { return img.At(x, img.height - 1 - y); }
};

}  // namespace

// The back image covers x 10 to 109 and y 10 to 59. The front one is created later under the same
// canvas, so it wins where they overlap.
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
    // White at half opacity over black gives 0.5 * 255 = 127.5, which is why the check below
    // allows a small margin.
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* window = At<Image>("window", 100, 10, 40, 40);
    window->SetColor(Color(0, 1, 0, 1));
    // The mask's own green image is hidden, yet its rect still limits what its children may draw.
    window->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    // The content covers x 90 to 189, well past the window's 100 to 139 on both sides, so the
    // checks can see clipping at either edge.
    At<Image>("content", 90, 0, 100, 100, &window->transform())->SetColor(Color(1, 1, 0, 1));
    FrameImage img = Frame();
    Color32 half = Px(img, 20, 20);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(Px(img, 120, 30), Color32(255, 255, 0, 255));  // inside the mask
    EXPECT_EQ(Px(img, 95, 30), Color32(0, 0, 0, 255));       // clipped left of it
    EXPECT_EQ(Px(img, 150, 30), Color32(0, 0, 0, 255));      // and right of it
}

TEST_F(FrameRendererTest, PicturesSampleTheirTexture) {
    // Four different colours reveal a flipped or mirrored picture. Texture row 0 is the bottom
    // one, so red belongs in the lower left corner.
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
    // The tint multiplies the texture: white times 0.5 gives 128 in each colour channel, while
    // alpha stays at full.
    raw->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 35, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(Px(img, 5, 35), Color32(0, 0, 255, 255));
    EXPECT_EQ(Px(img, 135, 35), Color32(128, 128, 128, 255));  // tinted white
}

// Pixels of exactly that colour, and how many of them lie outside the rect (x, y, w, h).
struct Ink {
    int count = 0, outside = 0;
    // With no matching pixel these keep their starting values, and a check such as minX >= 100
    // would then pass. Test count as well before relying on them.
    int minX = 1 << 30, maxX = -1;
};
Ink InkOf(const FrameImage& img, Color32 colour, Rect box) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Only exact matches count, so pixels blended with the background are neither counted
            // nor reported as outside.
            if (img.At(x, y) != colour) continue;
            ++ink.count;
            // The box is measured from the bottom of the screen, while image rows start at the
            // top: in a 100 pixel high image, row 99 is y = 0.
            int sy = img.height - 1 - y;
            if (x < box.x || x >= box.x + box.width || sy < box.y || sy >= box.y + box.height)
                ++ink.outside;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
        }
    return ink;
}

TEST_F(FrameRendererTest, LabelsDrawTheirTextInTheirBoxWithTagsAsColours) {
    auto* text = At<Text>("label", 20, 20, 160, 60);
    // The tags must change the style without taking up room. If their letters were drawn, the two
    // visible characters would no longer meet at the box's centre, x = 20 + 160 / 2 = 100.
    text->SetText("<b>H</b><color=red>I</color>");
    text->SetFontSize(20);
    text->SetColor(Color(0, 1, 0, 1));
    text->SetAlignment(TextAnchor::MiddleCenter);
    FrameImage img = Frame();
    Ink green = InkOf(img, Color32(0, 255, 0, 255), {20, 20, 160, 60});
    Ink red = InkOf(img, Color32(255, 0, 0, 255), {20, 20, 160, 60});
    // The minimum counts make sure that there is ink at all, as an empty label would pass the
    // check on pixels outside the box.
    EXPECT_GT(green.count, 20);
    EXPECT_GT(red.count, 10);
    EXPECT_EQ(green.outside + red.outside, 0);
    // Centred: "H" left of the middle, the red "I" right of it; no tag drawn.
    EXPECT_LT(green.maxX, 100);
    EXPECT_GE(red.minX, 100);
    EXPECT_LT(red.maxX, 100 + 12);
}

TEST_F(FrameRendererTest, ALongLabelStaysInItsBoxUnlessSetToOverflow) {
    // At 44 characters, this cannot fit on one line of an 80 pixel box at size 12.
    const std::string words = "COLLECTION 01 holds many cards of every kind";
    auto* boxed = At<Text>("boxed", 10, 10, 80, 40);
    boxed->SetText(words);
    boxed->SetFontSize(12);
    boxed->SetColor(Color(1, 1, 0, 1));
    auto* fitted = At<Text>("fitted", 110, 60, 80, 30);
    fitted->SetText("COLLECTION 01");
    // Size 40 is far too large for 13 characters in 80 pixels, about 6 pixels each, so best fit
    // has to shrink the text within its limits of 4 and 40.
    fitted->SetFontSize(40);
    fitted->SetResizeTextForBestFit(true);
    fitted->SetResizeTextMinSize(4);
    fitted->SetResizeTextMaxSize(40);
    fitted->SetColor(Color(0, 1, 1, 1));
    FrameImage img = Frame();
    Ink inBox = InkOf(img, Color32(255, 255, 0, 255), {10, 10, 80, 40});
    EXPECT_GT(inBox.count, 100);  // wrapped onto several lines
    EXPECT_EQ(inBox.outside, 0);
    Ink fit = InkOf(img, Color32(0, 255, 255, 255), {110, 60, 80, 30});
    EXPECT_GT(fit.count, 50);
    EXPECT_EQ(fit.outside, 0);

    // The same label is drawn again with only the overflow modes changed, so ink outside the box
    // must come from them.
    boxed->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    boxed->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_GT(InkOf(Frame(), Color32(255, 255, 0, 255), {10, 10, 80, 40}).outside, 0);
}

TEST_F(FrameRendererTest, AMissingPictureDrawsItsPlaceholder) {
    // The rect has the placeholder's own size, 64 x 64, so each picture pixel falls on one screen
    // pixel and all of them can be compared without scaling.
    auto* image = At<Image>("icon", 0, 0, 64, 64);
    image->SetSprite(Sprite::Create("Icons/Nowhere", {0, 0, 64, 64}));  // no texture
    FrameImage img = Frame();
    auto placeholder = PictureLibrary::MakePlaceholder("Icons/Nowhere");
    int same = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) same += Px(img, x, y) == placeholder->GetPixel32(x, y);
    EXPECT_EQ(same, 64 * 64);
}

TEST_F(FrameRendererTest, WorldSpritesUnderTheUi) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // The orthographic size is half the visible height: 10 units over 100 pixels is 10 pixels a
    // unit. The sprite of 2 units therefore covers 20 pixels around the centre.
    cam->SetOrthographicSize(5);
    // The alpha of 0 is deliberate input: the frame must still come out opaque, as the last check
    // shows.
    cam->SetBackgroundColor(Color(0, 0, 0, 0));
    camGo->transform().SetPosition({0, 0, -10});
    auto* go = GameObject::Create("sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = SolidSprite(Color(1, 0, 1, 1));
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 100, 50), Color32(255, 0, 255, 255));  // the centre of the screen
    EXPECT_EQ(Px(img, 100, 85), Color32(0, 0, 0, 255));      // 3.5 units up: outside
}

// A perspective main camera 10 units before the origin, looking along +Z: at that distance
// one unit is 100 / (2 * 10 * tan 30) = 8.66 pixels.
class WorldFrameTest : public FrameRendererTest {
protected:
    // The base fixture is constructed first, so the engine and its canvas exist before the camera
    // object is created.
    WorldFrameTest() {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        go->transform().SetPosition({0, 0, -10});
    }
    // A box of `size` at `at` in one colour (a one-pixel picture).
    MeshRenderer* Box(const char* name, Vector3 at, Vector3 size, Color colour) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = name;
        // The mesh is just a name here; the shape that appears is the box given by these bounds,
        // centred on the object.
        r->localBounds = Bounds{Vector3::zero(), size};
        // Each box gets a material of its own, so a test can change one box's picture without
        // affecting the others.
        Material* m = Material::Create(name);
        auto* tex = Texture2D::Create(1, 1);
        tex->SetPixel(0, 0, colour);
        m->SetMainTexture(tex);
        r->SetSharedMaterial(m);
        return r;
    }
    Camera* camera = nullptr;
};

TEST_F(WorldFrameTest, MeshesAreBoxesInPerspectiveTheNearestShowing) {
    Box("near", {0, 0, 0}, {2, 2, 2}, Color(1, 0, 0, 1));
    // Creation order alone would put this box on top; the pixel at the centre proves that depth
    // decides first.
    Box("far", {0, 0, 5}, {8, 8, 1}, Color(0, 0, 1, 1));  // drawn later, behind
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 100, 50), Color32(255, 0, 0, 255));
    // The near box's front face is 2 units at 9 units away: 2 * 100 / 10.39 = 19 pixels.
    EXPECT_EQ(Px(img, 100 + 8, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 100 + 12, 50), Color32(0, 0, 255, 255));
    // The far box: 8 units at 14.5 units away, 48 pixels; past it the background.
    EXPECT_EQ(Px(img, 100 + 21, 50), Color32(0, 0, 255, 255));
    // One unit is 100 / (2 * 14.5 * tan 30) = 5.97 pixels at the far box's front face, so its half
    // width of 4 units ends about 24 pixels from the centre: 21 is inside and 26 outside.
    EXPECT_EQ(Px(img, 100 + 26, 50), Color32(0, 0, 0, 255));
}

TEST_F(WorldFrameTest, SurfacesAtOneDepthShowTheLaterOneAndPicturesStandUpright) {
    auto* tex = Texture2D::Create(2, 2);
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));
    tex->SetPixel(1, 0, Color(0, 1, 0, 1));
    tex->SetPixel(0, 1, Color(0, 0, 1, 1));
    tex->SetPixel(1, 1, Color(1, 1, 1, 1));
    // Both boxes have the same place and size, so their front faces are equally deep and the one
    // created later must show.
    Box("back", {0, 0, 0}, {4, 4, 0.2f}, Color(1, 1, 0, 1));
    MeshRenderer* face = Box("face", {0, 0, 0}, {4, 4, 0.2f}, Color(1, 1, 1, 1));
    // This replaces the plain picture on the face's own material and leaves the yellow box as it
    // is.
    face->sharedMaterial()->SetMainTexture(tex);
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 92, 42), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 108, 42), Color32(0, 255, 0, 255));
    EXPECT_EQ(Px(img, 92, 58), Color32(0, 0, 255, 255));
    EXPECT_EQ(Px(img, 108, 58), Color32(255, 255, 255, 255));
    // Turned over, the face still shows its picture the right way round from behind.
    face->transform().SetEulerAngles({0, 180, 0});
    // The two boxes are only 0.2 thick, so a shift of 0.5 along the view separates them
    // completely: +0.5 puts the face behind the yellow box, and -0.5 later puts it in front.
    face->transform().SetPosition({0, 0, 0.5f});
    img = Frame();
    EXPECT_EQ(Px(img, 92, 42), Color32(255, 255, 0, 255));  // the back is in front now
    face->transform().SetPosition({0, 0, -0.5f});
    img = Frame();
    // Red is still on the left although the camera now sees the box's other side, so the picture
    // is not mirrored there.
    EXPECT_EQ(Px(img, 92, 42), Color32(255, 0, 0, 255));
    EXPECT_EQ(Px(img, 108, 42), Color32(0, 255, 0, 255));
}

TEST_F(WorldFrameTest, MissingPicturesDrawThePlaceholderOfTheirMaterial) {
    auto* go = GameObject::Create("table");
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = "Table";
    // A depth of zero is allowed: the bounds describe a flat surface facing the camera, 10 units
    // away.
    r->localBounds = Bounds{Vector3::zero(), {10, 10, 0}};
    r->SetSharedMaterial(Material::Create("HomeTable"));
    FrameImage img = Frame();
    auto placeholder = PictureLibrary::MakePlaceholder("HomeTable");
    // The picture's centre at the screen's centre, its dark border at the edge.
    EXPECT_EQ(Px(img, 100, 50), placeholder->GetPixel32(32, 32));
    // The surface is 10 * 8.66 = 86.6 pixels wide, so its left edge lies 43.3 pixels from the
    // centre. A picture column is about 1.35 pixels wide, which puts this pixel in column 0.
    EXPECT_EQ(Px(img, 100 - 43, 50), placeholder->GetPixel32(0, 32));
}

TEST_F(WorldFrameTest, WhatCrossesTheCameraIsCutAtTheNearPlane) {
    // The floor runs from z = -20 to 20 and the camera stands at z = -10, so some corners are
    // behind it. Projecting those directly would divide by a negative or zero depth; the shape has
    // to be cut before that.
    Box("floor", {0, -3, 0}, {6, 0.1f, 40}, Color(0, 1, 0, 1));  // from behind to far ahead
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 100, 2), Color32(0, 255, 0, 255));   // under the camera
    // This pixel looks at the floor about 22 units ahead, short of its end at 30.
    EXPECT_EQ(Px(img, 100, 38), Color32(0, 255, 0, 255));  // towards its far end
    EXPECT_EQ(Px(img, 100, 80), Color32(0, 0, 0, 255));    // the sky
}

TEST_F(WorldFrameTest, TextsAndSpritesStandInTheWorldBehindNearerMeshes) {
    auto* label = GameObject::Create("label")->AddComponent<TextMesh>();
    label->text = "<color=red>IIII</color>";
    label->fontSize = 20;
    label->characterSize = 1;  // 2 units a size, 1 unit a character
    label->transform().SetPosition({-3, 0, 0});
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = SolidSprite(Color(1, 0, 1, 1));
    sprite->transform().SetPosition({3, 0, 0});
    // The cover spans y from 0 to 2 and is about one unit nearer the camera, so it hides the upper
    // half of the sprite, which spans y from -1 to 1.
    Box("cover", {3, 1, -1}, {2, 2, 0.1f}, Color(0, 0, 1, 1));
    FrameImage img = Frame();
    // The label's centre is 3 * 8.66 = 26 pixels left of the middle. Four characters of one unit
    // take about 35 pixels and a height of two units about 17, so the 44 x 18 box leaves a small
    // margin.
    Ink red = InkOf(img, Color32(255, 0, 0, 255), {100 - 26 - 22, 50 - 9, 44, 18});
    EXPECT_GT(red.count, 30);
    EXPECT_EQ(red.outside, 0);
    EXPECT_EQ(Px(img, 126, 44), Color32(255, 0, 255, 255));  // the sprite's lower half
    EXPECT_EQ(Px(img, 126, 56), Color32(0, 0, 255, 255));    // its upper half is hidden
}

TEST_F(WorldFrameTest, WorldSpaceCanvasesStandInTheWorld) {
    auto* board = CreateUIObject<Canvas>("Board");
    board->renderMode = RenderMode::WorldSpace;
    RectTransform* rt = board->rectTransform();
    // The board is 2 x 2 canvas units, and the scale of one below makes that 2 x 2 world units,
    // about 17 pixels on screen at this distance.
    rt->SetSizeDelta({2, 2});
    rt->transform().SetLocalScale(Vector3::one());  // a canvas unit to the world unit
    rt->transform().SetPosition({3, 0, 0});
    auto* panel = CreateUIObject<Image>("panel", &board->transform());
    // The panel fills the whole board, so its green marks where the canvas lands.
    panel->rectTransform()->Stretch();
    panel->SetColor(Color(0, 1, 0, 1));
    Box("cover", {3, 1, -1}, {2, 2, 0.1f}, Color(0, 0, 1, 1));
    FrameImage img = Frame();
    EXPECT_EQ(Px(img, 126, 44), Color32(0, 255, 0, 255));  // where the camera sees it
    EXPECT_EQ(Px(img, 126, 56), Color32(0, 0, 255, 255));  // behind the nearer box
    EXPECT_EQ(Px(img, 1, 1), Color32(0, 0, 0, 255));       // not at its size in pixels
}

TEST_F(WorldFrameTest, TheSameFrameGivesTheSamePngBytes) {
    Box("near", {0, 0, 0}, {2, 2, 2}, Color(1, 0, 0, 1));
    auto* text = At<Text>("label", 20, 20, 160, 60);
    text->SetText("same");
    // The engine is stepped once for both renderings. Calling Frame() twice would advance the
    // scene in between and no longer compare the same frame.
    engine.Step();
    std::string first = EncodePng(FrameRenderer::Render());
    std::string second = EncodePng(FrameRenderer::Render());
    ASSERT_FALSE(first.empty());
    // Equal bytes require that rendering leaves nothing behind that affects the next one, and that
    // the encoder adds nothing variable such as a time.
    EXPECT_EQ(first, second);
}

TEST(PngCodec, RoundTripAndRejectsOtherBytes) {
    FrameImage img(3, 2, Color32(1, 2, 3, 255));
    // In rows of 3 pixels, index 4 is the middle of the second row. Its partial alpha checks that
    // transparency and the unscaled colours survive the round trip.
    img.pixels[4] = Color32(200, 100, 50, 128);
    std::string error;
    std::string png = EncodePng(img, &error);
    ASSERT_FALSE(png.empty()) << error;
    // Byte 0 of the PNG signature is not a letter, so the readable part starts at 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    FrameImage back;
    ASSERT_TRUE(DecodePng(png, back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, img.pixels);
    EXPECT_FALSE(DecodePng("not a picture", back, &error));
    // Half a file begins with a valid signature, so the decoder must also notice that data is
    // missing, not just check the start.
    EXPECT_FALSE(DecodePng(png.substr(0, png.size() / 2), back, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace platform
