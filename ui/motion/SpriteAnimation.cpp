/*
 * Adds up frame time and, once frameRate is reached, advances the index and hands that picture to
 * the image.
 */
#include "ui/motion/SpriteAnimation.h"

#include "platform/core/GameObject.h"

#include "platform/core/Time.h"

void SpriteAnimation::Start() {
    if (!sprite) sprite = GetComponent<platform::Image>();
    currentFrame = 0;
    timer = 0.0f;
}

void SpriteAnimation::Update() {
    RunAnimation();
}

void SpriteAnimation::RunAnimation() {
    timer += platform::Time::deltaTime();
    if (timer < frameRate) return;
    timer = 0.0f;
    const int count = static_cast<int>(sprites.size());
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return;  // nothing to show
    // With 4 pictures, index 3 wraps to 0 when looping and otherwise stays at 3.
    if (loop)
        currentFrame = (currentFrame + 1) % count;
    else if (currentFrame < count - 1)
        currentFrame += 1;
    if (sprite) sprite->SetSprite(sprites[static_cast<size_t>(currentFrame)].get());
}
