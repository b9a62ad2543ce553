/*
 * Draws what a camera sees in two passes. Renderers that have a mesh name are drawn at once as
 * boxes that record depth; the others are gathered with the graphics of world-space canvases into
 * one list, which is sorted and then drawn against that depth without adding to it. The boxes must
 * therefore come first. Boxes, sprites and texts all become quads in world space, filled by the
 * projection through a function that gives the colour at a point of the quad.
 */
#include "platform/render/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/GraphicDrawing.h"
#include "platform/render/Projection.h"
#include "platform/render/TextDrawing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRuntime.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Shape.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

namespace platform {

namespace {

// The corners of each face of a box (bit 0: +x, bit 1: +y, bit 2: +z), bottom-left,
// bottom-right, top-right, top-left as seen from outside the face, with a picture upright.
constexpr int kFaces[6][4] = {
    {0, 1, 3, 2},  // front (-z)
    {5, 4, 6, 7},  // back (+z)
    {2, 3, 7, 6},  // top (+y)
    {4, 5, 1, 0},  // bottom (-y)
    {1, 5, 7, 3},  // right (+x)
    {4, 0, 2, 6},  // left (-x)
};

// Sprites, texts and world canvases test depth without hiding what is behind them, and show
// on a surface they lie on.
constexpr RasterMode kLaidOn{true, false, 1e-3f};

// The pointer refers to the renderer's own string. Null marks a renderer that is not a mesh, which
// is how DrawWorld decides to put it off to the second pass.
const std::string* MeshName(const Renderer& r) {
    if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) return &m->mesh;
    if (auto* m = dynamic_cast<const SkinnedMeshRenderer*>(&r)) return &m->mesh;
    return nullptr;
}

// The picture of a material: its main texture, else the first other texture it holds.
const Texture* MaterialPicture(const Material& m) {
    if (Texture* main = m.mainTexture()) return main;
    for (const std::string& property : m.GetTexturePropertyNames())
        if (Texture* t = m.GetTexture(property)) return t;
    return nullptr;
}

void DrawBox(RasterTarget& target, const Projection& projection, const Renderer& r,
             const std::string& mesh, const Clip& clip, Pictures& pictures) {
    const Vector3 size = r.localBounds.size();
    // Only a box without any extent is skipped; one that is flat along a single axis still shows
    // its two broad sides.
    if (size.x == 0 && size.y == 0 && size.z == 0) return;
    const Material* material = r.sharedMaterial();
    const PictureView* picture =
        pictures.Resolve(material ? MaterialPicture(*material) : nullptr,
                         material && !material->name.empty() ? material->name : mesh);
    const Tint tint(material ? material->color() : Color::white());
    const Vector2 scale = material ? material->mainTextureScale() : Vector2{1, 1};
    const Vector2 offset = material ? material->mainTextureOffset() : Vector2{0, 0};
    // Without a picture this stays empty and is not read, since the fill below then uses the plain
    // tint.
    const Rect whole{0, 0, static_cast<float>(picture ? picture->width : 0),
                     static_cast<float>(picture ? picture->height : 0)};

    const Pose pose = WorldPose(r.transform());
    const Vector3 lo = r.localBounds.min(), hi = r.localBounds.max();
    std::array<Vector3, 8> corners;
    // Each bit of the corner's number picks the high or low bound of an axis, in the numbering
    // kFaces relies on: corner 5 (binary 101) has high x, low y and high z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] =
            pose.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    // A mirroring scale turns the faces inside out.
    const float handed = pose.scale.x * pose.scale.y * pose.scale.z < 0 ? -1.0f : 1.0f;
    for (const auto& face : kFaces) {
        const Vector3& bl = corners[static_cast<std::size_t>(face[0])];
        const Vector3& br = corners[static_cast<std::size_t>(face[1])];
        const Vector3& tl = corners[static_cast<std::size_t>(face[3])];
        // The order of the operands makes the normal point outwards: on the front face, up (0, 1,
        // 0) crossed with right (1, 0, 0) gives (0, 0, -1). Swapping them would cull the visible
        // faces and keep the hidden ones.
        const Vector3 normal = Vector3::Cross(tl - bl, br - bl) * handed;
        if (projection.FacesAway(bl, normal)) continue;
        const Projection::Corner quad[4] = {
            {bl, 0, 0}, {br, 1, 0}, {corners[static_cast<std::size_t>(face[2])], 1, 1}, {tl, 0, 1}};
        projection.Fill(target, quad, 4, clip, {true, true}, [&](float u, float v) {
            if (!picture) return tint.Plain();
            return tint.Of(
                SamplePicture(*picture, whole, u * scale.x + offset.x, v * scale.y + offset.y));
        });
    }
}

// The renderer must have a sprite, because it is dereferenced without a check; DrawWorld leaves
// out those that have none.
void DrawSprite(RasterTarget& target, const Projection& projection, const SpriteRenderer& r,
                const Clip& clip, Pictures& pictures) {
    const Sprite* s = r.sprite.get();
    const PictureView* picture = pictures.Resolve(s->texture.get(), s->name());
    // A real texture may hold more than this sprite, so only the sprite's rectangle is sampled. A
    // placeholder is sampled whole, as that rectangle refers to the real texture's pixels.
    const Rect region = !picture                ? Rect{}
                        : !picture->placeholder ? s->rect()
                                                : Rect{0, 0, static_cast<float>(picture->width),
                                                       static_cast<float>(picture->height)};
    // The fallback keeps the divisions below from using zero or a negative scale.
    const float ppu = s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100;
    const float w = s->rect().width / ppu, h = s->rect().height / ppu;
    // The pivot, a fraction of the sprite's size, lands on the transform's origin: a sprite of 200
    // x 100 pixels at 100 per unit with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    const float left = -s->pivot().x * w, bottom = -s->pivot().y * h;
    const Pose pose = WorldPose(r.transform());
    const Projection::Corner quad[4] = {{pose.TransformPoint({left, bottom, 0}), 0, 0},
                                        {pose.TransformPoint({left + w, bottom, 0}), 1, 0},
                                        {pose.TransformPoint({left + w, bottom + h, 0}), 1, 1},
                                        {pose.TransformPoint({left, bottom + h, 0}), 0, 1}};
    const Tint tint(r.color);
    const bool fx = r.flipX, fy = r.flipY;
    projection.Fill(target, quad, 4, clip, kLaidOn, [&](float u, float v) {
        if (!picture) return tint.Plain();
        return tint.Of(SamplePicture(*picture, region, fx ? 1 - u : u, fy ? 1 - v : v));
    });
}

void DrawTextMesh(RasterTarget& target, const Projection& projection, const TextMesh& t,
                  const Clip& clip) {
    if (t.text.empty()) return;
    TextStyle style;
    style.fontSize = t.fontSize > 0 ? t.fontSize : 16;
    style.alignment = t.anchor;
    // The layout gets a box of size zero, so the anchor decides which point of the text sits at
    // the origin. Truncating to that height would drop the lines, and wrapping to that width would
    // break the text nearly everywhere.
    style.wrap = false;
    style.truncate = false;
    style.color = t.color;
    TextLayout layout = LayOutText(t.text, style, 0, 0);
    // Ten font-size units to the world unit at character size 1.
    const float unit = t.characterSize / 10;
    const Pose pose = WorldPose(t.transform());
    DrawGlyphs(
        target, projection, layout,
        [&](float x, float y) {
            // The layout's y runs down and the object's runs up, hence the minus sign.
            return pose.TransformPoint({x * unit, -y * unit, 0});
        },
        clip, kLaidOn, 1);
}

// Something drawn after the meshes, in order.
struct Layered {
    // Exactly one of renderer and graphic is set in each entry, and the drawing loop picks its
    // branch by that.
    const Renderer* renderer = nullptr;
    Graphic* graphic = nullptr;
    int order = 0;
    float depth = 0;
};

}  // namespace

