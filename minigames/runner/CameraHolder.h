#pragma once

#include "framework/kit/SingletonMono.h"

// The runner round's camera rig; its first child is the part that shakes.
class CameraHolder : public Brask::SingletonMono<CameraHolder> {
public:
    // Tweens the main camera's field of view.
    void FovCamera(float fov, float duration);
    // Shakes the first child's local position (randomness 90, no snapping, fading out), then
    // puts it back at local (0, 0, 0).
    void Shake(float duration, float strength, int vibrato);
};
