/*
 * Takes the material's offset at Start as the origin, then adds speed times frame time to CurrX
 * and CurrY each frame. Without a material nothing is written.
 */
#include "ui/motion/AnimatedTexture.h"

#include "platform/core/GameObject.h"

#include "platform/core/Time.h"
#include "platform/world/Renderer.h"

void AnimatedTexture::Start() {
    if (auto* renderer = GetComponent<platform::Renderer>()) mat = renderer->material();
    if (!mat) return;
    const platform::Vector2 offset = mat->mainTextureOffset();
    CurrX = offset.x;
    CurrY = offset.y;
}

void AnimatedTexture::Update() {
    const float dt = platform::Time::deltaTime();
    CurrX += dt * SpeedX;
    CurrY += dt * SpeedY;
    if (mat) mat->SetTextureOffset("_MainTex", {CurrX, CurrY});
}
