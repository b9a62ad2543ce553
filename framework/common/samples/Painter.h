#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Texture2D.h"

// Finger painting on the texture of a UI picture (a raw image on the same object).
class Painter : public platform::Behaviour {
public:
    platform::Color color{0, 0, 0, 1};
    int brushSize = 5;
    platform::Ref<platform::Texture2D> cursor;
    platform::Vector2 cursorHotspot;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Texture2D> texture;
    platform::Vector3 offset;
    std::array<platform::Vector3, 4> corners{};
    platform::Vector3 prev;
    bool connect = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Clear();
    bool IsInside(platform::Vector2 p) const;
    void Plot(platform::Vector2 pos, int radius, bool apply = true);
    // Pixels within radius, never the outermost ring of the texture.
    void Plot(int x, int y, int radius, bool apply = true);
    // Stamps from `from` toward `to` every brushSize, then one upload.
    void Line(platform::Vector2 from, platform::Vector2 to);
};
