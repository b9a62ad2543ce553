#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI tree, with its screen scaler. A root canvas in a screen-space mode
// drives its own RectTransform: it covers the screen, its size is the screen size in
// canvas units and its scale is the scale factor, so world units under it are screen
// pixels. Screen-space camera canvases are placed like overlays (the camera is kept for
// the world layer); world-space canvases keep their authored transform.
//
// Drawing order, back to front: camera and world canvases, then overlays; within each,
// by sorting order, then by hierarchy order. A nested canvas sorts on its own only with
// overrideSorting, otherwise it is part of its parent canvas.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera;  // a camera of the world layer
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Scaler. With ScaleWithScreenSize the factor blends, in log space, the width ratio
    // (match 0) and the height ratio (match 1) of the screen to the reference resolution.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;

    // The factor in effect (a nested canvas takes its root's).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // Fits a root screen-space canvas to the current screen; nothing for other canvases.
    void UpdateRootRect();

    void OnEnable() override;
    void OnDisable() override;
};

// The scale of a screen against a reference resolution, blended by `match` (0..1).
float ScreenScaleFactor(Vector2 screen, Vector2 reference, float match);

}  // namespace platform
