/*
 * Shifts the image's current UV rectangle by speed times frame time; without an image it does
 * nothing.
 */
#include "ui/motion/LoopingTextureController.h"

#include "platform/core/Time.h"

void LoopingTextureController::Update() {
    if (!_img) return;
    const float dt = platform::Time::deltaTime();
    platform::Rect r = _img->uvRect();
    r.x += _x * dt;
    r.y += _y * dt;
    _img->SetUvRect(r);
}
