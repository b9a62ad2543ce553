/*
 * Passes kFrameRate to the application once, when the component starts.
 */
#include "shell/TargetFPS.h"

#include "platform/core/Application.h"

void TargetFPS::Start() {
    platform::Application::SetTargetFrameRate(kFrameRate);
}
