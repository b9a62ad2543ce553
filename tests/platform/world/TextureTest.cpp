/*
 * Checks reading, writing and cutting of textures, sprites as rectangles of a texture, and the
 * pictures a path loads. Test textures carry their own coordinates as colours, so one pixel read
 * back tells which source position it came from. The refusal checks start a log capture before the
 * bad call and then count messages by a part of their text. Tests that load pictures by path or
 * release assets do so under an Engine, which also bounds the picture cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/SpriteTextures.h"
#include "platform/world/Texture2D.h"
#include "platform/world/WorldAssets.h"

using namespace platform;

namespace {

// Red holds x and green holds y, so each coordinate must stay below 256 to be told apart; the
// largest used are 100 and 74.
Color32 Code(int x, int y) {
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 128, 255};
}

Texture2D* Coded(int w, int h) {
    Texture2D* t = Texture2D::Create(w, h, "coded");
    // Filled row by row with x running fastest, the order in which SetPixels takes its colours.
    std::vector<Color> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(Code(x, y));
    t->SetPixels(px);
    t->Apply();
    return t;
}

// Cuts a picture into its four quarters as the picture puzzle does.
std::vector<Texture2D*> Quarters(const Texture2D& source) {
    // Integer division drops an odd last column or row: 101 / 2 = 50 and 75 / 2 = 37.
    int w = source.width() / 2, h = source.height() / 2;
    std::vector<Texture2D*> out;
    const int origins[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (auto& o : origins) {
        Texture2D* q = Texture2D::Create(w, h);
        q->SetPixels(source.GetPixels(o[0], o[1], w, h));
        q->Apply();
        out.push_back(q);
    }
    return out;
}

}  // namespace

TEST(TextureTest, CuttingA101By75PictureGivesFour50By37QuartersWithTheRightPixels) {
    Engine engine;
    auto source = Coded(101, 75);
    auto quarters = Quarters(*source);
    ASSERT_EQ(quarters.size(), 4u);
    const int origins[4][2] = {{0, 0}, {50, 0}, {0, 37}, {50, 37}};
    for (int q = 0; q < 4; ++q) {
        const Texture2D& t = *quarters[static_cast<size_t>(q)];
        ASSERT_EQ(t.width(), 50);
        ASSERT_EQ(t.height(), 37);
        EXPECT_EQ(t.applyCount(), 1);
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(t.GetPixel32(x, y).ToUint32(),
                          Code(origins[q][0] + x, origins[q][1] + y).ToUint32())
                    << "quarter " << q << " at " << x << "," << y;
    }
    // The last column (x 100) and row (y 74) belong to no quarter.
    EXPECT_EQ(quarters[3]->GetPixel32(49, 36).ToUint32(), Code(99, 73).ToUint32());
}

TEST(TextureTest, BadReadsAndWritesAreRefusedAndLogged) {
    Engine engine;
    LogCapture log;
    auto t = Coded(4, 4);
    // Starting at 2 with a width of 3 would end at 5, past the 4 columns. The whole read is
    // refused with an empty result instead of being cut to what fits.
    EXPECT_TRUE(t->GetPixels(2, 2, 3, 3).empty());  // does not fit
    // Four colours are needed for 2 x 2 and three are given, so nothing is written and pixel (0,
    // 0) keeps its code.
    t->SetPixels(0, 0, 2, 2, std::vector<Color>(3));
    EXPECT_EQ(t->GetPixel32(0, 0).ToUint32(), Code(0, 0).ToUint32());
    t->SetPixel(9, 9, Color::black());  // ignored
    // The second argument gives up the readable copy, so the GetPixels call below returns nothing
    // and logs once.
    t->Apply(true, true);
    EXPECT_FALSE(t->isReadable());
    EXPECT_TRUE(t->GetPixels().empty());
    EXPECT_EQ(log.Count("not readable"), 1);
    // Only the refused read counts here: the single pixel write at (9, 9) is dropped without this
    // message.
    EXPECT_EQ(log.Count("outside texture"), 1);
    EXPECT_EQ(log.Count("3 colours given"), 1);
    // Wrap modes for coordinates outside the picture.
    auto w = Coded(4, 4);
    w->wrapMode = TextureWrapMode::Clamp;
    // Clamp moves each coordinate to the nearest edge: -3 becomes 0 and 7 becomes 3.
    EXPECT_EQ(w->GetPixel32(-3, 7).ToUint32(), Code(0, 3).ToUint32());
    w->wrapMode = TextureWrapMode::Repeat;
    // Repeat wraps by the size of 4: -1 becomes 3 and 5 becomes 1.
    EXPECT_EQ(w->GetPixel32(-1, 5).ToUint32(), Code(3, 1).ToUint32());
}

TEST(TextureTest, SpritesAreRectanglesOfATexture) {
    Engine engine;
    Texture2D* t = Coded(20, 10);
    Sprite* s = CreateSprite(t, Rect(5, 2, 10, 4), {0, 0}, 10);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "coded");
    EXPECT_EQ(SpriteTexture(*s), t);
    auto px = SpritePixels(*s);
    ASSERT_EQ(px.size(), 40u);
    EXPECT_EQ(Color32(px[0]).ToUint32(), Code(5, 2).ToUint32());
    // The last pixel is at x 5 + 10 - 1 = 14 and y 2 + 4 - 1 = 5.
    EXPECT_EQ(Color32(px.back()).ToUint32(), Code(14, 5).ToUint32());
    Bounds b = SpriteBounds(*s);  // 1 x 0.4 units, pivot at the bottom-left corner
    EXPECT_FLOAT_EQ(b.center.x, 0.5f);
    EXPECT_FLOAT_EQ(b.center.y, 0.2f);
    LogCapture log;
    // The rectangle would end at x 25 on a texture 20 wide, so no sprite is made.
    EXPECT_EQ(CreateSprite(t, Rect(15, 0, 10, 4)), nullptr);
    EXPECT_EQ(log.Count("outside texture"), 1);
    // A released texture leaves its sprites without pixels, not dangling.
    EXPECT_TRUE(WorldAssets::Release(t));
    EXPECT_EQ(SpriteTexture(*s), nullptr);
    EXPECT_TRUE(SpritePixels(*s).empty());
}

// A picture made on first use: nothing is made until its pixels are read or written, and
// then once.
TEST(TextureTest, MadePixelsAreMadeOnFirstUseOnly) {
    int made = 0;
    auto maker = [&made](int w, int h) {
        ++made;
        return std::vector<Color32>(static_cast<size_t>(w * h), Color32(10, 20, 30, 255));
    };
    Texture2D read(2, 2, maker);
    EXPECT_EQ(read.width(), 2);
    // A picture with a maker already counts as applied once, with no writes pending, so asking for
    // its state does not run the maker.
    EXPECT_EQ(read.applyCount(), 1);
    EXPECT_FALSE(read.hasPendingWrites());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(read.GetPixel32(1, 1).g, 20);
    EXPECT_EQ(read.GetPixels32().size(), 4u);
    EXPECT_EQ(made, 1);

    Texture2D written(2, 2, maker);
    written.SetPixel(0, 0, Color(1, 1, 1, 1));
    // The counter is shared with the first texture, so 2 means one run for each. Writing a single
    // pixel has to make the picture first, or the pixels not written would lack the maker's
    // colour.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(written.GetPixel32(0, 0).r, 255);
    EXPECT_EQ(written.GetPixel32(1, 0).r, 10);
}

TEST(TextureTest, PlaceholderPicturesAreDeterministicPerPath) {
    auto a = PictureLibrary::MakePlaceholder("Icons/Card_1");
    auto b = PictureLibrary::MakePlaceholder("Icons/Card_1");
    auto c = PictureLibrary::MakePlaceholder("Icons/Card_2");
    EXPECT_EQ(a->width(), PictureLibrary::kPlaceholderWidth);
    EXPECT_EQ(a->name, "Icons/Card_1");
    // Two separate textures are compared by content: the same path gives equal pixels, and another
    // path gives different ones.
    EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
    EXPECT_NE(a->GetPixels32(), c->GetPixels32());
    EXPECT_TRUE(a->isReadable());

    Engine engine;
    auto loaded = PictureLibrary::LoadTexture("Icons/Card_1");
    EXPECT_EQ(loaded, PictureLibrary::LoadTexture("Icons/Card_1"));  // cached per engine
    EXPECT_EQ(loaded->GetPixels32(), a->GetPixels32());
    EXPECT_TRUE(PictureLibrary::IsPlaceholder("Icons/Card_1"));
    auto sprite = PictureLibrary::LoadSprite("Icons/Card_1");
    EXPECT_EQ(SpriteTexture(*sprite), loaded);
    EXPECT_EQ(sprite->name(), "Icons/Card_1");
    Texture2D* art = Coded(8, 8);
    PictureLibrary::Register("Icons/Card_1", art);
    // Registering replaces the cached placeholder, even though it was already loaded, and the
    // sprite loaded next is cut from the new texture too.
    EXPECT_EQ(PictureLibrary::LoadTexture("Icons/Card_1"), art);
    EXPECT_EQ(SpriteTexture(*PictureLibrary::LoadSprite("Icons/Card_1")), art);
    EXPECT_FALSE(PictureLibrary::IsPlaceholder("Icons/Card_1"));
}
