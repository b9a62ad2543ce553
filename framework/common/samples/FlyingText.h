#pragma once

#include <string>

#include "framework/kit/screen/ElementUI.h"
#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

// A number that rises, fades and shrinks, then removes itself.
class FlyingText : public platform::Behaviour {
public:
    platform::Ref<platform::Text> messess;
    float alpha = 1;
    float speed = 1;
    float duration = 2;
    platform::Vector2 startScale;
    platform::Vector2 randomPosX;  // only x: an absolute world x in (-1, 1)

    void Awake() override;
    void Init(const std::string& text, float spe, float dur);
    void Update() override;
};

// Spawns a floating damage number above itself on a tap.
class TapSpawnFlyText : public ElementUI {
public:
    platform::Ref<platform::GameObject> flyTextPrefab;
    platform::Ref<platform::Transform> parent;
    float speedFlyText = 50;
    float duration = 0.5f;

    FlyingText* SpawnFlyText();
};
