/*
 * Turns the object by speed times frame time about the chosen axis. With the defaults, a 0.02 s
 * frame gives -100 x 0.02 = -2 degrees about X.
 */
#include "ui/motion/AxisSpin.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void AxisSpin::Update() {
    const float a = (isInvert ? -speed : speed) * platform::Time::deltaTime();
    switch (asix) {
        case Asix::X:
            transform().Rotate(platform::Vector3(a, 0.0f, 0.0f));
            break;
        case Asix::Y:
            transform().Rotate(platform::Vector3(0.0f, a, 0.0f));
            break;
        case Asix::Z:
            transform().Rotate(platform::Vector3(0.0f, 0.0f, a));
            break;
        default:
            break;
    }
}
