#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/BitmapFont.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRuntime.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/Texture2D.h"

namespace platform {

namespace {

struct Clip {
    float x0 = -1e30f, y0 = -1e30f, x1 = 1e30f, y1 = 1e30f;  // screen pixels from bottom-left
    void Intersect(const Rect& r) {
        x0 = std::max(x0, r.x);
        y0 = std::max(y0, r.y);
        x1 = std::min(x1, r.x + r.width);
        y1 = std::min(y1, r.y + r.height);
    }
};

// A parallelogram on the screen: origin (bottom-left), the u edge (to bottom-right) and the
// v edge (to top-left), in screen pixels from the bottom-left corner.
struct Quad {
    float ox, oy, ux, uy, vx, vy;
};

Quad QuadOf(const std::array<Vector3, 4>& c) {
    return {c[0].x, c[0].y, c[3].x - c[0].x, c[3].y - c[0].y, c[1].x - c[0].x, c[1].y - c[0].y};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Fills the quad; `shade(u, v)` gives the colour at texture coordinates 0..1.
template <class Shade>
void FillQuad(FrameImage& img, const Quad& q, const Clip& clip, Shade shade) {
    float det = q.ux * q.vy - q.uy * q.vx;
    if (std::fabs(det) < 1e-9f) return;
    float xs[4] = {q.ox, q.ox + q.ux, q.ox + q.vx, q.ox + q.ux + q.vx};
    float ys[4] = {q.oy, q.oy + q.uy, q.oy + q.vy, q.oy + q.uy + q.vy};
    float minX = std::max(*std::min_element(xs, xs + 4), std::max(clip.x0, 0.0f));
    float maxX = std::min(*std::max_element(xs, xs + 4), std::min(clip.x1, float(img.width)));
    float minY = std::max(*std::min_element(ys, ys + 4), std::max(clip.y0, 0.0f));
    float maxY = std::min(*std::max_element(ys, ys + 4), std::min(clip.y1, float(img.height)));
    int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
    int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        if (py < minY || py > maxY) continue;
        for (int x = x0; x < x1; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            if (px < minX || px > maxX) continue;
            float dx = px - q.ox, dy = py - q.oy;
            float u = (dx * q.vy - dy * q.vx) / det;
            float v = (q.ux * dy - q.uy * dx) / det;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            img.Blend(x, img.height - 1 - y, Color32(shade(u, v)));
        }
    }
}

// Colour of a sprite at (u, v) across its rect, or the plain tint without a readable texture.
Color SpriteColor(const Sprite* sprite, float u, float v, Color tint) {
    const Texture2D* tex = sprite ? dynamic_cast<const Texture2D*>(sprite->texture.get()) : nullptr;
    if (!tex || !tex->isReadable() || tex->width() <= 0 || tex->height() <= 0) return tint;
    Rect r = sprite->rect();
    int tx = static_cast<int>(std::floor(r.x + u * r.width));
    int ty = static_cast<int>(std::floor(r.y + v * r.height));
    return Multiply(tex->GetPixel(tx, ty), tint);
}

Color TextureColor(const Object* object, float u, float v, Rect uv, Color tint) {
    const auto* tex = dynamic_cast<const Texture2D*>(object);
    if (!tex || !tex->isReadable() || tex->width() <= 0 || tex->height() <= 0) return tint;
    float su = uv.x + u * uv.width, sv = uv.y + v * uv.height;
    su -= std::floor(su);
    sv -= std::floor(sv);
    return Multiply(
        tex->GetPixel(static_cast<int>(su * tex->width()), static_cast<int>(sv * tex->height())),
        tint);
}

// The code points of a UTF-8 text, rich-text tags left out when asked.
std::vector<char32_t> CodePoints(const std::string& s, bool stripTags) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (stripTags && c == '<') {
            std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t j = i + 1;
        for (int k = 0; k < extra && j < s.size(); ++k, ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        out.push_back(cp);
        i = j;
    }
    return out;
}

void DrawText(FrameImage& img, Text& text, const Clip& clip, float alpha) {
    RectTransform* rt = text.rectTransform();
    if (!rt || text.text().empty()) return;
    auto corners = rt->GetWorldCorners();
    Rect local = rt->rect();
    float worldH = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    float scale = local.height > 0 ? worldH / local.height : 1;
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale / 8.0f)));
    int advance = (BitmapFont::kGlyphWidth + 1) * px;
    int lineHeight = static_cast<int>((BitmapFont::kGlyphHeight + 2) * px * text.lineSpacing());
    lineHeight = std::max(lineHeight, px);

    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t cp : CodePoints(text.text(), text.supportRichText())) {
        if (cp == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(cp);
    }
    Rect box = rt->worldRect();
    int column = static_cast<int>(text.alignment()) % 3;  // left, centre, right
    int row = static_cast<int>(text.alignment()) / 3;     // upper, middle, lower
    float blockH = static_cast<float>(lineHeight * static_cast<int>(lines.size()));
    float top = row == 0   ? box.y + box.height
                : row == 1 ? box.y + (box.height + blockH) / 2
                           : box.y + blockH;
    Color c = text.color();
    c.a = alpha;
    Color32 ink(c);
    Clip inner = clip;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        float width = static_cast<float>(advance * static_cast<int>(lines[li].size()) - px);
        float left = column == 0   ? box.x
                     : column == 1 ? box.x + (box.width - width) / 2
                                   : box.x + box.width - width;
        float lineTop = top - static_cast<float>(lineHeight) * static_cast<float>(li);
        for (std::size_t k = 0; k < lines[li].size(); ++k) {
            auto glyph = BitmapFont::Glyph(lines[li][k]);
            float gx = left + static_cast<float>(advance) * static_cast<float>(k);
            for (int col = 0; col < BitmapFont::kGlyphWidth; ++col) {
                for (int bit = 0; bit < BitmapFont::kGlyphHeight; ++bit) {
                    if (!(glyph[static_cast<std::size_t>(col)] & (1 << bit))) continue;
                    for (int dy = 0; dy < px; ++dy) {
                        for (int dx = 0; dx < px; ++dx) {
                            float sx = gx + static_cast<float>(col * px + dx);
                            float sy = lineTop - static_cast<float>(bit * px + dy) - 1;
                            if (sx < inner.x0 || sx >= inner.x1 || sy < inner.y0 || sy >= inner.y1)
                                continue;
                            int ix = static_cast<int>(std::floor(sx));
                            int iy = static_cast<int>(std::floor(sy));
                            img.Blend(ix, img.height - 1 - iy, ink);
                        }
                    }
                }
            }
        }
    }
}

