/*
 * Paints one frame: the camera's background and the world first, then the screen UI over it. The
 * UI pass uses an overlay projection, where world units are screen pixels, and narrows a clip by
 * the masks above a graphic before drawing it. One Pictures serves both passes, so they share its
 * cached views.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GraphicDrawing.h"
#include "platform/render/Pictures.h"
#include "platform/render/Projection.h"
#include "platform/render/WorldDrawing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"
#include "platform/world/Camera.h"

namespace platform {

namespace {

// The clip of the masks above a graphic (a mask's own graphic is not clipped by itself).
bool MaskClip(const GameObject& go, Clip& clip) {
    // World rects can narrow a clip in screen pixels because Render skips world canvases first.
    // Once the clip is empty, further masks cannot widen it, so the walk stops.
    for (Transform* t = go.transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt) continue;
        clip.Intersect(rt->worldRect());
        if (clip.empty()) return false;
    }
    return true;
}

bool OnWorldCanvas(const Graphic& g) {
    Canvas* canvas = g.canvas();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root && root->renderMode == RenderMode::WorldSpace;
}

}  // namespace

FrameImage FrameRenderer::Render() {
    Engine& engine = Engine::Current();
    Camera* camera = Camera::main();
    Color background{0, 0, 0, 1};
    if (camera) {
        background = camera->backgroundColor();
        background.a = 1;
    }
    FrameImage img(engine.screenWidth(), engine.screenHeight(), Color32(background));
    RasterTarget target(img);
    Pictures pictures;
    if (camera) DrawWorld(target, *camera, pictures);

    const Projection overlay(static_cast<float>(img.width), static_cast<float>(img.height));
    for (Graphic* g : UiRuntime::Get().GraphicsBackToFront()) {
        if (OnWorldCanvas(*g)) continue;
        Clip clip;
        if (!MaskClip(g->gameObject(), clip)) continue;
        // A hidden mask graphic is not drawn itself, yet MaskClip still applies its mask to the
        // graphics below it.
        if (auto* mask = g->GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic)
            continue;
        if (g->visibleAlpha() <= 0) continue;
        // The default mode has no depth test, so the drawing order alone decides what covers what.
        DrawGraphic(target, overlay, *g, clip, {}, pictures);
    }
    return img;
}

}  // namespace platform
