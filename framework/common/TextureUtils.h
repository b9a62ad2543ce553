#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Texture2D.h"

// Cuts a texture into four quarters.
class TextureUtils : public platform::Behaviour {
public:
    // Bottom-left, bottom-right, top-left, top-right; an odd last column or row is left out.
    // The textures are kept by the engine.
    static std::vector<platform::Texture2D*> SplitTexture(const platform::Texture2D& sourceTexture);
};