// The clip of the masks above a graphic (a mask's own graphic is not clipped by itself).
bool MaskClip(const GameObject& go, Clip& clip) {
    for (Transform* t = go.transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt) continue;
        clip.Intersect(rt->worldRect());
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return false;
    }
    return true;
}

void DrawWorldSprites(FrameImage& img) {
    Camera* camera = Camera::main();
    if (!camera) return;
    std::vector<SpriteRenderer*> sprites = FindObjectsOfType<SpriteRenderer>();
    struct Item {
        SpriteRenderer* r;
        float depth;
    };
    std::vector<Item> items;
    for (SpriteRenderer* r : sprites) {
        if (!r->enabled() || !r->sprite) continue;
        float depth = camera->WorldToScreenPoint(r->transform().position()).z;
        if (depth <= 0) continue;
        items.push_back({r, depth});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.depth > b.depth;
    });
    Clip all;
    for (const Item& it : items) {
        const Sprite* s = it.r->sprite.get();
        float ppu = s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100;
        float w = s->rect().width / ppu, h = s->rect().height / ppu;
        float left = -s->pivot().x * w, bottom = -s->pivot().y * h;
        Transform& t = it.r->transform();
        std::array<Vector3, 4> c = {
            camera->WorldToScreenPoint(t.TransformPoint({left, bottom, 0})),
            camera->WorldToScreenPoint(t.TransformPoint({left, bottom + h, 0})),
            camera->WorldToScreenPoint(t.TransformPoint({left + w, bottom + h, 0})),
            camera->WorldToScreenPoint(t.TransformPoint({left + w, bottom, 0}))};
        Color tint = it.r->color;
        bool fx = it.r->flipX, fy = it.r->flipY;
        FillQuad(img, QuadOf(c), all, [&](float u, float v) {
            return SpriteColor(s, fx ? 1 - u : u, fy ? 1 - v : v, tint);
        });
    }
}

}  // namespace

FrameImage FrameRenderer::Render() {
    Engine& engine = Engine::Current();
    Color background{0, 0, 0, 1};
    if (Camera* camera = Camera::main()) {
        background = camera->backgroundColor();
        background.a = 1;
    }
    FrameImage img(engine.screenWidth(), engine.screenHeight(), Color32(background));
    DrawWorldSprites(img);
    for (Graphic* g : UiRuntime::Get().GraphicsBackToFront()) {
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Clip clip;
        if (!MaskClip(g->gameObject(), clip)) continue;
        if (auto* mask = g->GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic)
            continue;
        float alpha = g->visibleAlpha();
        if (alpha <= 0) continue;
        if (auto* text = dynamic_cast<Text*>(g)) {
            DrawText(img, *text, clip, alpha);
            continue;
        }
        Color tint = g->color();
        tint.a = alpha;
        Quad q = QuadOf(rt->GetWorldCorners());
        if (auto* image = dynamic_cast<Image*>(g)) {
            const Sprite* s = image->sprite();
            FillQuad(img, q, clip, [&](float u, float v) { return SpriteColor(s, u, v, tint); });
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            const Object* tex = raw->texture();
            Rect uv = raw->uvRect();
            FillQuad(img, q, clip,
                     [&](float u, float v) { return TextureColor(tex, u, v, uv, tint); });
        } else {
            FillQuad(img, q, clip, [&](float, float) { return tint; });
        }
    }
    return img;
}

}  // namespace platform
