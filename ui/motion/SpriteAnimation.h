#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

// A flip-book on a UI image: the next picture every frameRate seconds, wrapping or stopping
// on the last one.
class SpriteAnimation : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Sprite>> sprites;
    float frameRate = 0.1f;  // seconds per picture
    bool loop = true;
    platform::Ref<platform::Image> sprite;
    int currentFrame = 0;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void RunAnimation();
};
