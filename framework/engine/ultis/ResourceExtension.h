#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Texture2D.h"

namespace WispEngine::Ultis {

class ResourceExtension {
public:
    // The sprite of that name among those under the path; throws std::out_of_range when none.
    static platform::Sprite* LoadAtlas(const std::string& atlas, const std::string& spritename);
};

class SpriteExtends {
public:
    static platform::Sprite* loadSprite(const std::string& /*spite*/) { return nullptr; }
};

// Sprites of a resource folder by name.
class AtlasLoader {
public:
    std::map<std::string, platform::Ref<platform::Sprite>> spriteDic;

    AtlasLoader() = default;
    explicit AtlasLoader(const std::string& spriteBaseName) { loadSprite(spriteBaseName); }

    // Throws std::invalid_argument for a second sprite of one name.
    void loadSprite(const std::string& spriteBaseName);
    platform::Sprite* getAtlas(const std::string& atlasName) const;
    int atlasCount() const { return static_cast<int>(spriteDic.size()); }
};

// Textures in insertion order, duplicates allowed.
class CacheTexture2D {
public:
    std::vector<platform::Ref<platform::Texture2D>> _cacheTexture;
    void addTexture(platform::Texture2D* pTexture) { _cacheTexture.emplace_back(pTexture); }
    platform::Texture2D* getTextureByName(const std::string& pName) const {
        for (const auto& t : _cacheTexture)
            if (t && t->name == pName) return t.get();
        return nullptr;
    }
};

class ImageExtension {
public:
    // Sets the sprite and fits the image inside the claim box (whole numbers), keeping its
    // scale; a (0, 0) box sets the sprite only; an empty sprite hides the image.
    static void SetSprite(platform::Image& image, platform::Sprite* sprite,
                          platform::Vector2 claim);
};

class Layers {
public:
    static bool LayerInLayerMask(int layer, int layerMask) {
        return (layerMask & (1 << (((layer % 32) + 32) % 32))) != 0;
    }
};

}  // namespace WispEngine::Ultis
