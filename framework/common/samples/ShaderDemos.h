#pragma once

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

// A texture that the graphics device updates from its material. Without a device the updates
// go nowhere; they are counted.
struct CustomRenderTexture {
    int initializeCount = 0;
    int updatePasses = 0;
    void Initialize() { ++initializeCount; }
    void Update(int count) { updatePasses += count; }
};

class CustomRTRainUpdate : public platform::Behaviour {
public:
    CustomRenderTexture* RainCustomRT = nullptr;
    int UpdateCount = 4;
    void Awake() override {
        if (RainCustomRT) RainCustomRT->Initialize();
    }
    void Update() override {
        if (RainCustomRT) RainCustomRT->Update(UpdateCount);
    }
};

// Moves along m_speed and turns back when |z| passes 2.
class OmniDecalMovement : public platform::Behaviour {
public:
    platform::Transform* m_transform = nullptr;
    platform::Vector3 m_speed{0, 0, 1};
    void Awake() override { m_transform = &transform(); }
    void Update() override {
        m_transform->SetPosition(m_transform->position() + m_speed * platform::Time::deltaTime());
        if (std::abs(m_transform->position().z) > 2) m_speed = -m_speed;
    }
};
