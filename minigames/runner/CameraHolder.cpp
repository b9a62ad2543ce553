/*
 * Moves the runner's view through tweens: the field of view on the main camera, the shake on the
 * rig's first child. Without a camera or child, nothing happens.
 */
#include "minigames/runner/CameraHolder.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/WorldTweens.h"
#include "platform/world/Camera.h"

using namespace platform;

void CameraHolder::FovCamera(float fov, float duration) {
    if (Camera* camera = Camera::main()) tweens::FieldOfView(*camera, fov, duration);
}

void CameraHolder::Shake(float duration, float strength, int vibrato) {
    if (transform().childCount() == 0) return;
    Transform* child = transform().GetChild(0);
    ShakeOptions options;
    options.vibrato = vibrato;
    options.randomness = 90;
    options.snapping = false;
    options.fadeOut = true;
    // A Ref, since the child may be destroyed before the shake ends.
    Ref<Transform> shaken = child;
    tweens::ShakeLocalPosition(*child, duration, strength, options).OnComplete([shaken] {
        if (shaken) shaken->SetLocalPosition({0, 0, 0});
    });
}