void DrawWorld(RasterTarget& target, const Camera& camera, Pictures& pictures) {
    const Projection projection(camera);
    Clip clip;
    clip.Intersect(projection.pixelRect());
    if (clip.empty()) return;
    target.StartDepth();
    auto seen = [&](const GameObject& go) {
        const int layer = go.layer();
        // The range is tested first because a shift by a negative or too large count is undefined.
        // A mask of 5 (binary 101) shows layers 0 and 2.
        return layer >= 0 && layer < 32 && ((camera.cullingMask() >> layer) & 1);
    };
    // This is distance along the view direction, not straight to the camera, so objects side by
    // side on a plane facing the camera have equal depth.
    auto depthOf = [&](const Vector3& p) {
        return Vector3::Dot(p - projection.cameraPosition(), projection.cameraForward());
    };

    std::vector<Layered> layered;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || !seen(r->gameObject())) continue;
        if (const std::string* mesh = MeshName(*r)) {
            DrawBox(target, projection, *r, *mesh, clip, pictures);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r); sprite && !sprite->sprite) {
            continue;
        } else {
            // Renderers of other kinds are listed too, but the last loop finds no branch for them
            // and they draw nothing.
            layered.push_back({r, nullptr, r->sortingOrder, depthOf(r->transform().position())});
        }
    }
    for (Graphic* g : UiRuntime::Get().GraphicsBackToFront()) {
        Canvas* canvas = g->canvas();
        Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        // The render mode is read from the root canvas, while the sorting order below comes from
        // the graphic's own canvas.
        if (!root || root->renderMode != RenderMode::WorldSpace || !seen(g->gameObject())) continue;
        layered.push_back({nullptr, g, canvas->sortingOrder, depthOf(g->transform().position())});
    }
    // Sorting order outranks distance: entries of (order, depth) (0, 5), (1, 20) and (0, 9) are
    // drawn as (0, 9), (0, 5), (1, 20). The sort must be stable so that graphics at equal depth
    // keep their back-to-front order.
    std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (const Layered& item : layered) {
        if (item.graphic) {
            DrawGraphic(target, projection, *item.graphic, clip, kLaidOn, pictures);
        } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
            DrawSprite(target, projection, *sprite, clip, pictures);
        } else if (auto* text = dynamic_cast<const TextMesh*>(item.renderer)) {
            DrawTextMesh(target, projection, *text, clip);
        }
    }
}

}  // namespace platform
