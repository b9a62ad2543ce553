/*
 * Builders shared by the world tests: a screen configuration for the engine, a camera and a box
 * with a collider. An Engine should be built from the configuration first, as the fixture does,
 * before objects are created.
 */
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"

namespace worldtest {

using namespace platform;

inline EngineConfig ScreenConfig(int width, int height) {
    EngineConfig c;
    c.screenWidth = width;
    c.screenHeight = height;
    // The fixed seed gives every test engine the same one.
    c.seed = 1;
    return c;
}

inline Camera* MakeCamera(Vector3 position = {}, Vector3 euler = {}, bool main = true) {
    GameObject* go = GameObject::Create(main ? "Main Camera" : "Camera");
    // A camera made with main set to false stays untagged.
    if (main) go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    return go->AddComponent<Camera>();
}

inline BoxCollider* MakeBox(const std::string& name, Vector3 position,
                            Vector3 size = Vector3::one(), int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

}  // namespace worldtest
