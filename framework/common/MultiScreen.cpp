/*
 * Ordering the sides first makes portrait and landscape agree: 2048 by 1536 gives 1.33 and passes,
 * 1920 by 1080 gives 1.78 and fails.
 */
#include "framework/common/MultiScreen.h"

#include <algorithm>

#include "platform/core/Application.h"

bool MultiScreen::IsIPad() {
    return IsIPad(static_cast<float>(platform::Screen::width()),
                  static_cast<float>(platform::Screen::height()));
}

bool MultiScreen::IsIPad(float width, float height) {
    float s = std::min(width, height);
    float l = std::max(width, height);
    return s > 0.0f && l / s < 1.65f;
}
