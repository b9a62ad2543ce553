/*
 * Draws one UI graphic as glyphs or as a quad, chosen by its concrete type. Text is laid out in
 * box units and mapped onto the rect's world corners; images fill the quad with a shade function
 * that samples a picture at (u, v) and tints it. Without a picture the tint itself is the colour.
 * Placement, clipping and depth follow the projection, clip and mode passed in.
 */
#include "platform/render/GraphicDrawing.h"

#include <array>

#include "platform/render/TextDrawing.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// The part of the picture a sprite shows: its rect, or the whole of a placeholder.
Rect Region(const PictureView* picture, const Sprite* sprite) {
    if (!picture) return {};
    // A sprite's rect is in pixels of its own texture and does not apply to a placeholder, which
    // has its own size.
    if (sprite && !picture->placeholder) return sprite->rect();
    return {0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

// The part of an image that a fill leaves out.
bool FilledOut(const Image& image, float u, float v) {
    // u and v run from 0 to 1 across the whole rect, from the bottom-left. With an amount of 0.25,
    // origin 1 keeps u from 0.75 up, and other origins keep u up to 0.25.
    if (image.type() != Image::Type::Filled) return false;
    float amount = image.fillAmount();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            return image.fillOrigin() == 1 ? u < 1 - amount : u > amount;
        case Image::FillMethod::Vertical:
            return image.fillOrigin() == 1 ? v < 1 - amount : v > amount;
        default:
            return false;  // radial fills draw whole
    }
}

void DrawText(RasterTarget& target, const Projection& projection, Text& text,
              const std::array<Vector3, 4>& corners, const Clip& clip, RasterMode mode) {
    RectTransform* rt = text.rectTransform();
    Rect box = rt->rect();
    if (text.text().empty() || box.width <= 0 || box.height <= 0) return;
    TextStyle style;
    style.fontSize = static_cast<float>(text.fontSize());
    style.lineSpacing = text.lineSpacing();
    style.alignment = text.alignment();
    style.richText = text.supportRichText();
    style.wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    style.truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
    style.bestFit = text.resizeTextForBestFit();
    style.minSize = text.resizeTextMinSize();
    style.maxSize = text.resizeTextMaxSize();
    // The label's own alpha travels in the style, so groups divides it out again to avoid applying
    // it twice: a visible alpha of 0.25 with a colour alpha of 0.5 gives 0.5.
    style.color = text.color();
    // Colour tags bring their own alpha; canvas groups fade every glyph.
    float groups = text.color().a > 0 ? text.visibleAlpha() / text.color().a : 0;
    if (text.visibleAlpha() <= 0) return;
    TextLayout layout = LayOutText(text.text(), style, box.width, box.height);
    // Layout positions run right and down from the top-left corner; across and down are the world
    // steps of one layout unit, so text follows a scaled or turned rect. A box 200 wide that spans
    // 400 world units gives a step of 2, and x = 50 lands 100 along. The size test above keeps
    // both divisors from being 0.
    const Vector3 topLeft = corners[1];
    const Vector3 across = (corners[2] - corners[1]) / box.width;
    const Vector3 down = (corners[0] - corners[1]) / box.height;
    DrawGlyphs(
        target, projection, layout,
        [&](float x, float y) { return topLeft + across * x + down * y; }, clip, mode, groups);
}

}  // namespace

void DrawGraphic(RasterTarget& target, const Projection& projection, Graphic& graphic,
                 const Clip& clip, RasterMode mode, Pictures& pictures) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    const std::array<Vector3, 4> c = rt->GetWorldCorners();
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(target, projection, *text, c, clip, mode);
        return;
    }
    Color colour = graphic.color();
    colour.a = graphic.visibleAlpha();
    const Tint tint(colour);
    // Bottom-left, bottom-right, top-right, top-left.
    const Projection::Corner quad[4] = {{c[0], 0, 0}, {c[3], 1, 0}, {c[2], 1, 1}, {c[1], 0, 1}};
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        const Sprite* sprite = image->sprite();
        const PictureView* picture =
            sprite ? pictures.Resolve(sprite->texture.get(), sprite->name()) : nullptr;
        const Rect region = Region(picture, sprite);
        projection.Fill(target, quad, 4, clip, mode, [&](float u, float v) {
            if (FilledOut(*image, u, v)) return Color32{};
            return picture ? tint.Of(SamplePicture(*picture, region, u, v)) : tint.Plain();
        });
    } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        const Object* texture = raw->texture();
        // No name is passed, so an unreadable Texture2D falls back to the placeholder of its own
        // name.
        const PictureView* picture = texture ? pictures.Resolve(texture, {}) : nullptr;
        const Rect uv = raw->uvRect(), whole = Region(picture, nullptr);
        // uvRect may reach outside 0..1, where the picture's wrap mode takes over: with x 0 and
        // width 2, u = 0.75 gives 1.5, which on a repeating picture 64 wide is pixel 96, wrapped
        // to 32.
        projection.Fill(target, quad, 4, clip, mode, [&](float u, float v) {
            return picture ? tint.Of(SamplePicture(*picture, whole, uv.x + u * uv.width,
                                                   uv.y + v * uv.height))
                           : tint.Plain();
        });
    } else {
        const Color32 plain = tint.Plain();
        projection.Fill(target, quad, 4, clip, mode, [&](float, float) { return plain; });
    }
}

}  // namespace platform
